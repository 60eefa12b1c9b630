#pragma once
// Blits between CPU images: a plain stretch, and a four-tap average whose tap offsets are in source
// texels. The material names the pass; every blit is recorded for tests.
#include <array>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"

namespace platform {

class Graphics {
public:
    struct BlitRecord {
        int sourceWidth = 0;
        int sourceHeight = 0;
        int destinationWidth = 0;
        int destinationHeight = 0;
        const Material* material = nullptr;
        std::vector<Vector2> offsets;  // empty for a plain blit
    };

    // Stretches the source over the destination (bilinear).
    static void Blit(const RenderTexture& source, RenderTexture& destination);
    // Each destination pixel is the mean of four bilinear samples around its source position.
    static void BlitMultiTap(const RenderTexture& source, RenderTexture& destination, const Material* material,
                             const std::array<Vector2, 4>& offsets);

    static const std::vector<BlitRecord>& Recorded();
    static void ClearRecorded();
};

}  // namespace platform
