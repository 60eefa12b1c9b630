#pragma once
// An effect placed where something hit a surface: for a time it lays an extra material over the hit
// object's renderer, and takes it off again when the effect goes.
#include <string_view>
#include <vector>

#include "game/battle_fx/overlay_effect_target.h"
#include "game/battle_fx/shader_color_fade.h"
#include "game/battle_fx/shader_float_fade.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/render/material.h"
#include "platform/render/raycast_hit.h"
#include "platform/render/renderer.h"

namespace platform {
class GameObject;
}

class ImpactOverlayEffect : public BaseBehaviour {
public:
    static constexpr int kKeepRenderQueue = -1;
    // The overlay shader's matrix that places the hit on the surface.
    static constexpr std::string_view kHitMatrixProperty = "_HitMatrix";

    float lifetime = 5.0f;
    bool persistent = false;
    // While set and enabled, the running timer stays at 0.
    platform::Ref<platform::Behaviour> holdTarget;
    platform::Ref<platform::Material> overlayMaterial;
    bool useHitMatrix = false;
    platform::Vector3 hitScale{1.0f, 1.0f, 1.0f};

    // Lays the overlay over the renderer of the effect's parent.
    void AttachToHit(const platform::RaycastHit& hit);
    // The same for an object without a hit point; nothing without the object.
    void AttachTo(platform::GameObject* object);
    void set_RenderQueue(int queue) { renderQueue_ = queue; }
    // The overlay instance's queue; the default queue before an attach.
    int get_RenderQueue() const;
    const platform::Ref<platform::Renderer>& get_TargetRenderer() const { return targetRenderer_; }
    const platform::Ref<platform::Material>& get_OverlayInstance() const { return overlayInstance_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The hit is null for an object without a hit point.
    void Attach(const platform::RaycastHit* hit);
    void CollectFades();

    std::vector<platform::Ref<ShaderColorFade>> colorFades_;
    std::vector<platform::Ref<ShaderFloatFade>> floatFades_;
    platform::Ref<OverlayEffectTarget> materialUser_;
    platform::Ref<platform::Renderer> targetRenderer_;
    platform::Ref<platform::Material> overlayInstance_;
    int renderQueue_ = kKeepRenderQueue;
    float elapsed_ = 0.0f;
};
