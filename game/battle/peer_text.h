#pragma once
// Texts that come from the other device (its advertised path data, its free text) are shown as text
// only: decoded leniently, without control characters or markup, and cut to a length the rows,
// labels and dialogs hold.
#include <cstddef>
#include <string>
#include <string_view>

class PeerText {
public:
    PeerText() = delete;

    // Characters a peer row shows of the advertised data.
    static constexpr std::size_t kRowLength = 64;
    // Characters the message label shows of a received text.
    static constexpr std::size_t kMessageLength = 120;
    // Characters a dialog shows of a peer's text.
    static constexpr std::size_t kDialogLength = 200;

    // The bytes as UTF-8 with each broken sequence replaced by U+FFFD.
    static std::string Decode(std::string_view bytes);
    // Decoded, rich-text tags and stray '<' '>' removed, every control character (line breaks
    // included) turned into a space, and cut to at most maxCharacters code points.
    static std::string ForDisplay(std::string_view bytes, std::size_t maxCharacters);
};
