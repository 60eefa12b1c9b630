/*
 * Converts a server date or date-time into a shifted local display text. FormatTime reads the text
 * by position, checks separators and ranges, forms an instant, adds the shift and prints the
 * result with the local offset. Malformed input ends in Refuse, so callers have one exception type
 * to handle for it.
 */
#include "game/backend/misc/calendar_event.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace {

// Comes on top of any offset in the text: 10:00 at +09:00 is 01:00 UTC, which becomes 08:00 UTC
// before the conversion to local time.
constexpr long kShiftSeconds = 7 * 3600;

// The length test comes first so that no read passes the end. Use value only after a true result,
// since a bad character leaves it partly built.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

[[noreturn]] void Refuse(std::string_view time) {
    throw std::invalid_argument("CalendarEvent: not a date or date-time: \"" +
                                std::string(time.substr(0, 64)) + "\"");
}

}  // namespace

std::string CalendarEvent::FormatTime(std::string_view time) {
    std::tm fields{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The size test must stay ahead of the separator reads at 4 and 7, which would otherwise run
    // past a short text.
    if (!Digits(time, 0, 4, year) || time.size() < 10 || time[4] != '-' || !Digits(time, 5, 2, month) ||
        time[7] != '-' || !Digits(time, 8, 2, day))
        Refuse(time);
    std::size_t at = 10;
    bool hasOffset = false;
    long offsetSeconds = 0;
    if (at < time.size()) {
        if (time[at] != 'T' || !Digits(time, at + 1, 2, hour) || at + 3 >= time.size() ||
            time[at + 3] != ':' || !Digits(time, at + 4, 2, minute))
            Refuse(time);
        // Moves from 10 to 16, past "Thh:mm". Seconds are optional, and a fraction is skipped
        // without rounding.
        at += 6;
        if (at < time.size() && time[at] == ':') {
            if (!Digits(time, at + 1, 2, second)) Refuse(time);
            at += 3;
            if (at < time.size() && time[at] == '.') {
                ++at;
                while (at < time.size() && time[at] >= '0' && time[at] <= '9') ++at;
            }
        }
        if (at < time.size()) {
            hasOffset = true;
            int offsetHours = 0, offsetMinutes = 0;
            if (time[at] == 'Z' && at + 1 == time.size()) {
                offsetSeconds = 0;
            } else if ((time[at] == '+' || time[at] == '-') && at + 6 == time.size() &&
                       Digits(time, at + 1, 2, offsetHours) && time[at + 3] == ':' &&
                       Digits(time, at + 4, 2, offsetMinutes) && offsetHours < 24 && offsetMinutes < 60) {
                // "-05:30" gives -19800; subtracting that below moves the instant 5.5 hours later,
                // to UTC.
                offsetSeconds = (time[at] == '-' ? -1 : 1) * (offsetHours * 3600L + offsetMinutes * 60L);
            } else {
                Refuse(time);
            }
        }
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        Refuse(time);
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // Lets mktime work out whether daylight saving time applies on that date.
    fields.tm_isdst = -1;
    // A time with an offset names an instant; one without is read on the local clock.
    const std::time_t instant = hasOffset ? timegm(&fields) - offsetSeconds : std::mktime(&fields);
    // -1 is both the error result and the real instant one second before 1970, so the date tells
    // them apart.
    if (instant == static_cast<std::time_t>(-1) && !(year == 1969 && month == 12 && day == 31)) Refuse(time);
    const std::time_t shifted = instant + kShiftSeconds;
    std::tm local{};
    if (!localtime_r(&shifted, &local)) Refuse(time);
    const long gmtOffset = local.tm_gmtoff;
    // The sign is printed separately: -12600 becomes '-', 3 and 30, shown as "-03:30".
    const long offsetMagnitude = gmtOffset < 0 ? -gmtOffset : gmtOffset;
    char text[64];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d %c%02ld:%02ld", local.tm_mon + 1,
                  local.tm_mday, local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec,
                  gmtOffset < 0 ? '-' : '+', offsetMagnitude / 3600, (offsetMagnitude % 3600) / 60);
    return text;
}
