#include "platform/render/texture_2d.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

Texture2D::Texture2D(const int width, const int height, std::string name)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      name_(std::move(name)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Color{0.0f, 0.0f, 0.0f, 0.0f}) {}

std::size_t Texture2D::index(const int x, const int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("Texture2D: pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the texture");
    }
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

const Color& Texture2D::GetPixel(const int x, const int y) const {
    return pixels_[index(x, y)];
}

void Texture2D::SetPixel(const int x, const int y, const Color& colour) {
    pixels_[index(x, y)] = colour;
}

}  // namespace platform
