// Packed records downloaded from other players: any text decodes as Base64 and decompresses as LZF,
// or fails with a packing error, within the decompression cap; what decompresses packs back to the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/services/text_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto packed = TextBytes::FromBase64(text);
        const auto plain = TextBytes::Decompress(packed);
        if (plain.size() > TextBytes::kMaxDecompressedBytes) std::abort();
        if (plain.size() >= 2 && TextBytes::Decompress(TextBytes::Compress(plain)) != plain) std::abort();
    } catch (const TextBytesError&) {
    }
    // The raw stream too, without the Base64 layer.
    try {
        (void)TextBytes::Decompress({data, data + size});
    } catch (const TextBytesError&) {
    }
    return 0;
}
