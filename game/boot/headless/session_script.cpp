/*
 * Turns a script's text into a list of checked commands and holds the script used by default;
 * nothing is carried out here. Parse cuts the text into lines, drops comments and blanks, and
 * hands the rest to ParseLine, which chooses the kind by the first word and has the helpers check
 * the arguments. They all report trouble by throwing SessionScriptError with the line's number, so
 * one bad line means that no script is returned.
 */
#include "game/boot/headless/session_script.h"

#include <charconv>
#include <cmath>

namespace {

// The carriage return counts as a blank because Parse splits at '\n' alone; without it, a file
// with CRLF line ends would leave a '\r' on each last word.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The words are views into the given text and are valid only as long as it is.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsSpace(text[at])) ++at;
        std::size_t end = at;
        while (end < text.size() && !IsSpace(text[end])) ++end;
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// The isfinite test is needed because from_chars also reads "nan", which compares false with both
// limits and would pass the range check. Trailing characters are refused, as in "5s".
float Number(std::string_view text, float low, float high, const char* what, int line) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < low ||
        value > high)
        throw SessionScriptError(line, "\"" + std::string(text.substr(0, 40)) + "\" is not " + what);
    return value;
}

float Seconds(std::string_view text, int line) {
    return Number(text, 0.0f, SessionScript::kMaxSeconds, "a number of seconds (0 to 3600)", line);
}

std::string Text(std::string_view text, const char* what, int line) {
    if (text.size() > SessionScript::kMaxTextLength)
        throw SessionScriptError(line, std::string("a ") + what + " longer than " +
                                           std::to_string(SessionScript::kMaxTextLength) + " characters");
    for (const char c : text) {
        // The cast matters where char is signed: the bytes of UTF-8 text from 0x80 up would be
        // negative there and be taken for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            throw SessionScriptError(line, std::string("a control character in the ") + what);
    }
    return std::string(text);
}

// A capture name is a file name of its own, never a path.
std::string CaptureName(std::string_view text, int line) {
    const std::string name = Text(text, "capture name", line);
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.';
        if (!plain) throw SessionScriptError(line, "a capture name is letters, digits, '-', '_' and '.'");
    }
    // This rules out "." and "..", which the character test lets through. The name has a first
    // character because Words yields no empty words.
    if (name.front() == '.') throw SessionScriptError(line, "a capture name may not start with '.'");
    return name;
}

// The counts include the command itself, so "wait S" is two words. A path with a blank in it
// splits into more words and is refused here.
void Expect(const std::vector<std::string_view>& words, std::size_t least, std::size_t most,
            const char* usage, int line) {
    if (words.size() < least || words.size() > most)
        throw SessionScriptError(line, std::string("expected \"") + usage + "\"");
}

// The text must hold at least one word, since the first is read unchecked; Parse ensures this by
// skipping blank lines. It also arrives without its comment, so source lacks that as well.
SessionScriptLine ParseLine(std::string_view text, int line) {
    using Kind = SessionScriptLine::Kind;
    const std::vector<std::string_view> words = Words(text);
    SessionScriptLine parsed;
    parsed.line = line;
    parsed.source = std::string(text.substr(0, SessionScript::kMaxTextLength));
    const std::string_view command = words.front();
    if (command == "wait") {
        Expect(words, 2, 2, "wait S", line);
        parsed.kind = Kind::Wait;
        parsed.seconds = Seconds(words[1], line);
    } else if (command == "wait-for") {
        Expect(words, 2, 3, "wait-for PANEL [S]", line);
        parsed.kind = Kind::WaitFor;
        parsed.text = Text(words[1], "panel name", line);
        parsed.seconds = words.size() == 3 ? Seconds(words[2], line) : SessionScript::kDefaultPanelWait;
    } else if (command == "tap") {
        Expect(words, 2, 2, "tap PATH", line);
        parsed.kind = Kind::Tap;
        parsed.text = Text(words[1], "path", line);
    } else if (command == "tap-if") {
        Expect(words, 2, 2, "tap-if PATH", line);
        parsed.kind = Kind::TapIfShown;
        parsed.text = Text(words[1], "path", line);
    } else if (command == "drag") {
        Expect(words, 4, 4, "drag PATH DX DY", line);
        parsed.kind = Kind::Drag;
        parsed.text = Text(words[1], "path", line);
        parsed.dx =
            Number(words[2], -SessionScript::kMaxDrag, SessionScript::kMaxDrag, "a pixel offset", line);
        // Offsets may be negative: "drag Map 0 -200" gives dx 0 and dy -200, which is downwards as
        // y points up.
        parsed.dy =
            Number(words[3], -SessionScript::kMaxDrag, SessionScript::kMaxDrag, "a pixel offset", line);
    } else if (command == "key") {
        Expect(words, 2, 2, "key KEY", line);
        parsed.kind = Kind::Key;
        parsed.text = Text(words[1], "key name", line);
    } else if (command == "back" || command == "quit") {
        Expect(words, 1, 1, command == "back" ? "back" : "quit", line);
        parsed.kind = command == "back" ? Kind::Back : Kind::Quit;
    } else if (command == "gui") {
        Expect(words, 2, SIZE_MAX, "gui CAPTION", line);
        parsed.kind = Kind::Gui;
        // Cut from the text and not joined from the words, so that blanks inside the caption
        // survive: "gui Add   item" loses its first three characters and the outer blanks and
        // leaves "Add   item".
        parsed.text = Text(Trim(Trim(text).substr(command.size())), "caption", line);
    } else if (command == "capture") {
        Expect(words, 2, 2, "capture NAME", line);
        parsed.kind = Kind::Capture;
        parsed.text = CaptureName(words[1], line);
    } else {
        throw SessionScriptError(line, "unknown command \"" + std::string(command.substr(0, 40)) + "\"");
    }
    return parsed;
}

}  // namespace

// The number is not put into what(); whoever prints the error has to take it from line().
SessionScriptError::SessionScriptError(int line, const std::string& what)
    : std::runtime_error(what), line_(line) {}

SessionScript SessionScript::Parse(std::string_view text) {
    SessionScript script;
    int line = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view current = text.substr(at, end - at);
        // Steps over the newline; after a last line without one this lands past the end and stops
        // the loop.
        at = end + 1;
        ++line;
        // A '#' starts a comment wherever it stands, so no path or caption can contain one.
        if (const std::size_t hash = current.find('#'); hash != std::string_view::npos)
            current = current.substr(0, hash);
        if (Trim(current).empty()) continue;
        // The limit is on commands; comments and blank lines do not count towards it.
        if (script.lines_.size() >= kMaxLines)
            throw SessionScriptError(line, "more than " + std::to_string(kMaxLines) + " commands");
        script.lines_.push_back(ParseLine(Trim(current), line));
    }
    return script;
}

// The view is of a string literal and stays valid for the whole run. The text is in the same
// format as a script file, so its '#' lines are dropped by Parse, and an edit here has to keep to
// the same rules.
std::string_view SessionScript::DefaultScript() {
    return R"(# The loop as far as the screens go: the boot to home, the battle modes, the live event and its
# fight set-up with an own fighter, the fight against the CPU, the results with their rewards, home
# again, and the back action's quit confirmation answered yes.
wait-for Home 300
capture home
# The live events come a few seconds after home: the boot's many calls use up the server's rate limit.
wait 15
tap BattleModeButton
wait-for BattleModeScreen 10
# The battle-mode screen's live-event tab. Without an event under way its page lists the events: the
# card shows its event in the large panel, whose enter button opens the fight set-up; with one under
# way the page opens on the set-up.
tap LiveEventButton
wait 1
tap-if LiveEventPage/List/Events/Content/LiveEventCard(Clone)/OpenButton
tap-if LiveEventPage/List/Detail/EnterButton
wait-for LiveEventPage/Setup 10
# The fight row (the team list's first item) takes the event team's fighter, or shows the roster without one: its second fighter
# (the one the sample battle data animates) becomes the event team, saved and submitted.
tap TeamList/UnitItem0
tap-if Roster/UnitItem1
wait 3
# The start builds the match and opens the team dialog; its fight button starts the battle.
tap StartButton
wait-for TeamListDialog/FightButton 10
tap TeamListDialog/FightButton
wait-for ResultsScreen 300
capture results
tap HomeButton
wait-for Home 30
back
wait-for YesButton 10
capture quit-confirmation
tap YesButton
wait 5
)";
}
