/*
 * Maps three JSON members of the answer onto a plain struct through a table of names and member
 * pointers.
 */
#pragma once
// The analytics server's answer to a handshake.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/backend/record_json.h"

struct AnalyticsHandshake {
    std::string SessionKey;
    // The signed 32-bit field holds at most 2147483647 seconds.
    std::int32_t ServerTime = 0;      // seconds since 1970-01-01 00:00:00 UTC
    std::int32_t UploadInterval = 0;  // seconds

    // These strings are the JSON names; renaming a C++ member must leave them alone.
    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("sessionKey", &AnalyticsHandshake::SessionKey),
                        platform::backend::JsonField("serverTime", &AnalyticsHandshake::ServerTime),
                        platform::backend::JsonField("uploadInterval", &AnalyticsHandshake::UploadInterval));
};
