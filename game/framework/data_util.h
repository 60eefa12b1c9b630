#pragma once

// JSON text of objects and JSON parsing that never throw (they log and answer empty), and directory copy
// and clean-up for save and cache folders.

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/debug_log.h"
#include "platform/core/field_codec.h"

class DataUtil {
public:
    DataUtil() = delete;

    static constexpr const char* kToJsonFailed = "DataUtil.ToJson failed: ";
    static constexpr const char* kParseJsonFailed = "DataUtil.ParseJson failed: ";

    // Indented JSON of anything the JSON library can convert; the empty string on failure.
    template <class T>
    static std::string ToJson(const T& object) {
        try {
            return platform::Json(object).dump(4);
        } catch (const std::exception& error) {
            DebugLog::Log(std::string(kToJsonFailed) + error.what());
            return {};
        }
    }

    // The whole text as a JSON tree; none (with a log line) when it is not valid JSON.
    static std::optional<platform::Json> ParseJson(std::string_view text);

    // Copies the files of the source and, recursively, its subdirectories. Paths that differ only in
    // letter case name the same folder on case-blind file systems, so nothing is copied then. Files at
    // the top level are overwritten only when asked; deeper ones always. File-system errors propagate.
    static void CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& destination,
                              bool overwrite);

    // Deletes everything inside the directory; the directory itself stays.
    static void ClearDirectory(const std::filesystem::path& path);
};
