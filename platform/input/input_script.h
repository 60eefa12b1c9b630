#pragma once
// A scripted input file: touches and keys by frame, counted from the script's start.
//   FRAME down|move|up|cancel FINGER [X Y]   X Y needed for down and move, optional otherwise
//   F1-F2 drag FINGER X Y                    from where the finger is at F1 to (X, Y) at F2, linearly
//   FRAME key down|up NAME
//   FRAME tap PATH                           a tap on the UI element at that path
//   FRAME long-press PATH SECONDS            a press held that long on it
//   # a comment, to the end of the line
// A held finger without an entry on a frame is Stationary. A malformed line is reported with its
// number. The UI lines (tap, long-press) go to the handler the host installs on the player, which
// knows the UI; without one they are skipped.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct InputScriptEntry {
    enum class Kind { Down, Move, Up, Cancel, Drag, KeyDown, KeyUp, Tap, LongPress };
    Kind kind = Kind::Down;
    int64_t frame = 0;
    int64_t endFrame = 0;  // a drag's last frame; the frame itself otherwise
    int finger = 0;
    bool hasPosition = false;
    float x = 0.0f;
    float y = 0.0f;
    std::string key;
    // The element of a tap or long press, and how long the press is held.
    std::string path;
    float seconds = 0.0f;
    int line = 0;
};

class InputScriptError : public std::runtime_error {
public:
    InputScriptError(int line, const std::string& what);
    int line() const { return line_; }

private:
    int line_;
};

class InputScript {
public:
    static constexpr int64_t kMaxFrame = 100'000'000;
    static constexpr int kMaxFinger = 9;
    static constexpr std::size_t kMaxPathLength = 1024;
    static constexpr float kMaxPressSeconds = 3600.0f;

    // Throws InputScriptError naming the first malformed line.
    static InputScript Parse(std::string_view text);

    const std::vector<InputScriptEntry>& entries() const { return entries_; }
    int64_t lastFrame() const;

private:
    std::vector<InputScriptEntry> entries_;
};

// Plays a script into the input, one frame per Step, before that frame is advanced.
class InputScriptPlayer {
public:
    using UiHandler = std::function<void(const InputScriptEntry&)>;

    explicit InputScriptPlayer(InputScript script);

    // Called on a tap or long-press entry's frame, in the script's order among that frame's entries.
    void SetUiHandler(UiHandler handler) { uiHandler_ = std::move(handler); }

    // Injects the entries of the current frame, then counts it.
    void Step();
    int64_t frame() const { return frame_; }
    bool finished() const { return frame_ > script_.lastFrame(); }

private:
    struct ActiveDrag {
        const InputScriptEntry* entry;
        float startX, startY;
    };

    InputScript script_;
    UiHandler uiHandler_;
    std::vector<ActiveDrag> drags_;
    int64_t frame_ = 0;
};

}  // namespace platform
