/*
 * Flies an effect from its start towards a fixed destination or a moving target, adding a sideways
 * waver to the straight path. Launch resets the flight and draws its random values; Update then
 * moves head_, the transform that travels, until it arrives or a ray meets a collider. Both
 * endings go through Impact, which sets finished_ and so halts movement until the next enable.
 * Speed, radius, target and direction come from the timed effect found above this object.
 */
#include "game/debug/effects/homing_effect_mover.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/battle_fx/impact_overlay_effect.h"
#include "game/battle_fx/timed_effect_event_args.h"
#include "game/battle_fx/timed_effect_script.h"
#include "game/debug/effects/impact_receiver.h"
#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/ray.h"
#include "platform/render/collider.h"
#include "platform/render/physics.h"

namespace {

constexpr const char* kNoController = "HomingEffectMover: no timed effect above this object";
constexpr const char* kNoTarget = "HomingEffectMover: the effect has no target";
constexpr float kMinSpread = 0.001f;

float Distance(const platform::Vector3& a, const platform::Vector3& b) { return (a - b).magnitude(); }

platform::Vector3 MoveTowards(const platform::Vector3& from, const platform::Vector3& to, float maxStep) {
    const platform::Vector3 delta = to - from;
    const float length = delta.magnitude();
    // Landing exactly on the goal prevents overshoot, and the zero test avoids dividing by a zero
    // length.
    if (length <= maxStep || length == 0.0f) return to;
    return from + delta / length * maxStep;
}

float RandomSign() { return platform::Random::Range(0, 2) == 1 ? 1.0f : -1.0f; }

// Null when nothing was hit, which is how Impact tells a collision from a plain arrival.
platform::Transform* HitTransform(const std::optional<platform::RaycastHit>& hit) {
    if (!hit || !hit->collider) return nullptr;
    return &hit->collider->gameObject().transform();
}

}  // namespace

// The search begins at the parent, so an effect script on this object itself is not used. Without
// one, started_ stays false and no flight is ever launched.
void HomingEffectMover::Start() {
    if (const platform::Transform* const parent = transform().parent())
        controller_ = parent->gameObject().GetComponentInParent<TimedEffectScript>(true).get();
    if (controller_ == nullptr) {
        platform::Debug::Log(kNoController);
        return;
    }
    if (!moveController && transform().parent() != nullptr) {
        parentObject_ = &transform().parent()->gameObject();
        // Saved before Launch, while the parent is still at its starting place, for OnDisable to
        // restore.
        parentSaved_ = transform().parent()->position();
    }
    if (midpointObject) midpoint_ = &midpointObject->transform();
    Launch();
    started_ = true;
}

void HomingEffectMover::OnEnable() {
    // An enable before Start has no controller yet, and Launch dereferences it.
    if (started_) Launch();
}

void HomingEffectMover::OnDisable() {
    if (restoreParentOnDisable && started_ && !moveController && parentObject_)
        parentObject_->transform().setPosition(parentSaved_);
}

void HomingEffectMover::Launch() {
    lastHit_.reset();
    finished_ = false;
    firstUpdateDone_ = false;
    waver_ = previousWaver_ = platform::Vector3::zero();
    waverSpeed_ = angularFrequency_ = amplitudeX_ = amplitudeY_ = 0.0f;

    head_ = moveController ? &controller_->transform() : transform().parent();
    if (head_ == nullptr) head_ = &transform();
    start_ = head_->position();
    target_ = controller_->target;
    if (!target_ && !controller_->straightLine) platform::Debug::Log(kNoTarget);

    targetOffset_ = platform::Vector3::zero();
    if (controller_->spreadRadius > kMinSpread) {
        // The square root spreads points evenly over the disc: with a spread of 2, a draw of 0.25
        // gives radius 1, so a quarter of the points fall in the inner quarter of the area.
        const float radius = std::sqrt(platform::Random::value()) * controller_->spreadRadius;
        const float angle = platform::Random::value() * 2.0f * std::numbers::pi_v<float>;
        targetOffset_ = {std::cos(angle) * radius, 0.0f, std::sin(angle) * radius};
    }

    if (controller_->straightLine) {
        destination_ = start_ + controller_->direction * controller_->travelDistance;
    } else if (target_) {
        const platform::Vector3 aim = target_->transform().position() + targetOffset_;
        const platform::Vector3 way = (aim - start_).normalized();
        // The destination lies travelDistance along the line, not at the target: a target 6 away
        // with a distance of 20 is flown through unless something is hit.
        destination_ = start_ + way * controller_->travelDistance;
        // This early hit only gives the waver scaling a point to measure to; Update replaces or
        // clears it before an impact.
        if (const platform::Ref<platform::Collider> collider = target_->GetComponent<platform::Collider>())
            lastHit_ = collider->Raycast(platform::Ray(start_, way), controller_->travelDistance);
    } else {
        destination_ = start_;
    }

    if (lookAtDestination) {
        if (controller_->straightLine)
            head_->LookAt(destination_);
        else if (target_)
            head_->LookAt(target_->transform());
    }

    using platform::Random;
    // The 1 is subtracted after the product: frequency 2 and spread 0.5 give about -0.998 to
    // 0.002.
    waverSpeed_ = waverFrequency * Random::Range(1.0f, waverFrequencySpread * 1000.0f + 1.0f) / 1000.0f - 1.0f;
    launchTime_ = platform::Time::time();
    // An amplitude of 2 draws from 0.001 to 2, so flights differ in how widely they swing.
    amplitudeX_ = Random::Range(waverAmplitude / 20.0f, waverAmplitude * 100.0f) / 100.0f;
    amplitudeY_ = Random::Range(waverAmplitude / 20.0f, waverAmplitude * 100.0f) / 100.0f;
    angularFrequency_ = Random::Range(waverFrequency / 20.0f, waverFrequency * 100.0f) / 100.0f;
    for (float& sign : signs_) sign = RandomSign();
}

// Both parts are zero at t = 0, so the path starts on the line. The extra phase in b drifts with
// time, in the direction of signs_[0], which keeps the two axes from swinging in step.
platform::Vector3 HomingEffectMover::WaverOffset(float t, float distanceScale) const {
    const float angle = t * angularFrequency_;
    float a = signs_[1] * std::sin(angle) * amplitudeX_;
    float b = signs_[2] *
              std::sin(std::sin(t * waverSpeed_) + angle + t * signs_[0] * std::numbers::pi_v<float> * 0.5f) *
              amplitudeY_;
    a *= distanceScale;
    b *= distanceScale;
    switch (waverPlane) {
        case kWaverXY: return {a, b, 0.0f};
        case kWaverXZ: return {a, 0.0f, b};
        case kWaverYZ: return {0.0f, a, b};
        case kWaverXYPlusZ: return {a, b, (a + b) * 0.5f * signs_[0]};
        default: return platform::Vector3::zero();
    }
}

void HomingEffectMover::Update() {
    if (controller_ == nullptr) return;
    // The first Update after a launch only sets the flag, so movement begins one frame later.
    if (!firstUpdateDone_) {
        firstUpdateDone_ = true;
        return;
    }
    if (finished_ || (!controller_->straightLine && !target_)) return;

    const bool chase = controller_->followTarget && !controller_->straightLine;
    // A chase aims at the target's current position; the random spread shapes only the fixed
    // destination.
    platform::Vector3 goal = chase ? target_->transform().position() : destination_;
    const float dt = platform::Time::deltaTime();
    const float distance = Distance(head_->position(), goal);
    const float step = std::min(distance, controller_->speed * dt);

    // Once an impact has finished the flight, the rest of the update would fire it a second time.
    if (controller_->arrivalRadius >= distance) {
        // Arriving is not a collision, so any earlier hit is dropped: Impact then spawns no prefab
        // and informs no receiver, but can still trigger the controller.
        lastHit_.reset();
        Impact();
        if (finished_) return;
    }
    const platform::Vector3 direction = (goal - head_->position()).normalized();
    platform::RaycastHit hit;
    // Looks ahead by this frame's step plus the radius, so a fast effect does not skip a thin
    // collider. Speed 30 at 0.02 s with radius 0.5 checks 1.1 units.
    if (platform::Physics::Raycast(platform::Ray(head_->position(), direction), &hit,
                                   step + controller_->arrivalRadius, controller_->layerMask)) {
        lastHit_ = hit;
        goal = hit.point - direction * controller_->arrivalRadius;
        Impact();
        if (finished_) return;
    }

    if (placeMidpoint && midpoint_ != nullptr) midpoint_->setPosition((start_ + head_->position()) * 0.5f);

    platform::Vector3 delta = platform::Vector3::zero();
    if (waverPlane != kWaverNone) {
        float scale = 1.0f;
        if (scaleWaverByDistance && controller_->travelDistance != 0.0f) {
            const platform::Vector3 towards = lastHit_ ? lastHit_->point : destination_;
            // Shrinks the waver on approach: 4 units left of a travel distance of 10 gives 0.4.
            scale = Distance(head_->position(), towards) / controller_->travelDistance;
        }
        waver_ = WaverOffset(static_cast<float>(platform::Time::time() - launchTime_), scale);
        // The offset is absolute, so only its change is applied; adding the whole offset each
        // frame would pile up.
        delta = waver_ - previousWaver_;
    }

    float pace = 1.0f;
    if (speedCurve.length() > 0 && curveDuration != 0.0f)
        pace = speedCurve.Evaluate(static_cast<float>(platform::Time::time() - launchTime_) / curveDuration);
    const platform::Vector3 next = MoveTowards(head_->position(), goal, pace * controller_->speed * dt);

    if (lookAtDestination && controller_->followTarget) head_->LookAt(next + delta);
    // The controller keeps to the straight path here and only this child swings, so the distance
    // and ray checks are not affected by the waver.
    if (waverAsLocalOffset && moveController) {
        head_->setPosition(next);
        transform().setLocalPosition(transform().localPosition() + delta);
    } else {
        head_->setPosition(next + delta);
    }
    previousWaver_ = waver_;
}

// Handles a missing hit throughout, since arrivals come here with lastHit_ empty.
void HomingEffectMover::Impact() {
    platform::Transform* hitTransform = HitTransform(lastHit_);
    if (impactPrefab && hitTransform != nullptr) {
        const platform::Ref<platform::GameObject> effect = Instantiate(impactPrefab, hitTransform);
        // The effect sits at the hit object's origin; the exact hit goes to the overlay, if the
        // prefab has one.
        effect->transform().setLocalPosition(platform::Vector3::zero());
        if (const platform::Ref<ImpactOverlayEffect> overlay = effect->GetComponent<ImpactOverlayEffect>())
            overlay->AttachToHit(*lastHit_);
    }
    if (stickToHit) head_->SetParent(hitTransform);
    if (!triggerOnImpact) {
        finished_ = true;
        return;
    }
    const TimedEffectEventArgs args(lastHit_);
    // The controller is triggered before the receiver on the hit object, and both get the same
    // arguments.
    controller_->Trigger(args);
    if (hitTransform != nullptr) {
        if (const platform::Ref<ImpactReceiver> receiver = hitTransform->gameObject().GetComponent<ImpactReceiver>())
            receiver->OnHit(args);
    }
    finished_ = true;
}
