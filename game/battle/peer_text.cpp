/*
 * Prepares a peer's bytes in a fixed order: decode, strip markup, then blank control characters
 * while counting up to the limit, so removed tags use up none of the allowed characters.
 */
#include "game/battle/peer_text.h"

#include "platform/core/utf_text.h"

std::string PeerText::Decode(std::string_view bytes) {
    return platform::ReplaceInvalidUtf8(bytes);
}

namespace {

// Rich-text tags out (a '<' up to the next '>'), and every bracket left over with them.
std::string withoutMarkup(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            // A tag counts only if '>' comes before another '<'. "a<b>c" gives "ac", while
            // "a<b<c>d" gives "abd": the first bracket is dropped alone and its letter stays.
            const std::size_t close = text.find_first_of("<>", i + 1);
            if (close != std::string_view::npos && text[close] == '>') i = close;
        } else if (text[i] != '>') {
            clean += text[i];
        }
    }
    return clean;
}

}  // namespace

std::string PeerText::ForDisplay(std::string_view bytes, std::size_t maxCharacters) {
    const std::string text = withoutMarkup(Decode(bytes));
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size() && characters < maxCharacters; ++characters) {
        std::size_t length = platform::Utf8SequenceLength(text, i);
        // Taken as a single byte so that the loop always moves on.
        if (length == 0) length = 1;
        const std::string_view character(text.data() + i, length);
        const unsigned char first = static_cast<unsigned char>(text[i]);
        // C0 controls, DEL and the C1 controls (U+0080-U+009F, encoded C2 80-C2 9F).
        const bool control = (length == 1 && (first < 0x20 || first == 0x7f)) ||
                             (length == 2 && first == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0);
        if (control) {
            shown += ' ';
        } else {
            shown += character;
        }
        i += length;
    }
    return shown;
}
