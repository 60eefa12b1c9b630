#pragma once
// A render texture as a CPU RGBA image. Temporary textures come from a pool and go back to it; the
// pool is the process's, main thread only.
#include <vector>

#include "platform/math/color.h"

namespace platform {

class RenderTexture final {
public:
    // A width or height below 0 counts as 0 (an empty image).
    RenderTexture(int width, int height, int depthBits = 0);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depthBits_; }
    const Color& GetPixel(int x, int y) const { return pixels_[index(x, y)]; }
    void SetPixel(int x, int y, const Color& colour) { pixels_[index(x, y)] = colour; }
    // Bilinear at normalised coordinates (pixel centres at (i + 0.5) / width), edges clamped; black
    // for an empty image.
    Color Sample(float u, float v) const;

    static RenderTexture* GetTemporary(int width, int height, int depthBits = 0);
    static void ReleaseTemporary(RenderTexture* texture);
    // Temporaries handed out and not yet released.
    static int TemporariesInUse();

private:
    int index(int x, int y) const { return y * width_ + x; }

    int width_;
    int height_;
    int depthBits_;
    std::vector<Color> pixels_;
};

}  // namespace platform
