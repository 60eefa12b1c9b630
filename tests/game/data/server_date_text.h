#pragma once
// The server's date text of a moment ("2026-01-31T12:00:00Z"), for building records in tests.
#include <chrono>
#include <ctime>
#include <string>

#include "game/data/unix_time.h"

inline std::string ServerDateText(UnixTime::Date date) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
