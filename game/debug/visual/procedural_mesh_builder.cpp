/*
 * Builds a flat ribbon mesh from a list of points and scrolls its texture. Changing the points
 * rebuilds the mesh at once, while Update serves requested rebuilds and moves the offset each
 * frame. The renderer's material is fetched on first use and cached until the renderer is
 * replaced.
 */
#include "game/debug/visual/procedural_mesh_builder.h"

#include <cmath>
#include <utility>

#include "game/debug/visual/visual_names.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"

namespace {

// Below this a scroll switch or speed counts as off.
constexpr float kScrollEpsilon = 0.0001f;

// One axis of the offset: moves by `step` and wraps at the end it moves towards.
float ScrollAxis(float value, float step, bool falling) {
    // Wrapping lands exactly on the other end and drops the overshoot: 0.98 + 0.05 gives 0, and
    // falling from 0.02 by 0.05 gives 1.
    value += step;
    if (falling) {
        if (value < 0.0f) value = 1.0f;
    } else if (value > 1.0f) {
        value = 0.0f;
    }
    return value;
}

}  // namespace

void ProceduralMeshBuilder::Awake() {
    meshRenderer_ = GetComponent<platform::Renderer>();
    meshFilter_ = GetComponent<platform::MeshFilter>();
}

void ProceduralMeshBuilder::set_Renderer(const platform::Ref<platform::Renderer>& renderer) {
    meshRenderer_ = renderer;
    // Dropping the cached material makes the next Material() call take the new renderer's.
    material_ = nullptr;
}

void ProceduralMeshBuilder::AddPoint(const platform::Vector3& position, const platform::Vector3& direction) {
    points_.push_back(RibbonPoint{direction, position});
    // Each added point rebuilds the whole mesh; SetPoints takes many for a single build.
    Build();
}

void ProceduralMeshBuilder::SetPoints(std::vector<RibbonPoint> points) {
    points_ = std::move(points);
    Build();
}

platform::Ref<platform::Material> ProceduralMeshBuilder::Material() {
    if (!material_ && meshRenderer_) material_ = meshRenderer_->material();
    return material_;
}

void ProceduralMeshBuilder::Build() {
    const std::size_t count = points_.size();
    // A segment needs two points. With fewer, the mesh already shown stays in place.
    if (count < 2) return;
    // Covers a build that runs before Awake has found the filter.
    if (!meshFilter_) meshFilter_ = GetComponent<platform::MeshFilter>();
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->vertices.reserve(count * 2);
    const platform::Vector3 up{0.0f, 1.0f, 0.0f};
    for (const RibbonPoint& point : points_) {
        // The offset is horizontal, at right angles to the direction. With direction (0, 0, 1) and
        // width 2, side is (-1, 0, 0), so the pair lies one unit either side of the point.
        const platform::Vector3 side =
            platform::Vector3::Cross(point.direction, up).normalized() * (width * 0.5f);
        mesh->vertices.push_back(point.position - side);
        mesh->vertices.push_back(point.position + side);
    }
    mesh->triangles.reserve((count - 1) * 6);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        // Point i owns vertices 2i and 2i + 1. For i = 1, j is 2 and the quad's triangles are 2,
        // 3, 5 and 5, 4, 2.
        const int j = static_cast<int>(2 * i);
        for (const int index : {j, j + 1, j + 3, j + 3, j + 2, j}) mesh->triangles.push_back(index);
    }
    // The first segment shows the whole texture once; later vertices sit at its corner.
    mesh->uv.assign(mesh->vertices.size(), platform::Vector2{});
    // Two points already give four vertices, so indices 1 to 3 exist.
    mesh->uv[1] = {1.0f, 0.0f};
    mesh->uv[2] = {0.0f, 1.0f};
    mesh->uv[3] = {1.0f, 1.0f};
    if (meshFilter_) meshFilter_->setSharedMesh(std::move(mesh));
}

void ProceduralMeshBuilder::Update() {
    if (rebuildRequested) {
        Build();
        rebuildRequested = false;
    }
    const platform::Ref<platform::Material> material = Material();
    if (!material || std::abs(scrollSpeed) < kScrollEpsilon) return;
    platform::Vector2 offset = material->GetTextureOffset(visual_names::kRibbonTexture);
    const bool fallingX = scrollX < 0.0f || scrollSpeed < 0.0f;
    const bool fallingY = scrollY < 0.0f || scrollSpeed < 0.0f;
    // Unscaled time keeps the texture moving while the game's time scale is zero.
    const float step = scrollSpeed * platform::Time::unscaledDeltaTime();
    // scrollX and scrollY switch their axes on; their size does not alter the step, which comes
    // from scrollSpeed alone.
    if (std::abs(scrollX) >= kScrollEpsilon) offset.x = ScrollAxis(offset.x, step, fallingX);
    if (std::abs(scrollY) >= kScrollEpsilon) offset.y = ScrollAxis(offset.y, step, fallingY);
    material->SetTextureOffset(visual_names::kRibbonTexture, offset);
}
