/*
 * Turns a text script into touch and key injections. Parsing splits each line into words, checks
 * them into an entry and orders the entries by frame; the player then looks through them on every
 * Step and injects those whose frame equals its counter. A drag is the one kind that acts beyond
 * its first frame, so the player keeps it in a list and moves its finger on each Step until its
 * end frame. The first bad line ends parsing with an exception, so a player is never built from
 * half a script.
 */
#include "platform/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/input/input.h"
#include "platform/math/vector2.h"

namespace platform {
namespace {

// The views point into the script's text and are valid only as long as it is; parseLine copies the
// key and path an entry keeps. A carriage return counts as a blank, so CR LF line ends leave
// nothing on the last word.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        // Trailing blanks bring the loop here with an empty word, which is dropped.
        if (end > at) out.push_back(line.substr(at, end - at));
        at = end;
    }
    return out;
}

int64_t frameOf(std::string_view text, int line) {
    int64_t value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the comparison with the text's end
    // is what refuses "12x". An empty text or a number too big for the type comes back as an error
    // code.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > InputScript::kMaxFrame)
        throw InputScriptError(line, "\"" + std::string(text) + "\" is not a frame number (0 to " +
                                         std::to_string(InputScript::kMaxFrame) + ")");
    return value;
}

int fingerOf(std::string_view text, int line) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > InputScript::kMaxFinger)
        throw InputScriptError(line, "\"" + std::string(text) + "\" is not a finger id (0 to " +
                                         std::to_string(InputScript::kMaxFinger) + ")");
    return value;
}

float coordinateOf(std::string_view text, int line) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", hence the finite check. Negative coordinates pass.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw InputScriptError(line, "\"" + std::string(text) + "\" is not a coordinate");
    return value;
}

std::string pathOf(std::string_view text, int line) {
    if (text.size() > InputScript::kMaxPathLength)
        throw InputScriptError(
            line, "a path longer than " + std::to_string(InputScript::kMaxPathLength) + " characters");
    return std::string(text);
}

float secondsOf(std::string_view text, int line) {
    float value = -1.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The negated comparison refuses NaN as well, which value < 0 would let through; infinity
    // fails the upper bound. A press of 0 seconds is accepted.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0.0f) ||
        value > InputScript::kMaxPressSeconds)
        throw InputScriptError(line, "\"" + std::string(text) + "\" is not a press length (0 to " +
                                         std::to_string(static_cast<int>(InputScript::kMaxPressSeconds)) +
                                         " seconds)");
    return value;
}

// Each action checks its word count before it reads a word past the second, so the indexing below
// stays in range.
InputScriptEntry parseLine(const std::vector<std::string_view>& w, int line) {
    InputScriptEntry entry;
    entry.line = line;
    if (w.size() < 2) throw InputScriptError(line, "expected a frame and an action");
    const std::string_view action = w[1];
    const size_t dash = w[0].find('-');
    if (action == "drag") {
        if (dash == std::string_view::npos) throw InputScriptError(line, "a drag needs a frame range F1-F2");
        if (w.size() != 5) throw InputScriptError(line, "a drag needs a finger and X Y");
        entry.kind = InputScriptEntry::Kind::Drag;
        // "10-20" splits at the first dash into 10 and 20. "10-" leaves an empty end and
        // "10-20-30" leaves "20-30"; frameOf refuses both.
        entry.frame = frameOf(w[0].substr(0, dash), line);
        entry.endFrame = frameOf(w[0].substr(dash + 1), line);
        if (entry.endFrame < entry.frame)
            throw InputScriptError(line, "a drag's range ends before it starts");
        entry.finger = fingerOf(w[2], line);
        entry.hasPosition = true;
        entry.x = coordinateOf(w[3], line);
        entry.y = coordinateOf(w[4], line);
        return entry;
    }
    // Only a drag takes a range: with another action "10-20" fails here, because the whole word
    // must be a number.
    entry.frame = frameOf(w[0], line);
    entry.endFrame = entry.frame;
    if (action == "key") {
        if (w.size() != 4 || (w[2] != "down" && w[2] != "up"))
            throw InputScriptError(line, "expected \"key down NAME\" or \"key up NAME\"");
        entry.kind = w[2] == "down" ? InputScriptEntry::Kind::KeyDown : InputScriptEntry::Kind::KeyUp;
        entry.key = std::string(w[3]);
        return entry;
    }
    if (action == "tap") {
        if (w.size() != 3) throw InputScriptError(line, "\"tap\" needs a path");
        entry.kind = InputScriptEntry::Kind::Tap;
        entry.path = pathOf(w[2], line);
        return entry;
    }
    if (action == "long-press") {
        if (w.size() != 4) throw InputScriptError(line, "\"long-press\" needs a path and SECONDS");
        entry.kind = InputScriptEntry::Kind::LongPress;
        entry.path = pathOf(w[2], line);
        entry.seconds = secondsOf(w[3], line);
        return entry;
    }
    if (action == "down" || action == "move") {
        if (w.size() != 5)
            throw InputScriptError(line, "\"" + std::string(action) + "\" needs a finger and X Y");
        entry.kind = action == "down" ? InputScriptEntry::Kind::Down : InputScriptEntry::Kind::Move;
    } else if (action == "up" || action == "cancel") {
        // Three words leave the position out, five give it; a lone X makes four and is refused.
        if (w.size() != 3 && w.size() != 5)
            throw InputScriptError(line, "\"" + std::string(action) + "\" needs a finger and optionally X Y");
        entry.kind = action == "up" ? InputScriptEntry::Kind::Up : InputScriptEntry::Kind::Cancel;
    } else {
        throw InputScriptError(line, "unknown action \"" + std::string(action) + "\"");
    }
    entry.finger = fingerOf(w[2], line);
    if (w.size() == 5) {
        entry.hasPosition = true;
        entry.x = coordinateOf(w[3], line);
        entry.y = coordinateOf(w[4], line);
    }
    return entry;
}

}  // namespace

InputScriptError::InputScriptError(int line, const std::string& what)
    : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    int line = 0;
    size_t at = 0;
    while (at <= text.size()) {
        // Without a further newline find gives npos, which min turns into the text's end; the last
        // line then needs no newline, and at = end + 1 passes the size and ends the loop.
        const size_t end = std::min(text.find('\n', at), text.size());
        std::string_view content = text.substr(at, end - at);
        // Counted before comments and blank lines are dropped, so errors name the line as an
        // editor shows it.
        ++line;
        if (const size_t hash = content.find('#'); hash != std::string_view::npos)
            content = content.substr(0, hash);
        const std::vector<std::string_view> w = words(content);
        if (!w.empty()) script.entries_.push_back(parseLine(w, line));
        at = end + 1;
    }
    // The sort must be stable: entries of one frame keep their order in the file, so a "down"
    // written before a "drag" on the same frame is injected first and the drag finds its finger.
    std::stable_sort(script.entries_.begin(), script.entries_.end(),
                     [](const InputScriptEntry& a, const InputScriptEntry& b) { return a.frame < b.frame; });
    return script;
}

// Takes the largest end frame, since entries are sorted by start: a drag over 5-50 comes before a
// tap at 10 yet ends later. An empty script gives -1, so its player is finished at frame 0.
int64_t InputScript::lastFrame() const {
    int64_t last = -1;
    for (const InputScriptEntry& entry : entries_) last = std::max(last, entry.endFrame);
    return last;
}

InputScriptPlayer::InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

void InputScriptPlayer::Step() {
    for (const InputScriptEntry& entry : script_.entries()) {
        if (entry.frame != frame_) continue;
        switch (entry.kind) {
            case InputScriptEntry::Kind::Down:
                InputInjection::TouchDown(entry.finger, entry.x, entry.y);
                break;
            case InputScriptEntry::Kind::Move:
                InputInjection::TouchMove(entry.finger, entry.x, entry.y);
                break;
            case InputScriptEntry::Kind::Up:
                entry.hasPosition ? InputInjection::TouchUp(entry.finger, entry.x, entry.y)
                                  : InputInjection::TouchUp(entry.finger);
                break;
            case InputScriptEntry::Kind::Cancel:
                InputInjection::TouchCancel(entry.finger);
                break;
            case InputScriptEntry::Kind::KeyDown:
                InputInjection::KeyDown(entry.key);
                break;
            case InputScriptEntry::Kind::KeyUp:
                InputInjection::KeyUp(entry.key);
                break;
            case InputScriptEntry::Kind::Tap:
            case InputScriptEntry::Kind::LongPress:
                if (uiHandler_) uiHandler_(entry);
                break;
            case InputScriptEntry::Kind::Drag: {
                // A drag starts where its finger is; a finger that is not down is not dragged.
                Vector2 start;
                // The position includes injections still pending, so a finger put down earlier in
                // this same Step counts as down.
                if (InputInjection::FingerPosition(entry.finger, start))
                    drags_.push_back({&entry, start.x, start.y});
                break;
            }
        }
    }
    // Runs after the frame's entries, so a drag that started above is already in the list. The
    // list points into script_, whose entries must stay unchanged while a drag is active.
    for (const ActiveDrag& drag : drags_) {
        const InputScriptEntry& e = *drag.entry;
        const int64_t span = e.endFrame - e.frame;
        // For a drag over 10-20 from x 100 to x 200, frame 15 gives t = 0.5 and x = 150, and frame
        // 20 gives t = 1 and x = 200. A range of one frame would divide 0 by 0, so it goes
        // straight to the target.
        const float t = span == 0 ? 1.0f : static_cast<float>(frame_ - e.frame) / static_cast<float>(span);
        if (span != 0 && frame_ == e.frame) continue;  // it starts here
        InputInjection::TouchMove(e.finger, drag.startX + (e.x - drag.startX) * t,
                                  drag.startY + (e.y - drag.startY) * t);
    }
    // Removed only after the move above, so the end frame still injects the exact target.
    std::erase_if(drags_, [this](const ActiveDrag& d) { return d.entry->endFrame <= frame_; });
    ++frame_;
}

}  // namespace platform
