#include "game/debug/effects/wave_mesh_deformer.h"

#include <cmath>

#include "game/debug/effects/effect_names.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"

namespace {

// The first wave's phase repeats over this span.
constexpr double kFirstWavePeriod = 1.57;
constexpr double kBaseHeight = 0.5;

}  // namespace

void WaveMeshDeformer::Start() {
    const platform::Ref<platform::MeshFilter> filter = GetComponent<platform::MeshFilter>();
    if (!filter) {
        platform::Debug::LogError(effect_names::kNoMeshFilter);
        return;
    }
    mesh_ = filter->mesh();
    // The wave's scale is the object's size on the ground; without a renderer the mesh's own box.
    platform::Vector3 size;
    if (const platform::Ref<platform::Renderer> renderer = GetComponent<platform::Renderer>()) {
        size = renderer->bounds().size();
    } else {
        mesh_->RecalculateBounds();
        size = mesh_->bounds.size();
    }
    size_ = {std::abs(size.x), std::abs(size.y), std::abs(size.z)};
    triangles_ = mesh_->triangles;
    vertices_ = mesh_->vertices;
}

void WaveMeshDeformer::Update() {
    // Without a mesh filter the start found nothing to move.
    if (!waving || !mesh_) return;
    const double t = platform::Time::time();
    const double s = (static_cast<double>(size_.x) + static_cast<double>(size_.z)) / 2.0;
    for (platform::Vector3& v : vertices_) {
        const double x = v.x;
        const double z = v.z;
        const double y =
            amplitude * (std::sin(s * std::fmod(t * firstWaveSpeed + (x + z) * 0.5, kFirstWavePeriod)) +
                         std::sin(s * (t * secondWaveSpeed + z))) +
            kBaseHeight;
        v.y = static_cast<float>(y);
    }
    mesh_->vertices = vertices_;
    mesh_->RecalculateNormals();
}
