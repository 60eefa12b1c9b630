/*
 * Estimates text sizes from character counts alone, without consulting a font. CalcHeight splits
 * the text at newlines and divides each part by the characters that fit the width.
 */
#include "platform/ui/gui_style.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Characters of a UTF-8 text (its lead bytes).
int characterCount(std::string_view text) {
    // UTF-8 continuation bytes look like 10xxxxxx, so the mask skips them and a two-byte letter
    // counts once.
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

float GUIStyle::lineHeight() const {
    return std::ceil(static_cast<float>(fontSize) * 1.25f);
}

float GUIStyle::characterWidth() const {
    return static_cast<float>(fontSize) * 0.5f;
}

float GUIStyle::CalcWidth(std::string_view text) const {
    return static_cast<float>(characterCount(text)) * characterWidth() +
           static_cast<float>(padding.horizontal());
}

float GUIStyle::CalcHeight(std::string_view text, float width) const {
    if (fixedHeight > 0.0f) return fixedHeight;
    int lines = 0;
    size_t at = 0;
    const float room = std::max(width - static_cast<float>(padding.horizontal()), characterWidth());
    const int perLine = std::max(1, static_cast<int>(room / characterWidth()));
    // Tested at the end so that empty text still takes one line; a trailing newline adds another.
    do {
        const size_t end = std::min(text.find('\n', at), text.size());
        const int count = characterCount(text.substr(at, end - at));
        // Rounds up: 10 characters at 4 per line give (10 + 3) / 4 = 3 lines, and an empty line
        // counts as 1.
        lines += wordWrap ? std::max(1, (count + perLine - 1) / perLine) : 1;
        at = end + 1;
    } while (at <= text.size());
    return static_cast<float>(lines) * lineHeight() + static_cast<float>(padding.vertical());
}

}  // namespace platform
