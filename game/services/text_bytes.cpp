/*
 * Converts between text, bytes, Base64 and LZF, with failures reported as TextBytesError. The LZF
 * stream carries no size of its own, so both directions guess an output size, try, and double the
 * buffer until the result fits or a limit is reached. The functions keep no state between calls.
 */
#include "game/services/text_bytes.h"

#include <lzf.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "platform/core/base64.h"

namespace {

// The LZF functions take their lengths as unsigned int, so no buffer size passed to them may
// exceed this.
constexpr std::size_t kMaxLzfBuffer = std::numeric_limits<unsigned int>::max();

}  // namespace

std::vector<std::uint8_t> TextBytes::GetBytes(std::string_view text) {
    std::vector<std::uint8_t> bytes(text.size());
    std::transform(text.begin(), text.end(), bytes.begin(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return static_cast<std::uint8_t>(u > 127 ? '?' : u);
    });
    return bytes;
}

std::string TextBytes::GetString(const std::vector<std::uint8_t>& bytes) {
    std::string text(bytes.size(), '\0');
    std::transform(bytes.begin(), bytes.end(), text.begin(),
                   [](std::uint8_t b) { return static_cast<char>(b > 127 ? '?' : b); });
    return text;
}

std::string TextBytes::ToBase64(const std::vector<std::uint8_t>& bytes) { return platform::Base64::Encode(bytes); }

std::vector<std::uint8_t> TextBytes::FromBase64(std::string_view text) {
    auto bytes = platform::Base64::Decode(text);
    if (!bytes) throw TextBytesError("TextBytes: the text is not Base64");
    // The move is needed because *bytes is not a plain local name; returning it directly would
    // copy the vector.
    return std::move(*bytes);
}

std::vector<std::uint8_t> TextBytes::Compress(const std::vector<std::uint8_t>& input) {
    if (input.size() < 2) throw TextBytesError("TextBytes: compression needs at least two bytes");
    // Keeping the input within half the limit means that the doubled capacity below still fits the
    // library's unsigned int.
    if (input.size() > kMaxLzfBuffer / 2) throw TextBytesError("TextBytes: the input is too large to compress");
    std::size_t capacity = input.size() * 2;
    for (;;) {
        std::vector<std::uint8_t> out(capacity);
        const unsigned int written = lzf_compress(input.data(), static_cast<unsigned int>(input.size()), out.data(),
                                                  static_cast<unsigned int>(out.size()));
        // A result of 0 means that the output did not fit. Data that barely compresses can need
        // more room than its own size, so the buffer grows and the whole input is compressed
        // again.
        if (written > 0) {
            out.resize(written);
            return out;
        }
        if (capacity > kMaxLzfBuffer / 2) throw TextBytesError("TextBytes: the compressed stream does not fit");
        capacity *= 2;
    }
}

std::vector<std::uint8_t> TextBytes::Decompress(const std::vector<std::uint8_t>& input) {
    if (input.empty()) throw TextBytesError("TextBytes: an empty stream is not LZF");
    std::size_t capacity = std::max<std::size_t>(input.size() * 2, 2);
    for (;;) {
        // The last attempt is cut to the cap. An input of 3,000,000 bytes tries 6,000,000 first,
        // then 8,388,608 instead of 12,000,000, and gives up if that is still too small.
        const std::size_t size = std::min(capacity, kMaxDecompressedBytes);
        std::vector<std::uint8_t> out(size);
        // Cleared first so that the check below sees the error of this call and not one left by
        // earlier code.
        errno = 0;
        const unsigned int written = lzf_decompress(input.data(), static_cast<unsigned int>(input.size()), out.data(),
                                                    static_cast<unsigned int>(out.size()));
        if (written > 0) {
            out.resize(written);
            return out;
        }
        // E2BIG is the one error that a larger buffer can cure. Any other means that the stream
        // itself is bad, so trying again would be pointless.
        if (errno != E2BIG) throw TextBytesError("TextBytes: the stream is not valid LZF");
        if (size >= kMaxDecompressedBytes)
            throw TextBytesError("TextBytes: the stream expands past " + std::to_string(kMaxDecompressedBytes) + " bytes");
        capacity *= 2;
    }
}
