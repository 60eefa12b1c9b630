#pragma once
// Writes a CPU image as an 8-bit RGBA PNG file (channels clamped to 0-1), for captures a developer
// looks at. The file is written whole or not at all.
#include <filesystem>
#include <string>

#include "platform/render/render_texture.h"

namespace platform {

class PngWriter {
public:
    // False, with the reason in `error`, when the image is empty or the file cannot be written.
    static bool Write(const RenderTexture& image, const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace platform
