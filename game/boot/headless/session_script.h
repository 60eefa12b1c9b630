#pragma once
// The headless game's script: what a player does, one line each, run in order.
//   wait S                 lets S seconds of game time pass
//   wait-for PANEL [S]     waits until the panel of that name is shown (at most S seconds, default 60)
//   tap PATH               a tap on the UI element at the path (UiDriver: down and up at its centre)
//   drag PATH DX DY        a drag from the element's centre by DX, DY screen pixels (y up)
//   key KEY                a key pressed and released
//   back                   the game's back action
//   gui CAPTION            presses the immediate-mode GUI button with that caption (the rest of the line)
//   capture NAME           a PNG of the frame, NAME.png in the capture folder (letters, digits, - _ .)
//   quit                   asks the game to quit
//   # a comment to the end of the line; blank lines are skipped
// A malformed line is an error naming its number.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct SessionScriptLine {
    enum class Kind { Wait, WaitFor, Tap, TapIfShown, Drag, Key, Back, Gui, Capture, Quit };
    Kind kind = Kind::Wait;
    int line = 0;
    // The path, panel, key, caption or capture name.
    std::string text;
    float seconds = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    // The line as written, for the session log.
    std::string source;
};

class SessionScriptError : public std::runtime_error {
public:
    SessionScriptError(int line, const std::string& what);
    int line() const { return line_; }

private:
    int line_;
};

class SessionScript {
public:
    static constexpr float kMaxSeconds = 3600.0f;
    static constexpr float kDefaultPanelWait = 60.0f;
    static constexpr float kMaxDrag = 100000.0f;
    static constexpr std::size_t kMaxTextLength = 1024;
    static constexpr std::size_t kMaxLines = 100000;

    // Throws SessionScriptError naming the first malformed line.
    static SessionScript Parse(std::string_view text);
    // The loop the game plays when it is given no script.
    static std::string_view DefaultScript();

    const std::vector<SessionScriptLine>& lines() const { return lines_; }

private:
    std::vector<SessionScriptLine> lines_;
};
