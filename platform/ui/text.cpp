/*
 * Holds a UI text's string and font size, reporting a layout change only when a setter brings a
 * new value, and measures width by counting code points.
 */
#include "platform/ui/text.h"

#include "platform/core/transform.h"
#include "platform/core/utf_text.h"

namespace platform {

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Transform::NoteLayoutChange();
}

void Text::setFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    Transform::NoteLayoutChange();
}

float Text::preferredWidth() const {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text_.size(); ++characters) {
        const std::size_t length = Utf8SequenceLength(text_, at);
        // A zero length marks an invalid byte; stepping over it as one character keeps the loop
        // moving. Five characters at size 14 measure 5 * 14 * 0.5 = 35.
        at += length != 0 ? length : 1;
    }
    return static_cast<float>(characters) * static_cast<float>(fontSize_) * 0.5f;
}

}  // namespace platform
