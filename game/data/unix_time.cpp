#include "game/data/unix_time.h"

#include "platform/core/time.h"

std::int64_t UnixTime::ToMilliseconds(Date date) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

std::int64_t UnixTime::NowMilliseconds() {
    return ToMilliseconds(platform::Time::wallClock());
}

UnixTime::Date UnixTime::FromMilliseconds(std::int64_t milliseconds) {
    return FromUnixSeconds(milliseconds / 1000);
}

UnixTime::Date UnixTime::FromUnixSeconds(std::int64_t seconds) {
    return Date(std::chrono::seconds(seconds));
}

std::string UnixTime::FormatDuration(std::chrono::milliseconds span, int level) {
    using std::chrono::duration_cast;
    std::string text;
    if (span.count() <= 0 || level > Days) return text;
    const std::int64_t parts[] = {
        span.count() % 1000,
        duration_cast<std::chrono::seconds>(span).count() % 60,
        duration_cast<std::chrono::minutes>(span).count() % 60,
        duration_cast<std::chrono::hours>(span).count() % 24,
        duration_cast<std::chrono::hours>(span).count() / 24,
    };
    for (int unit = Days; unit >= level && unit >= Milliseconds; --unit) {
        if (parts[unit] > 0) text += std::to_string(parts[unit]) + kSuffixes[unit];
    }
    return text;
}
