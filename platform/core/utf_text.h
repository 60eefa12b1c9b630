#pragma once
// Conversions between UTF-8 and UTF-16. Malformed input (a bad or overlong UTF-8 sequence, an encoded
// surrogate, an unpaired UTF-16 surrogate) converts to nothing rather than to replacement characters, so
// a caller can tell damaged text from text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::u16string> Utf8ToUtf16(std::string_view text);
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);
bool IsValidUtf8(std::string_view text);
// The bytes as UTF-8 text with each maximal invalid subsequence (a bad byte, or the valid start of a
// sequence that is cut or broken) replaced by one U+FFFD, as the common decoders replace them.
std::string ReplaceInvalidUtf8(std::string_view bytes);
// The length of the well-formed sequence at text[i], 0 when it is malformed; then, when asked, the
// length of its maximal invalid part (at least 1).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i, std::size_t* invalidLength = nullptr);
// The text's length in UTF-16 units, which is what limits on names and values count; its length in
// bytes when it is not UTF-8.
std::size_t Utf16Length(std::string_view text);

}  // namespace platform
