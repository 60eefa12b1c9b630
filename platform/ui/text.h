#pragma once

// A UI text: the string, its colour and font size, and a deterministic metric in place of font
// shaping: a character is half the font size wide and a line 1.2 font sizes high.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/math/color.h"

namespace platform {

class Text : public Behaviour {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }

    float preferredWidth() const { return static_cast<float>(text_.size()) * static_cast<float>(fontSize_) * 0.5f; }
    float preferredHeight() const { return static_cast<float>(fontSize_) * 1.2f; }

private:
    std::string text_;
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    int fontSize_ = 14;
};

}  // namespace platform
