#pragma once
// The headless game's session log: one line an event, "frame<TAB>game time<TAB>kind<TAB>detail", to the
// output (unless quiet) and to a log file when one is given. Kinds: boot-step, progress, panel, dialog,
// scene, transition, battle-start, battle-result, rewards, saved, script, home, fatal, error, quit.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

class SessionLog {
public:
    struct Entry {
        std::int64_t frame = 0;
        double time = 0.0;
        std::string kind;
        std::string detail;
    };

    // `out` may be null (quiet).
    explicit SessionLog(std::FILE* out) : out_(out) {}
    // False when the file cannot be opened.
    bool OpenFile(const std::string& path);

    void SetClock(std::int64_t frame, double time) {
        frame_ = frame;
        time_ = time;
    }
    void Add(std::string_view kind, std::string_view detail);
    // A line of its own (figures, the profiler tree), not an event.
    void Note(std::string_view text);

    const std::vector<Entry>& entries() const { return entries_; }
    static std::string Format(const Entry& entry);

private:
    std::FILE* out_;
    std::ofstream file_;
    std::int64_t frame_ = 0;
    double time_ = 0.0;
    std::vector<Entry> entries_;
};
