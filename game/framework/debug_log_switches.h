#pragma once

// The build switches of DebugLog. A build sets them with compile definitions and defines
// DEBUGLOG_SWITCHES_FROM_BUILD; without that the shipped set applies: DEBUG_LEVEL_ERROR,
// DEBUG_LEVEL_LOG and DEBUG_TOCONSOLE. Every translation unit must see the same set.

#if !defined(DEBUGLOG_SWITCHES_FROM_BUILD)
#if !defined(DEBUG_LEVEL_ERROR)
#define DEBUG_LEVEL_ERROR
#endif
#if !defined(DEBUG_LEVEL_LOG)
#define DEBUG_LEVEL_LOG
#endif
#if !defined(DEBUG_TOCONSOLE)
#define DEBUG_TOCONSOLE
#endif
#endif

namespace debug_log_switches {

enum Switch : unsigned {
    kLevelError = 1u << 0,
    kLevelWarn = 1u << 1,
    kLevelLog = 1u << 2,
    kToConsole = 1u << 3,
    kToFile = 1u << 4,
    kToHtml = 1u << 5,
    kToConsoleWindow = 1u << 6,
};

inline constexpr unsigned kBuild = 0u
#if defined(DEBUG_LEVEL_ERROR)
                                   | kLevelError
#endif
#if defined(DEBUG_LEVEL_WARN)
                                   | kLevelWarn
#endif
#if defined(DEBUG_LEVEL_LOG)
                                   | kLevelLog
#endif
#if defined(DEBUG_TOCONSOLE)
                                   | kToConsole
#endif
#if defined(DEBUG_TOFILE)
                                   | kToFile
#endif
#if defined(DEBUG_TOHTML)
                                   | kToHtml
#endif
#if defined(DEBUG_LOGTOCGFCONSOLE)
                                   | kToConsoleWindow
#endif
    ;

// Which entry points a set of switches keeps: any one of an entry's switches keeps it.
constexpr bool KeepsLog(unsigned s) {
    return (s & (kLevelError | kLevelWarn | kLevelLog)) != 0;
}
constexpr bool KeepsWarning(unsigned s) {
    return (s & (kLevelError | kLevelWarn)) != 0;
}
constexpr bool KeepsError(unsigned s) {
    return (s & kLevelError) != 0;
}
constexpr bool KeepsAssert(unsigned s) {
    return (s & kLevelLog) != 0;
}
constexpr bool KeepsEngineLogAndWarning(unsigned s) {
    return (s & kToConsole) != 0;
}
constexpr bool KeepsTextFile(unsigned s) {
    return (s & kToFile) != 0;
}
constexpr bool KeepsHtmlFile(unsigned s) {
    return (s & kToHtml) != 0;
}
constexpr bool KeepsConsoleWindow(unsigned s) {
    return (s & kToConsoleWindow) != 0;
}

}  // namespace debug_log_switches
