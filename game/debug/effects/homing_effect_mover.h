#pragma once
// Flies a projectile-like effect placed under a timed effect: from its launch toward the effect's
// target (or along its direction), wavering on a random oscillation, at the pace of a speed curve,
// testing the way ahead with a ray; on arrival or impact it spawns the impact effect, fires the
// effect's trigger with the hit and tells the hit object's ImpactReceiver.
#include <optional>

#include "platform/anim/animation_curve.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"
#include "platform/render/raycast_hit.h"

class TimedEffectScript;

namespace platform {
class Transform;
}

class HomingEffectMover : public platform::Behaviour {
public:
    static constexpr int kWaverNone = 0;
    static constexpr int kWaverXY = 1;
    static constexpr int kWaverXZ = 2;
    static constexpr int kWaverYZ = 3;
    static constexpr int kWaverXYPlusZ = 4;

    float waverAmplitude = 0.0f;
    float waverFrequency = 0.0f;
    float waverFrequencySpread = 0.0f;
    int waverPlane = kWaverNone;
    platform::Ref<platform::GameObject> impactPrefab;
    platform::Ref<platform::GameObject> midpointObject;
    platform::AnimationCurve speedCurve;
    float curveDuration = 1.0f;
    bool placeMidpoint = false;
    bool lookAtDestination = false;
    bool stickToHit = false;
    // Off: it moves its own parent.
    bool moveController = true;
    bool waverAsLocalOffset = false;
    bool scaleWaverByDistance = false;
    bool triggerOnImpact = true;
    bool restoreParentOnDisable = false;

    bool finished() const { return finished_; }
    bool started() const { return started_; }
    const TimedEffectScript* controller() const { return controller_; }
    const std::optional<platform::RaycastHit>& lastHit() const { return lastHit_; }
    const platform::Vector3& destination() const { return destination_; }
    // The waver's offset at `seconds` after the launch, `distanceScale` the distance factor.
    platform::Vector3 WaverOffset(float seconds, float distanceScale) const;
    float signAt(int index) const { return signs_[index]; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Launch();
    void Impact();

    TimedEffectScript* controller_ = nullptr;
    platform::Transform* head_ = nullptr;
    platform::Ref<platform::GameObject> target_;
    platform::Transform* midpoint_ = nullptr;
    platform::Ref<platform::GameObject> parentObject_;
    platform::Vector3 destination_;
    platform::Vector3 start_;
    platform::Vector3 parentSaved_;
    std::optional<platform::RaycastHit> lastHit_;
    platform::Vector3 waver_;
    platform::Vector3 previousWaver_;
    float waverSpeed_ = 0.0f;
    double launchTime_ = 0.0;
    float angularFrequency_ = 0.0f;
    float amplitudeX_ = 0.0f;
    float amplitudeY_ = 0.0f;
    float signs_[3] = {1.0f, 1.0f, 1.0f};
    platform::Vector3 targetOffset_;
    bool finished_ = false;
    bool started_ = false;
    bool firstUpdateDone_ = false;
};
