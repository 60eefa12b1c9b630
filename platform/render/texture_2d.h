#pragma once
// A texture whose pixels are kept readable on the CPU (RGBA, row 0 at the bottom), for code that
// samples sprites, such as hit tests on opaque pixels.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/math/color.h"

namespace platform {

class Texture2D final : public Object {
public:
    // A width or height below 0 counts as 0 (an empty texture); the pixels start transparent black.
    Texture2D(int width, int height, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // std::out_of_range outside the texture.
    const Color& GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& colour);

private:
    std::size_t index(int x, int y) const;

    int width_;
    int height_;
    std::string name_;
    std::vector<Color> pixels_;
};

}  // namespace platform
