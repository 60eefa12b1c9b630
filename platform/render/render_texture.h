#pragma once
// A render texture as a CPU RGBA image. Temporary textures come from a pool and go back to it; the
// pool is the process's, main thread only.
#include <vector>

#include "platform/math/color.h"
#include "platform/render/texture.h"

namespace platform {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, RGB565 = 4, Default = 7, R8 = 16, RHalf = 15 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

// Row 0 is the image's top row, as the UI rasteriser and the PNG writer lay images out.
class RenderTexture final : public Texture {
public:
    // A width or height below 0 counts as 0 (an empty image).
    RenderTexture(int width, int height, int depthBits = 0,
                  RenderTextureFormat format = RenderTextureFormat::Default);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    RenderTextureFormat format() const { return format_; }
    FilterMode filterMode() const { return filterMode_; }
    void setFilterMode(FilterMode mode) { filterMode_ = mode; }

    // A device can lose a texture's contents (a context loss): it then reads as not created until
    // Create runs again.
    bool Create() {
        created_ = true;
        return true;
    }
    bool IsCreated() const { return created_; }
    void Release() { created_ = false; }
    void MarkLost() { created_ = false; }
    void DiscardContents() {}
    void Fill(const Color& colour);

    // Which formats this device renders to: all unless a test switched one off.
    static bool SupportsFormat(RenderTextureFormat format);
    static void SetFormatSupported(RenderTextureFormat format, bool supported);
    static void ResetFormatSupport();
    // The texture drawing and reading goes to; null for the frame buffer.
    static RenderTexture* active();
    static void setActive(RenderTexture* texture);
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
    RenderTextureFormat format_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    bool created_ = false;
    std::vector<Color> pixels_;
};

}  // namespace platform
