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
        Space,
        Window,  // the window's rectangle and title; its contents follow up to EndWindow
        EndWindow,
        Toggle,  // value: 1 on, 0 off
        Slider   // value: the slider's value
    };
    Kind kind = Kind::Label;
    Rect rect;  // in screen pixels from the top left, the group offsets applied
    std::string text;
    Color color;  // the content colour
    int fontSize = 0;
    float value = 0.0f;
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
    // The button with this caption reports a press in the next pass; a toggle of that caption flips.
    static void PressButton(std::string caption);
    // The slider with this caption reports the value in the next pass.
    static void SetSlider(std::string caption, float value);
    // Forgets requests, presses and the recorded pass.
    static void Reset();
};

class GUI {
public:
    static GUISkin& skin();
    static Color color();
    static void setColor(const Color& color);
    // The colour of texts; drawn commands record it. White at the start of a pass.
    static Color contentColor();
    static void setContentColor(const Color& color);

    // Inside a window's contents: a mouse press in this strip (window-relative) drags the window while
    // the left button stays down. The window call returns the moved rectangle.
    static void DragWindow(const Rect& strip);

    static void Label(const Rect& rect, std::string_view text);
    static void Label(const Rect& rect, std::string_view text, const GUIStyle& style);
    static bool Button(const Rect& rect, std::string_view text);
    // Pressed by its caption (PressButton flips it); set by its caption (SetSlider).
    static bool Toggle(const Rect& rect, bool value, std::string_view text);
    static float HorizontalSlider(const Rect& rect, float value, float min, float max,
                                  std::string_view caption = {});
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
    static bool Toggle(bool value, std::string_view text);
    // Not stretched: the toggle is as wide as its text.
    static bool Toggle(bool value, std::string_view text, bool stretchWidth);
    static float HorizontalSlider(float value, float min, float max, std::string_view caption = {});

    // A window at the rectangle, with the contents drawn by the callback (its id as argument); returns
    // the rectangle, moved when GUI::DragWindow dragged it this pass.
    using WindowFunction = std::function<void(int)>;
    static Rect Window(int id, const Rect& rect, const WindowFunction& contents, std::string_view title);
};

}  // namespace platform
