/*
 * Turns pixels into PNG bytes in memory, then saves them. Encode pulls pixels row by row through
 * its callback, compresses them with zlib and wraps the result in chunks; Write feeds it a
 * RenderTexture and passes the bytes to WriteFileAtomically. Encode signals failure by an empty
 * string, which Write turns into a message.
 */
#include "platform/render/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/atomic_file.h"

namespace platform {
namespace {

// PNG stores integers most significant byte first, whatever the machine's own order: 13 becomes 00
// 00 00 0D.
void putU32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The length field counts the data alone while the CRC covers type and data, so `start` is taken
// after the length is written.
void putChunk(std::string& out, std::string_view type, std::string_view data) {
    putU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type);
    out.append(data);
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    putU32(out, static_cast<std::uint32_t>(crc32(0L, bytes, static_cast<uInt>(out.size() - start))));
}

// Clamping before scaling keeps the cast from wrapping; 0.5 gives 127.5, which rounds to 128.
unsigned char channel(float value) {
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

void fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

}  // namespace

std::string PngWriter::Encode(int width, int height, const std::function<Color(int x, int row)>& pixel) {
    if (width <= 0 || height <= 0) return {};
    // Each row: filter byte 0 (none), then RGBA.
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 4 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const Color c = pixel(x, y);
            raw.insert(raw.end(), {channel(c.r), channel(c.g), channel(c.b), channel(c.a)});
        }
    }
    // compressBound gives the worst case; compress then overwrites packedSize with the real
    // length, to which the buffer is cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), static_cast<uLong>(raw.size())) !=
        Z_OK)
        return {};
    packed.resize(packedSize);

    std::string header;
    putU32(header, static_cast<std::uint32_t>(width));
    putU32(header, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, the first of which would otherwise end the string.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter set, no interlace

    std::string file("\x89PNG\r\n\x1a\n", 8);
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", packed);
    putChunk(file, "IEND", {});
    return file;
}

bool PngWriter::Write(const RenderTexture& image, const std::filesystem::path& path, std::string* error) {
    // Checked first, so that an empty result from Encode can only mean failed compression.
    if (image.width() == 0 || image.height() == 0) {
        fail(error, "PngWriter: the image is empty");
        return false;
    }
    const std::string file =
        Encode(image.width(), image.height(), [&image](int x, int y) { return image.GetPixel(x, y); });
    if (file.empty()) {
        fail(error, "PngWriter: compression failed");
        return false;
    }
    return WriteFileAtomically(path, file, error);
}

}  // namespace platform
