#pragma once
// A beam from its effect's owner (the nearest ancestor's TimedEffectScript) to the ground below it or to
// what lies toward the owner's target: a two-point line, markers at its ends, and each frame the
// owner's trigger with the beam's hit. Without an owner it logs once and never updates.
#include <optional>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/render/line_renderer.h"
#include "platform/render/raycast_hit.h"

namespace platform {
class TypeRegistry;
}

class TimedEffectScript;

class EffectBeam : public platform::Behaviour {
public:
    static constexpr const char* kFrameProperty = "_FrameIndex";
    static constexpr int kFrameCount = 3;
    static constexpr const char* kNoOwner = "EffectBeam: no effect above the beam, it stays off";
    static constexpr const char* kNoAim = "EffectBeam: the effect has no target and no motion to aim along";

    bool dropToGround = false;
    float markerLift = 0.3f;
    float impactLift = 0.2f;
    platform::Ref<platform::GameObject> impactFacingMarker;
    platform::Ref<platform::GameObject> startMarker;
    platform::Ref<platform::GameObject> impactMarker;
    platform::Ref<platform::GameObject> impactMarkerB;
    platform::Ref<platform::GameObject> impactMarkerA;

    static void RegisterType(platform::TypeRegistry& registry);

    bool get_Started() const { return started_; }
    int get_FrameIndex() const { return frameIndex_; }
    const std::optional<platform::RaycastHit>& get_LastHit() const { return lastHit_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Beam();
    void AimAtTarget();
    float OwnerRadius() const;

    platform::Ref<TimedEffectScript> owner_;
    platform::Ref<platform::Transform> ownerTransform_;
    platform::Ref<platform::Transform> targetTransform_;
    platform::Ref<platform::LineRenderer> line_;
    bool started_ = false;
    int frameIndex_ = 0;
    std::optional<platform::RaycastHit> lastHit_;
};
