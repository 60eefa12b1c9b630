/*
 * Converts between UTF-8 and UTF-16, and validates, measures and repairs UTF-8 text. The functions
 * that read UTF-8 strictly step through it with one shared decoder, which advances the index
 * itself, and they stop at the first malformed sequence. Repair takes another path: it asks
 * Utf8SequenceLength how far each sequence or damaged stretch reaches and copies good bytes
 * without decoding them. Nothing is kept between calls.
 */
#include "platform/core/utf_text.h"

#include <cstdint>

namespace platform {

namespace {

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Decodes one code point at `i` and moves past it; false on a malformed sequence.
bool DecodeUtf8(std::string_view text, std::size_t& i, char32_t& out) {
    // The caller must ensure i < text.size(). On failure both i and out keep their old values.
    const auto lead = static_cast<std::uint8_t>(text[i]);
    int extra = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        out = lead;
        ++i;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
        // The smallest value that needs this many bytes; anything lower is overlong. C0 AF decodes
        // to 0x2F, below 0x80, so the final check refuses it.
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        return false;
    }
    // A sequence takes extra + 1 bytes, so a remainder equal to extra is already too short. This
    // keeps the loop below inside the text.
    if (text.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<std::uint8_t>(text[i + k]);
        if ((next & 0xC0) != 0x80) return false;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || IsSurrogate(c)) return false;
    i += extra + 1;
    out = c;
    return true;
}

// Does no checking of its own: the caller must have joined surrogate pairs first, or each half
// would be written as three bytes.
void EncodeUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::optional<std::u16string> Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input: one to three bytes become one unit, four bytes become two.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        if (!DecodeUtf8(text, i, c)) return std::nullopt;
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            // U+1F600 leaves 0xF600; its top ten bits give 0xD83D and its low ten 0xDE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        }
    }
    return out;
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return std::nullopt;
            // The increment consumes the low half, so the loop's own step moves past the pair.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (IsSurrogate(c)) {
            return std::nullopt;
        }
        EncodeUtf8(c, out);
    }
    return out;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        if (!DecodeUtf8(text, i, c)) return text.size();
        units += c > 0xFFFF ? 2 : 1;
    }
    return units;
}

std::size_t Utf8SequenceLength(std::string_view s, std::size_t i, std::size_t* invalidLength) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    std::size_t ignored = 0;
    std::size_t& bad = invalidLength ? *invalidLength : ignored;
    // Starting at 1 means a caller that skips this many bytes always makes progress.
    bad = 1;
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // Bounds for the second byte only. E0 and F0 raise the low end to exclude overlong forms, ED
    // lowers the high end to exclude surrogates, and F4 lowers it to stay within U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= s.size()) return 0;
        const unsigned char c = byte(i + k);
        const unsigned char lo = k == 1 ? low : 0x80;
        const unsigned char hi = k == 1 ? high : 0xBF;
        if (c < lo || c > hi) return 0;
        // Counts the bytes accepted so far. In E2 82 41 the 82 fits and the 41 does not, so the
        // invalid part is 2 long and the 41 is read again as a letter.
        bad = k + 1;
    }
    return length;
}


std::string ReplaceInvalidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t bad = 1;
        if (const std::size_t length = Utf8SequenceLength(bytes, i, &bad)) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            // The replacement takes three bytes even for a single bad one, so the result can
            // outgrow its reservation.
            out += "\xEF\xBF\xBD";
            i += bad;
        }
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        if (!DecodeUtf8(text, i, c)) return false;
    }
    return true;
}

}  // namespace platform
