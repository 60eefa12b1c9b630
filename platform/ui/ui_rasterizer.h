#pragma once

// Draws the UI into a CPU image, for captures: every active canvas in draw order (the order the event
// system hits them in, reversed) over a black screen. A graphic fills its rectangle (from its
// bottom-left to its top-right corner in screen pixels; a pixel is in when its centre is) with its
// colour times its canvas groups' alpha, alpha blended; a filled image fills that fraction of its width
// from the left; a text draws its box: a one-pixel outline of its rectangle. Sprites have no art, so an
// image is its colour. A rect mask above a graphic clips it to the mask's rectangle. The image's first
// row is the screen's top, as a PNG shows it. An empty or inverted rectangle draws nothing, a huge one
// is clipped to the image, one that is not finite is skipped.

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
