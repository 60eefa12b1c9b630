#pragma once

// Draws the UI into a CPU image, for captures: every active canvas in draw order (the order the event
// system hits them in, reversed) over a black screen. A graphic fills its rectangle (the bounds of its
// corners in screen pixels) with its colour times its canvas groups' alpha, alpha blended; a filled
// image fills that fraction of its width from the left; a text draws its box: a one-pixel outline of
// its rectangle. Sprites have no art, so an image is its colour. A rect mask above a graphic clips it
// to the mask's rectangle. Rectangles that are empty, inverted, huge or not finite are clipped to the
// image or skipped, never trusted.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/render_texture.h"

namespace platform {

class UiRasterizer {
public:
    // A new image of the screen's size with the UI drawn on it.
    static std::unique_ptr<RenderTexture> Capture();
    // Draws over what the image holds, the screen mapped to its pixels one to one.
    static void Draw(RenderTexture& image);
    // Capture, written as a PNG (PngWriter); false with the reason in `error` when it cannot be.
    static bool CapturePng(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace platform
