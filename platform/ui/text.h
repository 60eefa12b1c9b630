#pragma once

// A UI text: the string, its colour and font size, and a deterministic metric in place of font
// shaping: a character (a UTF-8 code point; a byte that starts no valid sequence counts as one) is
// half the font size wide and a line 1.2 font sizes high.

#include <string>

#include "platform/ui/graphic.h"

namespace platform {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    // A change is a layout change: the text's preferred size moved.
    void setText(std::string text);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);

    float preferredWidth() const;
    float preferredHeight() const { return static_cast<float>(fontSize_) * 1.2f; }

private:
    std::string text_;
    int fontSize_ = 14;
};

}  // namespace platform
