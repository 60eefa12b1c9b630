#pragma once
// The fighters' real-time shadow: a hidden square camera fitted each frame to the visible levels of
// detail of both fighter models (plus the ground patch their shadow falls on), drawing depth with a
// replacement shader on request of the main camera's pre-render; the shadow texture, matrix and
// strength go to every stage renderer that receives shadows. The component's forward axis is the
// light direction.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/bounds.h"
#include "platform/math/matrix4x4.h"
#include "platform/render/camera.h"
#include "platform/render/lod_group.h"
#include "platform/render/material_property_block.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"

namespace platform {
class TypeRegistry;
}

struct PlayerLodRecord {
    std::string name;
    platform::Ref<platform::GameObject> model;
    platform::Ref<platform::LODGroup> lodGroup;
    std::vector<platform::LOD> lods;
    std::vector<std::vector<platform::Ref<platform::Renderer>>> renderersByLevel;
};

class CharacterRenderCamera : public platform::Behaviour {
public:
    static constexpr int kShadowLayerMask = 1 << 10;
    static constexpr int kDepthBits = 16;
    // A light this close to horizontal cannot be fitted: the eye and the footprint divide by its y.
    static constexpr float kMinLightY = 1e-6f;

    platform::Ref<platform::Shader> replacementShader;
    float shadowStrength = 0.5f;
    int textureSize = 512;

    void SetUpShadowCamera();
    void CollectPlayerLods();
    void UpdateShadowProjection();
    void RenderShadowMap();
    void ReleaseShadowCamera();

    platform::Bounds CollectVisibleCasterBounds();
    // Fits the shadow camera's view and projection to the bounds as the view camera sees them; false
    // (nothing changed) for a light that cannot be fitted.
    bool FitOrthographicProjection(const platform::Camera& viewCamera, const platform::Bounds& bounds);
    // Light-space perspective warping: offered, not used by the frame update.
    bool FitWarpedProjection(const platform::Camera& viewCamera, const platform::Bounds& bounds);

    static platform::Matrix4x4 BuildLookAtMatrix(const platform::Vector3& eye, const platform::Vector3& target,
                                                 const platform::Vector3& up);
    static platform::Matrix4x4 BuildOrthographicMatrix(const platform::Vector3& min, const platform::Vector3& max);
    static platform::Matrix4x4 BuildWarpMatrix(float nearPlane, float farPlane);
    static std::array<platform::Vector3, 8> GetBoundsCorners(const platform::Bounds& bounds);
    static platform::Bounds TransformBounds(const platform::Bounds& bounds, const platform::Matrix4x4& matrix);
    static platform::Vector3 OrthogonalUp(const platform::Vector3& viewDirection, const platform::Vector3& lightDirection);

    const platform::Ref<platform::Camera>& shadowCamera() const { return shadowCamera_; }
    platform::RenderTexture* shadowTexture() const { return shadowTexture_.get(); }
    const platform::Matrix4x4& shadowMatrix() const { return shadowMatrix_; }
    const platform::Matrix4x4& gpuShadowMatrix() const { return gpuShadowMatrix_; }
    const std::vector<platform::Ref<platform::Renderer>>& receivers() const { return receivers_; }
    const std::vector<platform::Ref<platform::Renderer>>& visibleCasters() const { return visibleCasters_; }
    const std::optional<PlayerLodRecord>& player(int index) const { return players_[static_cast<std::size_t>(index)]; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;
    void LateUpdate() override { UpdateShadowProjection(); }
    void OnDestroy() override;

private:
    platform::Vector3 lightDirection() const;

    platform::Ref<platform::Camera> shadowCamera_;
    std::unique_ptr<platform::RenderTexture> shadowTexture_;
    platform::Matrix4x4 shadowMatrix_{};
    platform::Matrix4x4 gpuShadowMatrix_{};
    std::vector<platform::Ref<platform::Renderer>> receivers_;
    std::vector<platform::Ref<platform::Renderer>> visibleCasters_;
    std::array<std::optional<PlayerLodRecord>, 2> players_;
    platform::MaterialPropertyBlock block_;
    bool warnedUnfit_ = false;
    bool hooked_ = false;
};
