#pragma once
// Reads a PNG file back through libpng, for tests of captures: the image as 8-bit RGBA rows, top row
// first; none (with libpng's reason) when the file is no PNG it can decode.
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::testing {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4

    const std::uint8_t* at(int x, int row) const {
        return &rgba[(static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)) *
                     4];
    }
};

inline std::optional<PngImage> ReadPng(const std::filesystem::path& path, std::string* error = nullptr) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.string().c_str())) {
        if (error) *error = image.message;
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    PngImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        if (error) *error = image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

}  // namespace platform::testing
