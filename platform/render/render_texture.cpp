/*
 * Implements the CPU image and the process-wide state around it: the pool of temporaries, the
 * active texture and the set of switched-off formats. A temporary moves between the pool's used
 * and free lists, which own it throughout; callers hold a plain pointer from GetTemporary until
 * ReleaseTemporary and must not delete it.
 */
#include "platform/render/render_texture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "platform/core/debug.h"

namespace platform {
namespace {

struct Pool {
    std::vector<std::unique_ptr<RenderTexture>> free;
    std::vector<std::unique_ptr<RenderTexture>> used;
};

Pool& pool() {
    static Pool instance;
    return instance;
}

Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Holds the exceptions, so an empty set means every format is supported. It is never freed and so
// stays usable while other statics are destroyed.
std::set<RenderTextureFormat>& unsupported() {
    static auto* formats = new std::set<RenderTextureFormat>;
    return *formats;
}

RenderTexture* activeTexture = nullptr;

}  // namespace

bool RenderTexture::SupportsFormat(RenderTextureFormat format) { return !unsupported().contains(format); }
void RenderTexture::SetFormatSupported(RenderTextureFormat format, bool supported) {
    if (supported)
        unsupported().erase(format);
    else
        unsupported().insert(format);
}
void RenderTexture::ResetFormatSupport() { unsupported().clear(); }
RenderTexture* RenderTexture::active() { return activeTexture; }
void RenderTexture::setActive(RenderTexture* texture) { activeTexture = texture; }

void RenderTexture::Fill(const Color& colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

// Sizes are clamped before the conversion to size_t, where a negative one would turn huge, and
// multiplied as size_t so that the product does not overflow int.
RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), depthBits_(depthBits), format_(format),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color(0, 0, 0, 0)) {}

Color RenderTexture::Sample(float u, float v) const {
    if (width_ == 0 || height_ == 0) return Color(0, 0, 0, 0);
    // Subtracting 0.5 puts whole numbers on pixel centres. With width 4, u = 0.5 gives x = 1.5, an
    // even blend of columns 1 and 2; u = 1 gives 3.5, clamped to 3.
    const float x = std::clamp(u * static_cast<float>(width_) - 0.5f, 0.0f, static_cast<float>(width_ - 1));
    const float y = std::clamp(v * static_cast<float>(height_) - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    // At the last column or row the neighbour is the pixel itself, so no read leaves the image.
    const int x1 = std::min(x0 + 1, width_ - 1);
    const int y1 = std::min(y0 + 1, height_ - 1);
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const Color top = lerp(GetPixel(x0, y0), GetPixel(x1, y0), fx);
    const Color bottom = lerp(GetPixel(x0, y1), GetPixel(x1, y1), fx);
    return lerp(top, bottom, fy);
}

RenderTexture::~RenderTexture() {
    // Keeps active() from returning a destroyed texture.
    if (activeTexture == this) activeTexture = nullptr;
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBits) {
    Pool& p = pool();
    // Sizes are compared as the constructor stores them, so a request for -1 matches a stored 0.
    const auto match = std::find_if(p.free.begin(), p.free.end(), [&](const auto& texture) {
        return texture->width_ == std::max(width, 0) && texture->height_ == std::max(height, 0) &&
               texture->depthBits_ == depthBits;
    });
    std::unique_ptr<RenderTexture> texture;
    if (match != p.free.end()) {
        texture = std::move(*match);
        p.free.erase(match);
        // A reused texture must start transparent black, as a new one does.
        std::fill(texture->pixels_.begin(), texture->pixels_.end(), Color(0, 0, 0, 0));
    } else {
        texture = std::make_unique<RenderTexture>(width, height, depthBits);
    }
    RenderTexture* raw = texture.get();
    p.used.push_back(std::move(texture));
    return raw;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    Pool& p = pool();
    const auto it =
        std::find_if(p.used.begin(), p.used.end(), [texture](const auto& used) { return used.get() == texture; });
    // Null, a texture made outside the pool, or a second release of one still in the free list
    // ends here, with the pool unchanged.
    if (it == p.used.end()) {
        Debug::LogError("RenderTexture::ReleaseTemporary: not a temporary texture in use");
        return;
    }
    p.free.push_back(std::move(*it));
    p.used.erase(it);
}

int RenderTexture::TemporariesInUse() { return static_cast<int>(pool().used.size()); }

}  // namespace platform
