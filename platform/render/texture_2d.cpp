/*
 * Stores a CPU image as one row-major array of colours, bottom row first, and copies pixels in
 * from a render target or out to PNG. Both copies flip rows, because the render target and the PNG
 * writer count from the top. Single-pixel access goes through index, which does the bounds check.
 */
#include "platform/render/texture_2d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/graphics.h"
#include "platform/render/png_writer.h"
#include "platform/render/render_texture.h"

namespace platform {

// The pixel count uses the clamped members, not the arguments; they are declared before pixels_
// and so are set first. Widening before the multiplication keeps a large product from overflowing
// int.
Texture2D::Texture2D(const int width, const int height, std::string name)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      name_(std::move(name)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Color{0.0f, 0.0f, 0.0f, 0.0f}) {}

// The mip flag is ignored: only the full-size image is stored.
Texture2D::Texture2D(const int width, const int height, const TextureFormat format, bool)
    : Texture2D(width, height) {
    format_ = format;
}

bool Texture2D::ReadPixels(const Rect& source, const int destX, const int destY) {
    const RenderTexture* image = RenderTexture::active() ? RenderTexture::active() : Graphics::FrameBufferTarget();
    if (!image) return false;
    const int x0 = static_cast<int>(std::lround(source.x));
    const int y0 = static_cast<int>(std::lround(source.y));
    const int w = static_cast<int>(std::lround(source.width));
    const int h = static_cast<int>(std::lround(source.height));
    for (int dy = 0; dy < h; ++dy) {
        const int sy = y0 + dy;  // from the bottom
        const int ty = destY + dy;
        // Clipping is per row and per pixel, so a region partly outside still copies its overlap,
        // and one wholly outside copies nothing yet returns true.
        if (sy < 0 || sy >= image->height() || ty < 0 || ty >= height_) continue;
        for (int dx = 0; dx < w; ++dx) {
            const int sx = x0 + dx;
            const int tx = destX + dx;
            if (sx < 0 || sx >= image->width() || tx < 0 || tx >= width_) continue;
            // For an image 100 high, bottom row 0 is read from row 99.
            Color c = image->GetPixel(sx, image->height() - 1 - sy);
            if (format_ == TextureFormat::RGB24) c.a = 1.0f;
            pixels_[index(tx, ty)] = c;
        }
    }
    return true;
}

std::string Texture2D::EncodeToPNG() const {
    return PngWriter::Encode(width_, height_, [this](int x, int row) {
        Color c = pixels_[index(x, height_ - 1 - row)];
        if (format_ == TextureFormat::RGB24) c.a = 1.0f;
        return c;
    });
}

std::size_t Texture2D::index(const int x, const int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("Texture2D: pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the texture");
    }
    // In a texture 4 wide, pixel (1, 2) is element 2 * 4 + 1 = 9.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

const Color& Texture2D::GetPixel(const int x, const int y) const {
    return pixels_[index(x, y)];
}

void Texture2D::SetPixel(const int x, const int y, const Color& colour) {
    pixels_[index(x, y)] = colour;
}

}  // namespace platform
