/*
 * Runs the requested callbacks once per pass and turns their drawing calls into a list of
 * commands. Everything shares one static PassState: RunPass takes in the queued presses and slider
 * values, resets the colours, gives each callback fresh stacks, and publishes the recording when
 * all have run. GUI calls record a given rectangle shifted by the current group, while GUILayout
 * calls first take a rectangle from the top layout frame and advance its cursor. Begin and End
 * calls work on these stacks, so they must be paired.
 */
#include "platform/ui/immediate_gui.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "platform/core/player_loop_hooks.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"

namespace platform {
namespace {

// A layout region: where the next control goes, and whether controls run across (horizontal).
struct LayoutFrame {
    Rect area;
    // Measured from the corner of `area`, so a new frame starts at zero wherever it lies.
    float cursorX = 0.0f, cursorY = 0.0f;
    // The tallest control placed in a horizontal row so far; EndHorizontal moves the parent's
    // cursor down by it.
    float rowHeight = 0.0f;
    bool horizontal = false;
};

// The window whose contents are being drawn.
struct WindowFrame {
    int id = 0;
    // A working copy that DragWindow moves and GUILayout::Window returns.
    Rect rect;
};

constexpr float kWindowTitleHeight = 20.0f;

struct PassState {
    // Ordered by id, so callbacks run in the order they were requested.
    std::map<int, ImmediateGui::OnGui> requests;
    int nextId = 1;
    // Filled during a pass and moved to `last` at its end, so a callback that reads LastPass still
    // sees the previous pass.
    std::vector<GuiCommand> recording;
    std::vector<GuiCommand> last;
    // Looked up by caption with every control drawn, so without making a string.
    std::set<std::string, std::less<>> pressesForNext, pressesNow;
    // Values wait in the first map and RunPass moves them to the second, so one set from inside a
    // callback takes effect a pass later.
    std::map<std::string, float, std::less<>> slidersForNext, slidersNow;
    std::vector<WindowFrame> windows;
    int draggedWindow = 0;  // 0: none
    // The mouse position at the latest drag step; each step moves the window by the difference
    // from it.
    Vector2 dragFrom;
    // The first entry is the zero offset that EndGroup leaves in place, so back() has an element
    // to return.
    std::vector<Vector2> groupOffsets{{0.0f, 0.0f}};
    std::vector<LayoutFrame> layout;
    GUISkin skin;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Color contentColor{1.0f, 1.0f, 1.0f, 1.0f};
};

PassState& pass() {
    static PassState state;
    return state;
}

Vector2 offset() {
    return pass().groupOffsets.back();
}

// Multiplies the two colours channel by channel: alpha 0.5 on both records 0.25.
Color tinted() {
    const Color& a = pass().color;
    const Color& b = pass().contentColor;
    return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

void record(GuiCommand::Kind kind, const Rect& rect, std::string_view text = {}, int fontSize = 0,
            float value = 0.0f) {
    const Vector2 o = offset();
    pass().recording.push_back({kind,
                                {rect.x + o.x, rect.y + o.y, rect.width, rect.height},
                                std::string(text),
                                tinted(),
                                fontSize,
                                value});
}

// The mouse in GUI pixels (from the top left).
Vector2 mouseInGui() {
    const Vector3 mouse = Input::mousePosition();
    // The input's y grows upwards and the GUI's downwards: on a screen 1080 high, a mouse y of
    // 1000 becomes 80.
    return {mouse.x, static_cast<float>(Screen::height()) - mouse.y};
}

LayoutFrame& frame() {
    PassState& s = pass();
    // The whole screen is the base region, made on first need after RunPass clears the stack for a
    // callback.
    if (s.layout.empty()) {
        s.layout.push_back(
            {Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()))});
    }
    return s.layout.back();
}

// The rectangle of the next layout control of that size; the cursor moves past it.
Rect place(float width, float height) {
    LayoutFrame& f = frame();
    // A width of zero or less takes what is left of the line: an area 200 wide with the cursor at
    // 50 gives 150.
    const float w = width > 0.0f ? width : f.area.width - f.cursorX;
    const Rect rect(f.area.x + f.cursorX, f.area.y + f.cursorY, w, height);
    if (f.horizontal) {
        f.cursorX += w;
        f.rowHeight = std::max(f.rowHeight, height);
    } else {
        f.cursorY += height;
    }
    return rect;
}

// A fixed width wins; otherwise a control in a row is as wide as its text, and a stacked one fills
// the rest of the area.
float layoutWidth(const GUIStyle& style, std::string_view text) {
    if (style.fixedWidth > 0.0f) return style.fixedWidth;
    if (frame().horizontal) return style.CalcWidth(text);
    return frame().area.width - frame().cursorX;
}

// Pressed by caption, or by the left button going down on the control this frame. The rectangle is
// local to the current group.
bool pressed(std::string_view caption, const Rect& rect) {
    // The press is not used up here, so each control with this caption that is drawn in the pass
    // reports it.
    if (pass().pressesNow.contains(caption)) return true;
    if (!Input::GetMouseButtonDown(0)) return false;
    const Vector2 o = offset();
    return Rect(rect.x + o.x, rect.y + o.y, rect.width, rect.height).Contains(mouseInGui());
}

// Without requests no pass runs, so the last recording stays readable after the final Cancel.
const int kPassHook = PlayerLoopHooks::Add(PlayerLoopStage::AfterLateUpdate, [](float) {
    if (!pass().requests.empty()) ImmediateGui::RunPass();
});

}  // namespace

int ImmediateGui::Request(OnGui callback) {
    (void)kPassHook;
    // Ids rise from 1, and Reset starts them over, so an id kept across a Reset may name another
    // request.
    const int id = pass().nextId++;
    pass().requests.emplace(id, std::move(callback));
    return id;
}

void ImmediateGui::Cancel(int id) {
    // An unknown id is ignored. A callback cancelled during a pass may still run in it, because
    // RunPass walks a copy.
    pass().requests.erase(id);
}

void ImmediateGui::RunPass() {
    PassState& s = pass();
    s.recording.clear();
    s.pressesNow = std::move(s.pressesForNext);
    // A moved-from container has no specified content, so it is cleared before callbacks queue new
    // presses into it.
    s.pressesForNext.clear();
    s.slidersNow = std::move(s.slidersForNext);
    s.slidersForNext.clear();
    // Reset once per pass, not per callback: a colour set by one callback carries over to the ones
    // after it.
    s.color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    s.contentColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    // Checked here as well as in DragWindow, so a release ends the drag even when the window is no
    // longer drawn.
    if (s.draggedWindow != 0 && !Input::GetMouseButton(0)) s.draggedWindow = 0;
    const auto requests = s.requests;  // a callback may cancel itself
    for (const auto& [id, callback] : requests) {
        // Fresh stacks keep a group or area left open by one callback from shifting the next one's
        // controls.
        s.groupOffsets = {{0.0f, 0.0f}};
        s.layout.clear();
        s.windows.clear();
        callback();
    }
    // Presses and values that matched no control are dropped here and do not wait for a later
    // pass.
    s.pressesNow.clear();
    s.slidersNow.clear();
    s.last = std::move(s.recording);
    s.recording.clear();
}

// The reference stays bound to the stored list, whose content the next pass replaces; copy it to
// compare passes.
const std::vector<GuiCommand>& ImmediateGui::LastPass() {
    return pass().last;
}

std::vector<GuiCommand> ImmediateGui::LastPass(GuiCommand::Kind kind) {
    std::vector<GuiCommand> out;
    for (const GuiCommand& command : pass().last)
        if (command.kind == kind) out.push_back(command);
    return out;
}

void ImmediateGui::PressButton(std::string caption) {
    pass().pressesForNext.insert(std::move(caption));
}

void ImmediateGui::SetSlider(std::string caption, float value) {
    // Setting a caption twice before a pass keeps the later value.
    pass().slidersForNext[std::move(caption)] = value;
}

void ImmediateGui::Reset() {
    // Also restores the default skin, colours and id counter; the player loop hook stays
    // registered.
    pass() = PassState{};
}

GUISkin& GUI::skin() {
    return pass().skin;
}

Color GUI::color() {
    return pass().color;
}

void GUI::setColor(const Color& color) {
    pass().color = color;
}

Color GUI::contentColor() {
    return pass().contentColor;
}

void GUI::setContentColor(const Color& color) {
    pass().contentColor = color;
}

void GUI::DragWindow(const Rect& strip) {
    PassState& s = pass();
    if (s.windows.empty()) return;
    WindowFrame& window = s.windows.back();
    const Vector2 mouse = mouseInGui();
    // A press is taken only while no window is held, so where strips overlap the window drawn
    // first gets it.
    if (s.draggedWindow == 0 && Input::GetMouseButtonDown(0)) {
        const Rect handle(window.rect.x + strip.x, window.rect.y + strip.y, strip.width, strip.height);
        if (handle.Contains(mouse)) {
            s.draggedWindow = window.id;
            s.dragFrom = mouse;
            return;
        }
    }
    if (s.draggedWindow != window.id || !Input::GetMouseButton(0)) return;
    // A mouse going from x 100 to 130 shifts the window by 30, and 130 becomes the new origin. The
    // move lasts only if the caller passes the returned rectangle in again on the next pass.
    window.rect.x += mouse.x - s.dragFrom.x;
    window.rect.y += mouse.y - s.dragFrom.y;
    s.dragFrom = mouse;
}

void GUI::Label(const Rect& rect, std::string_view text) {
    Label(rect, text, skin().label);
}

void GUI::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
    record(GuiCommand::Kind::Label, rect, text, style.fontSize);
}

bool GUI::Button(const Rect& rect, std::string_view text) {
    record(GuiCommand::Kind::Button, rect, text, skin().button.fontSize);
    return pressed(text, rect);
}

bool GUI::Toggle(const Rect& rect, bool value, std::string_view text) {
    // Settled before recording, so the command shows the state after the flip.
    const bool result = pressed(text, rect) ? !value : value;
    record(GuiCommand::Kind::Toggle, rect, text, skin().toggle.fontSize, result ? 1.0f : 0.0f);
    return result;
}

float GUI::HorizontalSlider(const Rect& rect, float value, float min, float max, std::string_view caption) {
    float result = value;
    if (const auto set = pass().slidersNow.find(caption); set != pass().slidersNow.end())
        result = set->second;
    // The bounds are put in order because std::clamp needs low <= high. The caller's own value is
    // limited too: 15 in a range of 0 to 10 returns 10.
    result = std::clamp(result, std::min(min, max), std::max(min, max));
    record(GuiCommand::Kind::Slider, rect, caption, skin().horizontalSlider.fontSize, result);
    return result;
}

void GUI::BeginGroup(const Rect& rect) {
    // Recorded before the push, so the group's own rectangle is shifted by its enclosing groups
    // only.
    record(GuiCommand::Kind::BeginGroup, rect);
    const Vector2 o = offset();
    // Offsets add up: a group at x 20 inside one at x 10 puts its controls 30 to the right.
    pass().groupOffsets.push_back({o.x + rect.x, o.y + rect.y});
}

void GUI::EndGroup() {
    if (pass().groupOffsets.size() > 1) pass().groupOffsets.pop_back();
    record(GuiCommand::Kind::EndGroup, {});
}

void GUILayout::BeginArea(const Rect& rect) {
    record(GuiCommand::Kind::BeginArea, rect);
    // Makes sure the base region lies under the new one, so that EndArea has something to return
    // to.
    frame();
    pass().layout.push_back({rect});
}

void GUILayout::EndArea() {
    if (pass().layout.size() > 1) pass().layout.pop_back();
    record(GuiCommand::Kind::EndArea, {});
}

Vector2 GUILayout::BeginScrollView(const Vector2& scroll) {
    const LayoutFrame& f = frame();
    const Rect view(f.area.x + f.cursorX, f.area.y + f.cursorY, f.area.width - f.cursorX,
                    f.area.height - f.cursorY);
    record(GuiCommand::Kind::BeginScrollView, view);
    // Only the content moves, not the recorded view: a scroll.y of 30 starts the first control 30
    // pixels above the view's top.
    pass().layout.push_back({Rect(view.x - scroll.x, view.y - scroll.y, view.width, view.height)});
    return scroll;
}

void GUILayout::EndScrollView() {
    if (pass().layout.size() > 1) pass().layout.pop_back();
    record(GuiCommand::Kind::EndScrollView, {});
}

void GUILayout::BeginHorizontal() {
    // The push_back below may invalidate this reference, so the row is worked out before it.
    const LayoutFrame& f = frame();
    const Rect row(f.area.x + f.cursorX, f.area.y + f.cursorY, f.area.width - f.cursorX, 0.0f);
    record(GuiCommand::Kind::BeginHorizontal, row);
    pass().layout.push_back({row, 0.0f, 0.0f, 0.0f, true});
}

void GUILayout::EndHorizontal() {
    if (pass().layout.size() > 1) {
        // Read before the pop discards the frame. Controls 20 and 32 high move the parent's cursor
        // down by 32.
        const float height = pass().layout.back().rowHeight;
        pass().layout.pop_back();
        place(0.0f, height);
    }
    record(GuiCommand::Kind::EndHorizontal, {});
}

void GUILayout::Label(std::string_view text) {
    Label(text, GUI::skin().label);
}

void GUILayout::Label(std::string_view text, const GUIStyle& style) {
    // The width comes first because the wrapped height depends on it, and both are needed before
    // place moves the cursor.
    const float width = layoutWidth(style, text);
    GUI::Label(place(width, style.CalcHeight(text, width)), text, style);
}

bool GUILayout::Button(std::string_view text) {
    return Button(text, GUI::skin().button);
}

bool GUILayout::Button(std::string_view text, const GUIStyle& style) {
    const float width = layoutWidth(style, text);
    const Rect rect = place(width, style.CalcHeight(text, width));
    // Recorded here, not through GUI::Button, which would take the font size from the skin instead
    // of `style`.
    record(GuiCommand::Kind::Button, rect, text, style.fontSize);
    return pressed(text, rect);
}

void GUILayout::Space(float pixels) {
    const Rect rect = frame().horizontal ? place(pixels, 0.0f) : place(0.0f, pixels);
    record(GuiCommand::Kind::Space, rect);
}

bool GUILayout::Toggle(bool value, std::string_view text) {
    return Toggle(value, text, true);
}

bool GUILayout::Toggle(bool value, std::string_view text, bool stretchWidth) {
    const GUIStyle& style = GUI::skin().toggle;
    const float width = stretchWidth ? layoutWidth(style, text) : style.CalcWidth(text);
    return GUI::Toggle(place(width, style.CalcHeight(text, width)), value, text);
}

float GUILayout::HorizontalSlider(float value, float min, float max, std::string_view caption) {
    const GUIStyle& style = GUI::skin().horizontalSlider;
    const float width = layoutWidth(style, caption);
    return GUI::HorizontalSlider(place(width, style.CalcHeight(caption, width)), value, min, max, caption);
}

Rect GUILayout::Window(int id, const Rect& rect, const WindowFunction& contents, std::string_view title) {
    PassState& s = pass();
    record(GuiCommand::Kind::Window, rect, title);
    s.windows.push_back({id, rect});
    // Contents start below the title: a window 100 high leaves them 80, and one lower than the
    // title leaves 0.
    s.layout.push_back({Rect(rect.x, rect.y + kWindowTitleHeight, rect.width,
                             std::max(0.0f, rect.height - kWindowTitleHeight))});
    const std::size_t depth = s.layout.size();
    if (contents) contents(id);
    // Contents that left groups open must not leak into what follows the window.
    while (s.layout.size() >= depth && s.layout.size() > 1) s.layout.pop_back();
    // Copied before the pop, since the contents may have dragged the window.
    const Rect moved = s.windows.back().rect;
    s.windows.pop_back();
    record(GuiCommand::Kind::EndWindow, {});
    return moved;
}

}  // namespace platform
