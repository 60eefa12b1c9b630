#pragma once

// The MD5 text of a string and the signature analytics records carry. Main thread: they use the
// profiler and the service locator.

#include <string>
#include <string_view>

class HashUtil {
public:
    HashUtil() = delete;

    static constexpr const char* kProfilerBlock = "HashUtil.Md5Hex";

    // Lower-case hexadecimal MD5 of the text's UTF-8 bytes.
    static std::string Md5Hex(std::string_view text);
    // Md5Hex of the signed-in player's id, the current Unix milliseconds and the payload, joined.
    static std::string SignPayload(std::string_view payload);
};
