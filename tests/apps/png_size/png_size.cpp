// Decodes PNG files with libpng and prints "WIDTH HEIGHT FILE" for each; exit status 1 when one does
// not decode, naming it. The scene demo's capture check reads its images back with it.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

bool decode(const char* path, png_uint_32& width, png_uint_32& height) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), &std::fclose);
    if (!file) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    std::vector<png_byte> row;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    // Every row, so that a damaged stream fails here and not only its header is trusted.
    row.resize(png_get_rowbytes(png, info));
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, row.data(), nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        png_uint_32 width = 0, height = 0;
        if (decode(argv[i], width, height)) {
            std::printf("%u %u %s\n", static_cast<unsigned>(width), static_cast<unsigned>(height), argv[i]);
        } else {
            std::printf("undecodable %s\n", argv[i]);
            status = 1;
        }
    }
    return status;
}
