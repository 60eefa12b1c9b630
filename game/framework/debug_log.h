#pragma once

// The script side's logging front end. Messages go to the engine log; a string message is formatted
// with "{0}" placeholders only when arguments are given, so text holding braces (JSON, say) logs as it
// stands. Logging never throws: a message whose placeholders do not fit its arguments is logged
// unformatted, followed by a warning.
//
// Entry points that the build switches leave out (debug_log_switches.h) do nothing; their arguments are
// still evaluated, so keep side effects out of them.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/framework/debug_log_switches.h"
#include "platform/core/debug.h"
#include "platform/core/text_format.h"

class DebugLog {
public:
    using ConsoleWindow = std::function<void(const std::string& message, platform::LogType type)>;

    static constexpr const char* kLogObjectName = "DebugLog";
    static constexpr const char* kDefaultLogFileName = "debug_log";
    static constexpr const char* kTextExtension = ".txt";
    static constexpr const char* kHtmlExtension = ".html";
    static constexpr const char* kAssertPrefix = "Assertion failed: ";

    DebugLog() = delete;

    template <class M, class... Args>
    static void Log(const M& message, const Args&... args) {
        if constexpr (debug_log_switches::KeepsLog(debug_log_switches::kBuild)) {
            WriteEngineLog(Compose(message, args...));
        }
    }

    // The tag is not logged; it marks the call site.
    template <class M, class... Args>
    static void LogTagged(std::string_view tag, const M& message, const Args&... args) {
        (void)tag;
        if constexpr (debug_log_switches::KeepsLog(debug_log_switches::kBuild)) {
            WriteEngineLog(Compose(message, args...));
        }
    }

    template <class M, class... Args>
    static void LogWarning(const M& message, const Args&... args) {
        if constexpr (debug_log_switches::KeepsWarning(debug_log_switches::kBuild)) {
            WriteEngineWarning(Compose(message, args...));
        }
    }

    template <class M, class... Args>
    static void LogError(const M& message, const Args&... args) {
        if constexpr (debug_log_switches::KeepsError(debug_log_switches::kBuild)) {
            WriteEngineError(Compose(message, args...));
        }
    }

    static void Assert(bool condition, std::string_view message) {
        if constexpr (debug_log_switches::KeepsAssert(debug_log_switches::kBuild)) {
            AssertCore(condition, message, false);
        }
    }
    // Without a message a failed assertion also pauses the player.
    static void Assert(bool condition) {
        if constexpr (debug_log_switches::KeepsAssert(debug_log_switches::kBuild)) {
            AssertCore(condition, {}, true);
        }
    }
    static void AssertCore(bool condition, std::string_view message, bool pause);

    static void WriteEngineLog(std::string_view message);
    static void WriteEngineWarning(std::string_view message);
    static void WriteEngineError(std::string_view message);

    // The engine-log hook: every engine log entry is copied to standard output (an error with its stack
    // text on a second line) and to the sinks the build selects.
    static void OnEngineLog(const std::string& message, const std::string& stackTrace,
                            platform::LogType type);

    // Optional sinks. Their paths are the data directory (or the log object's DebugLogSettings) plus the
    // file name and extension; an existing file is replaced. False when the file cannot be opened.
    static bool OpenTextLog();
    static void CloseTextLog();
    static void WriteTextLine(std::string_view message);
    static bool OpenHtmlLog();
    static void CloseHtmlLog();
    static void WriteHtmlEntry(std::string_view kind, std::string_view message);
    // The in-game console window registers itself here; none clears it.
    static void SetConsoleWindow(ConsoleWindow window);
    static void WriteToConsoleWindow(std::string_view message, platform::LogType type);

    static std::filesystem::path LogPath(const char* extension);

    // The runtime clock's local time of day, "HH:mm:ss.fff", for time-stamped lines.
    static std::string LocalTimeOfDay();

    // The text a message and its arguments log as.
    template <class M, class... Args>
    static std::string Compose(const M& message, const Args&... args) {
        if constexpr (std::is_convertible_v<const M&, std::string_view>) {
            const std::string_view text = AsView(message);
            if constexpr (sizeof...(Args) == 0) {
                return std::string(text);
            } else {
                const platform::FormatArg list[] = {platform::FormatArg(args)...};
                return FormatOrKeep(text, list);
            }
        } else {
            // Any other message logs as its text; the arguments do not apply.
            return platform::FormatArg(message).ToString();
        }
    }

private:
    template <class M>
    static std::string_view AsView(const M& message) {
        if constexpr (std::is_pointer_v<M>) {
            return message ? std::string_view(message) : std::string_view();
        } else {
            return std::string_view(message);
        }
    }
    static std::string FormatOrKeep(std::string_view text, std::span<const platform::FormatArg> args);
    static void SetUp();
};
