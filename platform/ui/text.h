#pragma once

// A UI text: the string, its colour and font size, and a deterministic metric in place of font
// shaping: a character (a UTF-8 code point; a byte that starts no valid sequence counts as one) is
// half the font size wide and a line 1.2 font sizes high.

#include <string>

#include "platform/core/transform.h"
#include "platform/core/utf_text.h"
#include "platform/ui/graphic.h"

namespace platform {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    // A change is a layout change: the text's preferred size moved.
    void setText(std::string text) {
        if (text == text_) return;
        text_ = std::move(text);
        Transform::NoteLayoutChange();
    }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) {
        if (size == fontSize_) return;
        fontSize_ = size;
        Transform::NoteLayoutChange();
    }

    float preferredWidth() const {
        std::size_t characters = 0;
        for (std::size_t at = 0; at < text_.size(); ++characters) {
            const std::size_t length = Utf8SequenceLength(text_, at);
            at += length != 0 ? length : 1;
        }
        return static_cast<float>(characters) * static_cast<float>(fontSize_) * 0.5f;
    }
    float preferredHeight() const { return static_cast<float>(fontSize_) * 1.2f; }

private:
    std::string text_;
    int fontSize_ = 14;
};

}  // namespace platform
