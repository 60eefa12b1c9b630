/*
 * Delivers log entries through one process-wide signal and keeps a flag for a requested pause. The
 * logging calls all end in Write(), which runs the listeners on the calling thread and keeps their
 * exceptions from reaching the caller.
 */
#include "platform/core/debug.h"

#include <atomic>
#include <cstdio>
#include <typeinfo>

#include "platform/core/type_name.h"

namespace platform {
namespace {

std::atomic<bool> breakRequested{false};

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached just for a value outside the enumerators.
    return "Log";
}

Debug::LogSignal& Debug::logMessageReceived() {
    // Built on first use, so code that logs during static initialization finds it ready.
    static LogSignal signal;
    return signal;
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    try {
        logMessageReceived().emit(std::string(message), std::string(stackTrace), type);
    } catch (const std::exception& e) {
        // A failing listener must not take the caller down; stderr is the last resort.
        std::fprintf(stderr, "log listener failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "log listener failed\n");
    }
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}

void Debug::LogException(const std::exception& error) {
    // typeid on the reference gives the thrown object's dynamic type, not std::exception.
    Write(LogType::Exception, TypeName(typeid(error)) + ": " + error.what());
}

void Debug::Break() {
    breakRequested.store(true);
}
bool Debug::TakeBreakRequest() {
    // Reads and clears in one atomic step, so a request is taken once; several Break() calls
    // before that count as one.
    return breakRequested.exchange(false);
}

}  // namespace platform
