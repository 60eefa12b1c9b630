#include "platform/ui/immediate_gui.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/player_loop_hooks.h"
#include "platform/core/screen.h"

namespace platform {
namespace {

// A layout region: where the next control goes, and whether controls run across (horizontal).
struct LayoutFrame {
    Rect area;
    float cursorX = 0.0f, cursorY = 0.0f;
    float rowHeight = 0.0f;
    bool horizontal = false;
};

struct PassState {
    std::map<int, ImmediateGui::OnGui> requests;
    int nextId = 1;
    std::vector<GuiCommand> recording;
    std::vector<GuiCommand> last;
    std::set<std::string> pressesForNext, pressesNow;
    std::vector<Vector2> groupOffsets{{0.0f, 0.0f}};
    std::vector<LayoutFrame> layout;
    GUISkin skin;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

PassState& pass() {
    static PassState state;
    return state;
}

Vector2 offset() {
    return pass().groupOffsets.back();
}

void record(GuiCommand::Kind kind, const Rect& rect, std::string_view text = {}, int fontSize = 0) {
    const Vector2 o = offset();
    pass().recording.push_back({kind,
                                {rect.x + o.x, rect.y + o.y, rect.width, rect.height},
                                std::string(text),
                                pass().color,
                                fontSize});
}

LayoutFrame& frame() {
    PassState& s = pass();
    if (s.layout.empty()) {
        s.layout.push_back(
            {Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()))});
    }
    return s.layout.back();
}

// The rectangle of the next layout control of that size; the cursor moves past it.
Rect place(float width, float height) {
    LayoutFrame& f = frame();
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

float layoutWidth(const GUIStyle& style, std::string_view text) {
    if (style.fixedWidth > 0.0f) return style.fixedWidth;
    if (frame().horizontal) return style.CalcWidth(text);
    return frame().area.width - frame().cursorX;
}

bool pressed(std::string_view caption) {
    return pass().pressesNow.contains(std::string(caption));
}

const int kPassHook = PlayerLoopHooks::Add(PlayerLoopStage::AfterLateUpdate, [](float) {
    if (!pass().requests.empty()) ImmediateGui::RunPass();
});

}  // namespace

int ImmediateGui::Request(OnGui callback) {
    (void)kPassHook;
    const int id = pass().nextId++;
    pass().requests.emplace(id, std::move(callback));
    return id;
}

void ImmediateGui::Cancel(int id) {
    pass().requests.erase(id);
}

void ImmediateGui::RunPass() {
    PassState& s = pass();
    s.recording.clear();
    s.pressesNow = std::move(s.pressesForNext);
    s.pressesForNext.clear();
    s.color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    const auto requests = s.requests;  // a callback may cancel itself
    for (const auto& [id, callback] : requests) {
        s.groupOffsets = {{0.0f, 0.0f}};
        s.layout.clear();
        callback();
    }
    s.pressesNow.clear();
    s.last = std::move(s.recording);
    s.recording.clear();
}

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

void ImmediateGui::Reset() {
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

void GUI::Label(const Rect& rect, std::string_view text) {
    Label(rect, text, skin().label);
}

void GUI::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
    record(GuiCommand::Kind::Label, rect, text, style.fontSize);
}

bool GUI::Button(const Rect& rect, std::string_view text) {
    record(GuiCommand::Kind::Button, rect, text, skin().button.fontSize);
    return pressed(text);
}

void GUI::BeginGroup(const Rect& rect) {
    record(GuiCommand::Kind::BeginGroup, rect);
    const Vector2 o = offset();
    pass().groupOffsets.push_back({o.x + rect.x, o.y + rect.y});
}

void GUI::EndGroup() {
    if (pass().groupOffsets.size() > 1) pass().groupOffsets.pop_back();
    record(GuiCommand::Kind::EndGroup, {});
}

void GUILayout::BeginArea(const Rect& rect) {
    record(GuiCommand::Kind::BeginArea, rect);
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
    pass().layout.push_back({Rect(view.x - scroll.x, view.y - scroll.y, view.width, view.height)});
    return scroll;
}

void GUILayout::EndScrollView() {
    if (pass().layout.size() > 1) pass().layout.pop_back();
    record(GuiCommand::Kind::EndScrollView, {});
}

void GUILayout::BeginHorizontal() {
    const LayoutFrame& f = frame();
    const Rect row(f.area.x + f.cursorX, f.area.y + f.cursorY, f.area.width - f.cursorX, 0.0f);
    record(GuiCommand::Kind::BeginHorizontal, row);
    pass().layout.push_back({row, 0.0f, 0.0f, 0.0f, true});
}

void GUILayout::EndHorizontal() {
    if (pass().layout.size() > 1) {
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
    const float width = layoutWidth(style, text);
    GUI::Label(place(width, style.CalcHeight(text, width)), text, style);
}

bool GUILayout::Button(std::string_view text) {
    return Button(text, GUI::skin().button);
}

bool GUILayout::Button(std::string_view text, const GUIStyle& style) {
    const float width = layoutWidth(style, text);
    const Rect rect = place(width, style.CalcHeight(text, width));
    record(GuiCommand::Kind::Button, rect, text, style.fontSize);
    return pressed(text);
}

void GUILayout::Space(float pixels) {
    const Rect rect = frame().horizontal ? place(pixels, 0.0f) : place(0.0f, pixels);
    record(GuiCommand::Kind::Space, rect);
}

}  // namespace platform
