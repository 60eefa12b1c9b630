#pragma once
// The engine log: every entry goes to the log-message notification (message, stack text, type).
// The log is process-wide and thread-safe; it works with or without a running runtime.
#include <exception>
#include <string>
#include <string_view>

#include "platform/core/signal.h"

namespace platform {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

class Debug {
public:
    using LogSignal = Signal<const std::string&, const std::string&, LogType>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Type name and text of the error, at type Exception.
    static void LogException(const std::exception& error);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // Asks the player loop to pause before its next frame (see Runtime::isPaused).
    static void Break();
    // True once after a Break; the runtime consumes it.
    static bool TakeBreakRequest();

    // Delivered on the thread that logged. Handler errors are swallowed: logging never throws.
    static LogSignal& logMessageReceived();
};

}  // namespace platform
