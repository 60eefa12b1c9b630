/*
 * Turns script text into a 32-bit key word for any frame. The parser handles one line at a time,
 * reading its frames and keys into an entry, and stops at the first bad line. Only when every line
 * is in are the entries flattened into sorted segments, which frame lookups then binary search.
 * Entries stay in script order beside the segments, and the public methods of a parsed script only
 * read both.
 */
#pragma once
// Key scripts of the battle runner: which keys a side holds on which battle frame, read from a
// small text format (see kKeyScriptHelp). Header-only, shared by the runner, its tests and the
// battle benchmark.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace BattleRunner {

inline constexpr const char* kKeyScriptHelp =
    "Key scripts: one entry per line; '#' starts a comment, blank lines are ignored.\n"
    "  FRAME: KEYS          hold KEYS during that frame (a tap)\n"
    "  FIRST-LAST: KEYS     hold KEYS on every frame from FIRST to LAST\n"
    "Frames count engine steps of 1/60 s. Frame 0 is the first step after the runner has told\n"
    "the engine that the scene is ready (message 14, sent once both characters have loaded); the\n"
    "intro, the countdown and the fight follow. Entries that cover the same frame add up.\n"
    "KEYS are separated by spaces or '+', case does not matter:\n"
    "  1-9          numpad directions: 8 up, 2 down, 4 and 6 the two sides, 7 9 1 3 the\n"
    "               diagonals, 5 none\n"
    "  U D F B L R FW BW          directions (U = 8, D = 2)\n"
    "  LT RT R8 R2 R4 R6 RU RM RD attack buttons\n"
    "  G GU GD      guard (GU high, GD low)\n"
    "  S1-S5 SP CH  hand slots 1-5, the special attack, CH\n"
    "  0xHEX        a raw 32-bit key word\n"
    "Example:\n"
    "  0-3: 6          # walk forward for four frames\n"
    "  130: S1         # play the first card\n"
    "  200-210: 2+LT\n";

// The key bits of the engine's key word.
inline std::optional<uint32_t> keyBitsOf(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper.size() == 1 && upper[0] >= '1' && upper[0] <= '9') {
        // Numpad: bit 0 up (8), bit 1 down (2), bit 2 the 4 side, bit 3 the 6 side.
        static constexpr uint32_t kDigits[9] = {0x6, 0x2, 0xA, 0x4, 0x0, 0x8, 0x5, 0x1, 0x9};
        // The table starts at key 1, so "7" reads index 6 and gives 0x5, up plus the 4 side. "5"
        // gives 0, a valid result distinct from nullopt.
        return kDigits[upper[0] - '1'];
    }
    // Entries must be upper case and are matched whole, so "R" never catches "RT". U and D share
    // bits 0 and 1 with 8 and 2, while L, R, F and B have bits of their own, apart from 4 and 6.
    static constexpr std::pair<std::string_view, uint32_t> kNames[] = {
        {"U", 1u << 0},   {"D", 1u << 1},   {"LT", 1u << 4},  {"RT", 1u << 5},  {"R8", 1u << 6},
        {"R2", 1u << 7},  {"R4", 1u << 8},  {"R6", 1u << 9},  {"RU", 1u << 10}, {"RM", 1u << 11},
        {"RD", 1u << 12}, {"G", 1u << 13},  {"GU", 1u << 14}, {"GD", 1u << 15}, {"S1", 1u << 16},
        {"S2", 1u << 17}, {"S3", 1u << 18}, {"S4", 1u << 19}, {"S5", 1u << 20}, {"SP", 1u << 21},
        {"CH", 1u << 22}, {"FW", 1u << 23}, {"BW", 1u << 24}, {"F", 1u << 25},  {"B", 1u << 26},
        {"L", 1u << 27},  {"R", 1u << 28},
    };
    for (const auto& [text, bits] : kNames) {
        if (upper == text) return bits;
    }
    // At most ten characters means at most eight hex digits, which fit 32 bits. The prefix is
    // skipped by hand because from_chars does not accept it.
    if (upper.size() > 2 && upper.size() <= 10 && upper[0] == '0' && upper[1] == 'X') {
        uint32_t word = 0;
        const char* first = upper.data() + 2;
        const char* last = upper.data() + upper.size();
        auto [end, error] = std::from_chars(first, last, word, 16);
        // from_chars stops quietly at the first non-hex character, so the end check is what
        // refuses "0x1G".
        if (error == std::errc() && end == last) return word;
    }
    return std::nullopt;
}

class KeyScript {
public:
    // Frames beyond this are refused: no battle comes near it, and it keeps last + 1 in range.
    static constexpr int64_t kMaxFrame = 100'000'000;

    // Both ends are inclusive and first <= last; a single frame has them equal.
    struct Entry {
        int64_t first;
        int64_t last;
        uint32_t word;
    };

    // Parses a whole script. On failure returns nothing and sets error to "LINE: what is wrong".
    static std::optional<KeyScript> parse(std::string_view text, std::string& error) {
        KeyScript script;
        int lineNumber = 0;
        while (!text.empty()) {
            // Counted before blank and comment lines are skipped, so the number in an error
            // matches the line in the script.
            ++lineNumber;
            const size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            if (const size_t hash = line.find('#'); hash != std::string_view::npos)
                line = line.substr(0, hash);
            // Trimming after the comment is cut empties a comment-only line, and also drops the
            // '\r' of a CRLF script.
            line = trim(line);
            if (line.empty()) continue;
            std::string why;
            std::optional<Entry> entry = parseEntry(line, why);
            if (!entry) {
                error = std::to_string(lineNumber) + ": " + why;
                return std::nullopt;
            }
            script.entries_.push_back(*entry);
        }
        script.buildSegments();
        return script;
    }

    // The key word held on a frame; 0 outside every entry.
    uint32_t wordAt(int64_t frame) const {
        // Finds the first segment that starts after the frame; the one before it covers the frame.
        // With "0-3: 6" the segments are {0, 0x8} and {4, 0}, so frame 3 gives 0x8 and frame 4
        // gives 0.
        auto after = std::upper_bound(segments_.begin(), segments_.end(), frame,
                                      [](int64_t f, const Segment& s) { return f < s.start; });
        if (after == segments_.begin()) return 0;
        return std::prev(after)->word;
    }

    const std::vector<Entry>& entries() const { return entries_; }
    // The last frame any entry covers; -1 for an empty script.
    int64_t lastFrame() const {
        // Entries are not sorted by frame, so the last one need not reach furthest.
        int64_t last = -1;
        for (const Entry& entry : entries_) last = std::max(last, entry.last);
        return last;
    }

private:
    // Starts strictly ascend, neighbouring words differ, and the last segment of a non-empty
    // script holds 0, so lookups past the end give no keys.
    struct Segment {
        int64_t start;  // the word holds from here to the next segment's start
        uint32_t word;
    };

    static std::string_view trim(std::string_view text) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
        return text;
    }

    // from_chars skips no leading blanks, hence the trim, which lets "10 - 20" parse.
    static std::optional<int64_t> parseFrame(std::string_view text) {
        text = trim(text);
        int64_t value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        // A negative value can still arrive here: "5--3" splits at its first dash and leaves "-3".
        if (value < 0 || value > kMaxFrame) return std::nullopt;
        return value;
    }

    // Expects a line already trimmed and free of comments. Every refusal sets why; the caller adds
    // the line number.
    static std::optional<Entry> parseEntry(std::string_view line, std::string& why) {
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            why = "expected FRAME: KEYS or FIRST-LAST: KEYS";
            return std::nullopt;
        }
        std::string_view frames = line.substr(0, colon);
        Entry entry{};
        const size_t dash = frames.find('-');
        std::optional<int64_t> first = parseFrame(frames.substr(0, dash));
        std::optional<int64_t> last =
            dash == std::string_view::npos ? first : parseFrame(frames.substr(dash + 1));
        if (!first || !last) {
            why = "bad frame \"" + std::string(trim(frames)) + "\" (whole numbers from 0 to " +
                  std::to_string(kMaxFrame) + ")";
            return std::nullopt;
        }
        if (*last < *first) {
            why = "the range " + std::string(trim(frames)) + " ends before it starts";
            return std::nullopt;
        }
        entry.first = *first;
        entry.last = *last;
        std::string_view keys = line.substr(colon + 1);
        int count = 0;
        while (true) {
            const size_t start = keys.find_first_not_of(" \t+");
            if (start == std::string_view::npos) break;
            keys.remove_prefix(start);
            // The last key has no separator after it; clamping npos to the size keeps
            // remove_prefix within the view.
            const size_t stop = std::min(keys.find_first_of(" \t+"), keys.size());
            const std::string_view name = keys.substr(0, stop);
            std::optional<uint32_t> bits = keyBitsOf(name);
            if (!bits) {
                why = "unknown key \"" + std::string(name) + "\"";
                return std::nullopt;
            }
            // Keys combine by OR, so "2+LT" gives 0x2 | 0x10 = 0x12 and repeating a key changes
            // nothing.
            entry.word |= *bits;
            ++count;
            keys.remove_prefix(stop);
        }
        // Tests the count and not the word, since "10: 5" is valid with a word of 0 while "10:" is
        // refused.
        if (count == 0) {
            why = "no keys after the frame (use 5 for none)";
            return std::nullopt;
        }
        return entry;
    }

    // Cuts the frame line at every entry's start and end; each piece holds one word. Counting the
    // entries that hold each bit lets overlapping entries add up and end independently.
    void buildSegments() {
        struct Edge {
            int64_t frame;
            int delta;
            uint32_t word;
        };
        std::vector<Edge> sweep;
        sweep.reserve(entries_.size() * 2);
        for (const Entry& entry : entries_) {
            sweep.push_back({entry.first, +1, entry.word});
            // The last frame is still held, so the release falls one frame later: "0-3: 6"
            // releases at 4.
            sweep.push_back({entry.last + 1, -1, entry.word});
        }
        // Ordering by frame alone is enough, because all edges of a frame are applied before its
        // word is worked out.
        std::sort(sweep.begin(), sweep.end(), [](const Edge& a, const Edge& b) { return a.frame < b.frame; });
        // With "0-10: 6" and "5-20: 6+LT", the count for bit 3 is 2 from frame 5, drops to 1 at 11
        // and to 0 at 21, so the key stays held throughout.
        std::array<int, 32> holders{};
        for (size_t i = 0; i < sweep.size();) {
            const int64_t frame = sweep[i].frame;
            for (; i < sweep.size() && sweep[i].frame == frame; ++i) {
                for (int bit = 0; bit < 32; ++bit) {
                    if (sweep[i].word & (1u << bit)) holders[bit] += sweep[i].delta;
                }
            }
            uint32_t word = 0;
            for (int bit = 0; bit < 32; ++bit) {
                if (holders[bit] > 0) word |= 1u << bit;
            }
            // An unchanged word adds no segment: "0-3: 6" followed by "4-7: 6" becomes one run
            // from 0 to 8. The inner loop has already moved i on, so continuing cannot stall.
            if (!segments_.empty() && segments_.back().word == word) continue;
            segments_.push_back({frame, word});
        }
    }

    std::vector<Entry> entries_;
    std::vector<Segment> segments_;
};

}  // namespace BattleRunner
