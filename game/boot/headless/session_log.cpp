/*
 * Keeps the session's events in memory and writes each one at once to the output and the log file,
 * whichever are there.
 */
#include "game/boot/headless/session_log.h"

#include "platform/core/invariant_number.h"

bool SessionLog::OpenFile(const std::string& path) {
    file_.open(path, std::ios::binary | std::ios::trunc);
    return file_.is_open();
}

std::string SessionLog::Format(const Entry& entry) {
    return std::to_string(entry.frame) + '\t' + platform::invariant::ToFixed(entry.time, 3) + '\t' +
           entry.kind + '\t' + entry.detail;
}

void SessionLog::Add(std::string_view kind, std::string_view detail) {
    // The stamp is the clock of the last SetClock call, so the clock has to be set before a
    // frame's events are added.
    entries_.push_back({frame_, time_, std::string(kind), std::string(detail)});
    const std::string line = Format(entries_.back());
    if (out_) {
        std::fprintf(out_, "%s\n", line.c_str());
        std::fflush(out_);
    }
    if (file_.is_open()) file_ << line << '\n' << std::flush;
}

void SessionLog::Note(std::string_view text) {
    if (out_) {
        // The precision bounds the print, since a string_view need not end in a zero byte.
        std::fprintf(out_, "%.*s\n", static_cast<int>(text.size()), text.data());
        std::fflush(out_);
    }
    if (file_.is_open()) file_ << text << '\n' << std::flush;
}
