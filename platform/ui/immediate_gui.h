#pragma once
// The immediate-mode GUI, recorded: OnGUI callbacks requested here run in a pass after LateUpdate of
// every frame; what a pass drew (labels, buttons, groups, areas, scroll views, colours) is kept as
// a list of commands that tests read, and a test presses a button by its caption for the next pass.
// GUI places controls at rectangles, GUILayout stacks them in areas and horizontal groups.
// Rectangles are pixels from the top left, as the GUI measures them. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/ui/gui_style.h"

namespace platform {

struct GuiCommand {
    enum class Kind {
        Label,
        Button,
        BeginGroup,
        EndGroup,
        BeginArea,
        EndArea,
        BeginScrollView,
        EndScrollView,
        BeginHorizontal,
        EndHorizontal,
        Space
    };
    Kind kind = Kind::Label;
    Rect rect;  // in screen pixels from the top left, the group offsets applied
    std::string text;
    Color color;
    int fontSize = 0;
};

class ImmediateGui {
public:
    using OnGui = std::function<void()>;

    // Runs the callback in every pass until Cancel; returns an id for Cancel.
    static int Request(OnGui callback);
    static void Cancel(int id);
    // One pass now (the player loop runs one after LateUpdate while any callback is requested).
    static void RunPass();
    // What the last pass drew.
    static const std::vector<GuiCommand>& LastPass();
    static std::vector<GuiCommand> LastPass(GuiCommand::Kind kind);
    // The button with this caption reports a press in the next pass.
    static void PressButton(std::string caption);
    // Forgets requests, presses and the recorded pass.
    static void Reset();
};

class GUI {
public:
    static GUISkin& skin();
    static Color color();
    static void setColor(const Color& color);

    static void Label(const Rect& rect, std::string_view text);
    static void Label(const Rect& rect, std::string_view text, const GUIStyle& style);
    static bool Button(const Rect& rect, std::string_view text);
    static void BeginGroup(const Rect& rect);
    static void EndGroup();
};

class GUILayout {
public:
    static void BeginArea(const Rect& rect);
    static void EndArea();
    static Vector2 BeginScrollView(const Vector2& scroll);
    static void EndScrollView();
    static void BeginHorizontal();
    static void EndHorizontal();
    static void Label(std::string_view text);
    static void Label(std::string_view text, const GUIStyle& style);
    static bool Button(std::string_view text);
    static bool Button(std::string_view text, const GUIStyle& style);
    static void Space(float pixels);
};

}  // namespace platform
