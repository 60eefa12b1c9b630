#pragma once
// Blits between CPU images: a plain stretch, and a four-tap average whose tap offsets are in source
// texels. The material names the pass; every blit is recorded for tests.
#include <array>
#include <vector>

#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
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

    // Draws a mesh at once with the pass set last (GL::SetPass) into the active render texture, or the
    // frame buffer without one. The meshes here are full-screen clip-space shapes: the material's main
    // render texture is stretched over the whole target (nothing happens without one or without a
    // target).
    static void DrawMeshNow(const Mesh& mesh, const Vector3& position, const Quaternion& rotation,
                            const Material& material);
    static int DrawMeshCount();

    // A mesh queued for the cameras' next render. Only the last one is kept, and a count, so that a
    // per-frame caller costs no allocation.
    struct DrawMeshRecord {
        const Mesh* mesh = nullptr;
        Matrix4x4 matrix;
        const Material* material = nullptr;
        int layer = 0;
        int submesh = 0;
        bool hasPropertyBlock = false;
        bool castShadows = false;
        bool receiveShadows = false;
        bool useLightProbes = true;
    };
    static void DrawMesh(const Mesh& mesh, const Matrix4x4& matrix, const Material* material, int layer,
                         int submesh = 0, bool castShadows = false, bool receiveShadows = false,
                         bool useLightProbes = true);
    static int DrawMeshQueuedCount();
    static const DrawMeshRecord& LastDrawMesh();

    // The screen's pixels, row 0 at the top: cameras without a target render here and captures read
    // from here. Off unless switched on (tests, tools that write captures), so frames cost nothing.
    static void SetFrameBufferEnabled(bool enabled);
    static bool FrameBufferEnabled();
    // The frame buffer at the screen's size; null while it is off.
    static RenderTexture* FrameBufferTarget();

    static const std::vector<BlitRecord>& Recorded();
    // Clears the blits and the queued meshes.
    static void ClearRecorded();
};

}  // namespace platform
