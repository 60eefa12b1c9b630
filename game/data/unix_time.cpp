/*
 * Converts between clock dates, Unix counts and text, with no state kept between calls. Dates made
 * from a number all pass through one clamp to the clock's range, while a date text beyond that
 * range is refused instead. The text parser walks forward through one position, which two small
 * readers advance only when they succeed.
 */
#include "game/data/unix_time.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/time.h"

std::int64_t UnixTime::ToMilliseconds(Date date) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

std::int64_t UnixTime::NowMilliseconds() {
    return ToMilliseconds(platform::Time::wallClock());
}

UnixTime::Date UnixTime::FromMilliseconds(std::int64_t milliseconds) {
    // The division cuts toward zero: 1999 gives second 1 and -1999 gives second -1, so turning the
    // result back into milliseconds need not return the input.
    return FromUnixSeconds(milliseconds / 1000);
}

UnixTime::Date UnixTime::Now() {
    return platform::Time::wallClock();
}

namespace {

// Reads exactly `count` digits at `at`.
bool ReadDigits(std::string_view text, std::size_t& at, std::size_t count, int& value) {
    // Tested before any character is read, so the indexing below stays inside the text. A failure
    // leaves `at` where it was, though `value` may already hold some digits.
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char wanted) {
    if (at >= text.size() || text[at] != wanted) return false;
    ++at;
    return true;
}

}  // namespace

std::optional<UnixTime::Date> UnixTime::ParseDateText(std::string_view text) {
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Each reader starts where the one before it stopped, and the first mismatch ends the chain.
    // Field widths are fixed: "2024-1-05" fails at the month, whose second character is not a
    // digit.
    if (!ReadDigits(text, at, 4, year) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, month) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, day))
        return std::nullopt;
    std::int64_t fractionMs = 0;
    if (at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
        ++at;
        if (!ReadDigits(text, at, 2, hour) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, minute))
            return std::nullopt;
        // Seconds are optional, so "12:30" keeps the second at 0; a fraction is looked for only
        // after seconds.
        if (at < text.size() && text[at] == ':') {
            ++at;
            if (!ReadDigits(text, at, 2, second)) return std::nullopt;
            if (at < text.size() && text[at] == '.') {
                ++at;
                std::size_t digits = 0;
                // The first fraction digit is worth 100 ms and the scale then falls to 10, 1 and
                // 0. Digits past the third are consumed but add nothing: ".1239" gives 100 + 20 +
                // 3 = 123 ms, cut rather than rounded.
                std::int64_t scale = 100;
                while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                    fractionMs += (text[at] - '0') * scale;
                    scale /= 10;
                    ++at;
                    ++digits;
                }
                if (digits == 0) return std::nullopt;
            }
        }
        if (at < text.size() && text[at] == 'Z') {
            ++at;
        } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
            int zoneHours = 0, zoneMinutes = 0;
            // The offset must be well formed and in range, but its values go no further:
            // "10:00+09:00" gives the same time as "10:00Z".
            if (!ReadDigits(text, at, 2, zoneHours) || !Expect(text, at, ':') ||
                !ReadDigits(text, at, 2, zoneMinutes) || zoneHours > 23 || zoneMinutes > 59)
                return std::nullopt;
        }
    }
    // Unread characters refuse the whole text. That includes a zone after a bare date, since a
    // zone is read only after a time. A leap second, written as 60, is refused too.
    if (at != text.size() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Two digits still allow month 13, day 0 or 30 February; the calendar check rejects them, leap
    // years included.
    if (!date.ok()) return std::nullopt;
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::sys_days(date).time_since_epoch() + std::chrono::hours(hour) +
        std::chrono::minutes(minute) + std::chrono::seconds(second) + std::chrono::milliseconds(fractionMs));
    // The clock counts finer than milliseconds and so spans some centuries only.
    constexpr auto kLimit = std::chrono::duration_cast<std::chrono::milliseconds>(Date::duration::max());
    // The test has to come before the conversion below, which would overflow for a far year such
    // as 9999 on a clock counting nanoseconds.
    if (sinceEpoch >= kLimit || sinceEpoch <= -kLimit) return std::nullopt;
    return Date(std::chrono::duration_cast<Date::duration>(sinceEpoch));
}

std::string UnixTime::FormatDateMinutes(Date date) {
    // Rounding down to the earlier day keeps the time of day positive before 1970. One minute
    // before the epoch becomes 1969/12/31 and 1439 minutes, printed as 23:59; a cast toward zero
    // would give 1970/01/01 and minus one minute.
    const auto day = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day ymd{day};
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(date - day).count();
    char text[48];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u %02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    return text;
}

UnixTime::Date UnixTime::FromUnixSeconds(std::int64_t seconds) {
    // The clock counts finer than seconds: a server's far date is held at the clock's end, not wrapped.
    constexpr std::int64_t kLimit =
        std::chrono::duration_cast<std::chrono::seconds>(Date::duration::max()).count() - 1;
    // The limit stops one second short of the clock's end and serves for both signs, so the change
    // to the finer unit cannot overflow.
    return Date(std::chrono::seconds(std::clamp(seconds, -kLimit, kLimit)));
}

std::string UnixTime::FormatDuration(std::chrono::milliseconds span, int level) {
    using std::chrono::duration_cast;
    std::string text;
    if (span.count() <= 0 || level > Days) return text;
    // The parts stand in the order of Level, so one index serves both them and kSuffixes. Each is
    // the remainder below the next larger unit, except days, which have no upper bound: 5,400,000
    // ms gives 0, 0, 30, 1, 0, printed as "1h30m".
    const std::int64_t parts[] = {
        span.count() % 1000,
        duration_cast<std::chrono::seconds>(span).count() % 60,
        duration_cast<std::chrono::minutes>(span).count() % 60,
        duration_cast<std::chrono::hours>(span).count() % 24,
        duration_cast<std::chrono::hours>(span).count() / 24,
    };
    // Whatever lies below `level` is cut, not rounded: 59,999 ms at Minutes gives an empty text.
    // The second condition keeps the index from going below zero when `level` is negative.
    for (int unit = Days; unit >= level && unit >= Milliseconds; --unit) {
        if (parts[unit] > 0) text += std::to_string(parts[unit]) + kSuffixes[unit];
    }
    return text;
}
