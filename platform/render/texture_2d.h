#pragma once
// A texture whose pixels are kept readable on the CPU (RGBA, row 0 at the bottom), for code that
// samples sprites, such as hit tests on opaque pixels.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/render/texture.h"

namespace platform {

enum class TextureFormat { RGB24 = 3, ARGB32 = 5, RGBA32 = 4 };

class Texture2D final : public Object, public Texture {
public:
    // A width or height below 0 counts as 0 (an empty texture); the pixels start transparent black.
    Texture2D(int width, int height, std::string name = {});
    Texture2D(int width, int height, TextureFormat format, bool mipChain);

    int width() const override { return width_; }
    int height() const override { return height_; }
    TextureFormat format() const { return format_; }
    const std::string& name() const { return name_; }
    // std::out_of_range outside the texture.
    const Color& GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& colour);

    // Copies the region of the active render texture (the frame buffer without one; `source` in
    // pixels from the bottom-left) to (destX, destY) of this texture; the part outside either image is
    // left out. False, with nothing copied, when there is nothing to read from.
    bool ReadPixels(const Rect& source, int destX, int destY);
    void Apply() {}
    // The pixels as a PNG file's bytes (top row first); empty for an empty texture. A texture without
    // alpha (RGB24) is written opaque.
    std::string EncodeToPNG() const;

private:
    std::size_t index(int x, int y) const;

    int width_;
    int height_;
    std::string name_;
    TextureFormat format_ = TextureFormat::RGBA32;
    std::vector<Color> pixels_;
};

}  // namespace platform
