#pragma once

// Dates as Unix milliseconds (since 1970-01-01 00:00:00 UTC, 64-bit), and a compact text of a time span.
// The current time is the runtime clock's, in UTC.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class UnixTime {
public:
    UnixTime() = delete;

    using Date = std::chrono::system_clock::time_point;

    // Time-span units by level.
    enum Level : int { Milliseconds = 0, Seconds = 1, Minutes = 2, Hours = 3, Days = 4 };
    static constexpr const char* kSuffixes[] = {"ms", "s", "m", "h", "d"};

    // Whole milliseconds, the fraction cut toward zero.
    static std::int64_t ToMilliseconds(Date date);
    static std::int64_t NowMilliseconds();
    // Whole seconds only: the sub-second part is dropped (toward zero).
    static Date FromMilliseconds(std::int64_t milliseconds);
    // Seconds beyond the clock's range are held at its end.
    static Date FromUnixSeconds(std::int64_t seconds);
    // The current time of the runtime clock, in UTC.
    static Date Now();
    // A server date text, "YYYY-MM-DD" optionally followed by "T" or " " and "hh:mm[:ss[.fraction]]" and a
    // zone ("Z" or "+hh:mm"). The wall time is taken as UTC whatever the zone says; none for any other
    // text, an impossible date or one beyond the clock's range (some centuries around 1970).
    static std::optional<Date> ParseDateText(std::string_view text);
    // "YYYY/MM/DD hh:mm" of the UTC date (a date before the year 0 or after 9999 prints as it comes).
    static std::string FormatDateMinutes(Date date);

    // Each non-zero unit from days down to `level`, as digits and suffix with no separator ("1h30m");
    // empty for a span of zero or less or a level above days.
    static std::string FormatDuration(std::chrono::milliseconds span, int level);
};
