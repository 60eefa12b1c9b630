#pragma once
// Styles of the immediate-mode GUI: font size, padding, fixed size, and the height a text takes.
// Text metrics are a fixed model (each character half the font size wide, lines 1.25 font sizes
// high), so layouts are the same on every machine.
#include <string_view>

#include "platform/ui/rect_offset.h"

namespace platform {

struct GUIStyle {
    int fontSize = 13;
    RectOffset padding;
    float fixedWidth = 0.0f;   // 0: sized by the layout
    float fixedHeight = 0.0f;  // 0: the text's height
    bool wordWrap = true;

    float lineHeight() const;
    float characterWidth() const;
    // The height the text takes at that width, padding included (wrapped when wordWrap is set).
    float CalcHeight(std::string_view text, float width) const;
    // The width the text takes on one line, padding included.
    float CalcWidth(std::string_view text) const;
};

struct GUISkin {
    GUIStyle label{13, {2, 2, 2, 2}};
    GUIStyle button{13, {6, 6, 3, 3}, 0.0f, 0.0f, false};
    GUIStyle toggle{13, {15, 0, 3, 3}, 0.0f, 0.0f, false};
    GUIStyle horizontalSlider{13, {0, 0, 3, 3}, 0.0f, 12.0f, false};
};

}  // namespace platform
