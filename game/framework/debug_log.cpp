/*
 * Sends messages to the engine log and receives them back through a hook, which copies them to
 * standard output and to the text, HTML and console sinks the build selects. The first write runs
 * SetUp, which connects the hook and opens the files, so engine entries logged before that are not
 * copied. The sinks share one non-recursive mutex that the hook also takes, so nothing may log
 * while holding it.
 */
#include "game/framework/debug_log.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <mutex>

#include "game/framework/debug_log_settings.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"

namespace {

using platform::LogType;

// Between 1601-01-01 and 1970-01-01, in 100-nanosecond intervals.
constexpr long long kFileTimeEpochOffset = 116444736000000000LL;

constexpr const char* kHtmlHeader[] = {
    "<!DOCTYPE html>",
    "<html><head><meta charset=\"utf-8\"><title>Debug log</title>",
    "<style>.warning{color:#a60}.error,.assert,.exception{color:#c00}.time{color:#888}</style>",
    "</head><body>",
};

struct Sinks {
    std::mutex mutex;  // the engine may log from other threads
    std::ofstream text;
    std::ofstream html;
    DebugLog::ConsoleWindow console;
};

// Created on first use, so logging during static initialization finds the sinks ready.
Sinks& sinks() {
    static Sinks s;
    return s;
}

std::once_flag setUpOnce;

std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Works in one pass over the input, so the ampersands it adds are not escaped again: a<b&c
    // becomes a&lt;b&amp;c. Quotes are kept, as the result is used only as element text.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Converts ASCII letters only, independent of the locale, to match the lower-case class
        // names in the style sheet.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

long long FileTimeNow() {
    const auto since = platform::Time::wallClock().time_since_epoch();
    // Counts 100-nanosecond steps, so one second after the start of 1970 gives 116444736010000000.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100 + kFileTimeEpochOffset;
}

// Called under the sinks lock, so it must not log: the engine hook takes the same lock.
bool OpenLog(std::ofstream& stream, const std::filesystem::path& path) {
    // Closing a stream that is not open sets its fail bit; clear() resets that before the open
    // whose outcome is returned.
    stream.close();
    stream.clear();
    stream.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    return static_cast<bool>(stream);
}

bool ReportOpen(bool opened, const std::filesystem::path& path) {
    // Goes straight to the engine because SetUp can lead here: DebugLog::LogError would call SetUp
    // again inside its own call_once and block.
    if (!opened) platform::Debug::LogError("DebugLog: cannot open the log file '" + path.string() + "'");
    return opened;
}

}  // namespace

std::string DebugLog::LocalTimeOfDay() {
    const auto now = platform::Time::wallClock();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // localtime_r fills the caller's structure, so threads logging at once do not share a result.
    localtime_r(&seconds, &local);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    char buffer[16];
    // The remainder takes the sign of the time, so before 1970 a value of -1 becomes 999. The text
    // takes 12 characters plus the terminator.
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis < 0 ? millis + 1000 : millis));
    return buffer;
}

void DebugLog::SetUp() {
    std::call_once(setUpOnce, [] {
        // Connected before the files are opened, so a report that one cannot be opened already
        // reaches standard output.
        platform::Debug::logMessageReceived().connect(&DebugLog::OnEngineLog);
        if constexpr (debug_log_switches::KeepsTextFile(debug_log_switches::kBuild)) OpenTextLog();
        if constexpr (debug_log_switches::KeepsHtmlFile(debug_log_switches::kBuild)) OpenHtmlLog();
    });
}

std::string DebugLog::FormatOrKeep(std::string_view text, std::span<const platform::FormatArg> args) {
    try {
        return platform::Format(text, args);
    } catch (const platform::FormatError& e) {
        // This warning is written before the caller logs the returned text, which is why it speaks
        // of the message below. It is passed on as finished text and cannot fail formatting
        // itself.
        WriteEngineWarning(std::string("DebugLog: the message below does not fit its arguments (") +
                           e.what() + ")");
        return std::string(text);
    }
}

void DebugLog::AssertCore(bool condition, std::string_view message, bool pause) {
    if (condition) return;
    WriteEngineError(std::string(kAssertPrefix) + std::string(message));
    // Pauses after the error has been written, so the reason is already in the log.
    if (pause) platform::Debug::Break();
}

void DebugLog::WriteEngineLog(std::string_view message) {
    if constexpr (debug_log_switches::KeepsEngineLogAndWarning(debug_log_switches::kBuild)) {
        SetUp();
        platform::Debug::Log(message);
    }
}

void DebugLog::WriteEngineWarning(std::string_view message) {
    if constexpr (debug_log_switches::KeepsEngineLogAndWarning(debug_log_switches::kBuild)) {
        SetUp();
        platform::Debug::LogWarning(message);
    }
}

void DebugLog::WriteEngineError(std::string_view message) {
    // Unlike the two writers above, this one has no build switch, so failed assertions pass even
    // where engine logs and warnings are left out.
    SetUp();
    platform::Debug::LogError(message);
}

void DebugLog::OnEngineLog(const std::string& message, const std::string& stackTrace, LogType type) {
    {
        // The lock covers standard output only and ends with this block, because the sink writers
        // below take the same mutex. With several threads, the order of messages may thus differ
        // between sinks.
        std::lock_guard lock(sinks().mutex);
        std::fwrite(message.data(), 1, message.size(), stdout);
        std::fputc('\n', stdout);
        if (type == LogType::Error) {
            std::fwrite(stackTrace.data(), 1, stackTrace.size(), stdout);
            std::fputc('\n', stdout);
        }
        std::fflush(stdout);
    }
    if constexpr (debug_log_switches::KeepsTextFile(debug_log_switches::kBuild)) WriteTextLine(message);
    if constexpr (debug_log_switches::KeepsHtmlFile(debug_log_switches::kBuild)) {
        WriteHtmlEntry(platform::LogTypeName(type), message);
    }
    if constexpr (debug_log_switches::KeepsConsoleWindow(debug_log_switches::kBuild)) {
        WriteToConsoleWindow(message, type);
    }
}

std::filesystem::path DebugLog::LogPath(const char* extension) {
    std::filesystem::path directory = platform::Application::dataPath();
    std::string fileName = kDefaultLogFileName;
    // The settings object is looked up only while a runtime exists and is not quitting; otherwise
    // the defaults stand. Directory and file name are replaced independently, and an empty setting
    // keeps its default.
    if (platform::Runtime* runtime = platform::Runtime::current(); runtime && !runtime->quitting()) {
        if (auto object = platform::GameObject::Find(kLogObjectName)) {
            if (auto settings = object->GetComponent<DebugLogSettings>()) {
                if (!settings->m_logDirectory.empty()) directory = settings->m_logDirectory;
                if (!settings->m_logFileName.empty()) fileName = settings->m_logFileName;
            }
        }
    }
    return directory / (fileName + extension);
}

bool DebugLog::OpenTextLog() {
    // The path is found before locking, since the object lookup runs engine code and an entry
    // logged there would enter the hook and wait for this mutex. Settings that change later take
    // effect only when the log is opened again.
    const auto path = LogPath(kTextExtension);
    bool opened = false;
    {
        std::lock_guard lock(sinks().mutex);
        opened = OpenLog(sinks().text, path);
    }
    return ReportOpen(opened, path);
}

void DebugLog::CloseTextLog() {
    std::lock_guard lock(sinks().mutex);
    sinks().text.close();
}

void DebugLog::WriteTextLine(std::string_view message) {
    // The message is an argument and not part of the pattern, so braces in it are kept as they
    // are.
    const std::string line = platform::Format("[{0}] {1}", {FileTimeNow(), message});
    std::lock_guard lock(sinks().mutex);
    if (!sinks().text.is_open()) return;
    sinks().text << line << '\n';
    // Flushing each line hands it to the system at once, so it is not lost in the stream's buffer
    // if the process dies.
    sinks().text.flush();
}

bool DebugLog::OpenHtmlLog() {
    const auto path = LogPath(kHtmlExtension);
    bool opened = false;
    {
        std::lock_guard lock(sinks().mutex);
        opened = OpenLog(sinks().html, path);
        if (opened) {
            // Written under the same lock as the open, so no entry from another thread can come
            // before the header.
            for (const char* line : kHtmlHeader) sinks().html << line << '\n';
            sinks().html.flush();
        }
    }
    return ReportOpen(opened, path);
}

void DebugLog::CloseHtmlLog() {
    std::lock_guard lock(sinks().mutex);
    sinks().html.close();
}

void DebugLog::WriteHtmlEntry(std::string_view kind, std::string_view message) {
    const std::string lower = Lower(kind);
    const std::string entry = "<div class=\"" + lower + "\"><span class=\"time\">" + LocalTimeOfDay() +
                              "</span> " + HtmlEscape(kind) + ": " + HtmlEscape(message) + "</div>";
    std::lock_guard lock(sinks().mutex);
    // A log that was closed or failed to open drops the entry silently.
    if (!sinks().html.is_open()) return;
    sinks().html << entry << '\n';
    sinks().html.flush();
}

void DebugLog::SetConsoleWindow(ConsoleWindow window) {
    std::lock_guard lock(sinks().mutex);
    sinks().console = std::move(window);
}

void DebugLog::WriteToConsoleWindow(std::string_view message, LogType type) {
    ConsoleWindow console;
    {
        std::lock_guard lock(sinks().mutex);
        // The callback is copied under the lock and called after its release, so it may log or
        // register another window without blocking itself. A call already under way can therefore
        // still reach a window that has just been replaced.
        console = sinks().console;
    }
    if (console) console(std::string(message), type);
}
