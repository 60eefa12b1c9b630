#pragma once
// Writes a CPU image as an 8-bit RGBA PNG file (channels clamped to 0-1), for captures a developer
// looks at. The file is written whole or not at all.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/math/color.h"
#include "platform/render/render_texture.h"

namespace platform {

class PngWriter {
public:
    // False, with the reason in `error`, when the image is empty or the file cannot be written.
    // The PNG bytes of a width x height image whose pixel (x, row) the callback gives, row 0 at the
    // top; empty for an empty image or a compression failure.
    static std::string Encode(int width, int height, const std::function<Color(int x, int row)>& pixel);
    static bool Write(const RenderTexture& image, const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace platform
