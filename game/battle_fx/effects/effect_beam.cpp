/*
 * Draws the beam once per pass: Start finds the owner and the line and runs the first pass, and
 * Update repeats it once started_ is set. A pass moves the line's first point to the owner, then
 * finds the far end with a ray straight down or through AimAtTarget. The hit is kept in lastHit_,
 * which the end of the pass hands to the owner's trigger and to an impact overlay on the struck
 * object, so the ray has to come first.
 */
#include "game/battle_fx/effects/effect_beam.h"

#include "game/battle_fx/impact_overlay_effect.h"
#include "game/battle_fx/timed_effect_event_args.h"
#include "game/battle_fx/timed_effect_script.h"
#include "game/framework/debug_log.h"
#include "platform/core/type_registry.h"
#include "platform/math/ray.h"
#include "platform/render/collider.h"
#include "platform/render/physics.h"
#include "platform/render/sphere_collider.h"

namespace {

void Place(const platform::Ref<platform::GameObject>& marker, const platform::Vector3& at) {
    if (marker) marker->transform().setPosition(at);
}

}  // namespace

void EffectBeam::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<EffectBeam>()) return;
    registry.add<EffectBeam>("EffectBeam")
        .base<platform::Behaviour>()
        .field("dropToGround", &EffectBeam::dropToGround)
        .field("markerLift", &EffectBeam::markerLift)
        .field("impactLift", &EffectBeam::impactLift)
        .field("impactFacingMarker", &EffectBeam::impactFacingMarker)
        .field("startMarker", &EffectBeam::startMarker)
        .field("impactMarker", &EffectBeam::impactMarker)
        .field("impactMarkerB", &EffectBeam::impactMarkerB)
        .field("impactMarkerA", &EffectBeam::impactMarkerA);
}

// Leaving early without an owner keeps started_ false, which is what holds Update back. The line
// may be missing: the rays, markers and trigger work without it.
void EffectBeam::Start() {
    owner_ = TimedEffectScript::NearestAbove(transform());
    if (!owner_) {
        DebugLog::LogError(kNoOwner);
        return;
    }
    ownerTransform_ = &owner_->transform();
    line_ = GetComponent<platform::LineRenderer>();
    Beam();
    started_ = true;
}

void EffectBeam::Update() {
    if (started_) Beam();
}

// A missing sphere counts as radius 0, so the line then reaches the full end point. The owner is
// not checked here; Beam has done that before the call.
float EffectBeam::OwnerRadius() const {
    const platform::Ref<platform::SphereCollider> sphere = owner_->gameObject().GetComponent<platform::SphereCollider>();
    return sphere ? sphere->radius() : 0.0f;
}

void EffectBeam::Beam() {
    if (!owner_ || !ownerTransform_) return;
    if (line_) {
        if (const platform::Ref<platform::Material> material = line_->material())
            material->SetFloat(kFrameProperty, static_cast<float>(frameIndex_));
        // Point 1 is written further down, so the line needs at least two points; a larger count
        // is left as it is.
        if (line_->positionCount() < 2) line_->setPositionCount(2);
        line_->SetPosition(0, ownerTransform_->position());
    }
    // The material got the value from before this step, so successive passes show 0, 1, 2, 0. The
    // counter also advances without a line.
    frameIndex_ = (frameIndex_ + 1) % kFrameCount;
    if (dropToGround) {
        const platform::Vector3 from = ownerTransform_->position();
        platform::RaycastHit hit;
        // This ray has neither a length nor a layer mask, unlike the one in AimAtTarget.
        if (platform::Physics::Raycast(platform::Ray(from, {0.0f, -1.0f, 0.0f}), &hit)) {
            lastHit_ = hit;
            if (line_) line_->SetPosition(1, hit.point);
            Place(startMarker, from);
            Place(impactMarker, hit.point);
            // The lifts go along world up: with the defaults and a hit at height 0, marker A sits
            // at 0.3, marker B and the facing marker at 0.2.
            Place(impactMarkerA, hit.point + platform::Vector3{0.0f, markerLift, 0.0f});
            Place(impactMarkerB, hit.point + platform::Vector3{0.0f, impactLift, 0.0f});
            Place(impactFacingMarker, hit.point + platform::Vector3{0.0f, impactLift, 0.0f});
        } else {
            lastHit_.reset();
        }
    } else {
        AimAtTarget();
    }
    // The trigger runs on a pass without a hit too; the optional is then handed over empty.
    owner_->Trigger(TimedEffectEventArgs(lastHit_));
    if (lastHit_ && lastHit_->collider) {
        if (const platform::Ref<ImpactOverlayEffect> impact =
                lastHit_->collider->gameObject().GetComponent<ImpactOverlayEffect>())
            impact->AttachToHit(*lastHit_);
    }
}

void EffectBeam::AimAtTarget() {
    const platform::Vector3 from = ownerTransform_->position();
    // Looked up again on each pass, so a changed or cleared target takes effect at once.
    targetTransform_ = owner_->target ? &owner_->target->transform() : nullptr;
    // Without following a target the owner moves along its direction: the beam aims along it.
    const bool alongMotion = !owner_->followTarget;
    platform::Vector3 aim;
    if (alongMotion) {
        aim = owner_->direction.normalized();
    } else if (targetTransform_) {
        aim = (targetTransform_->position() - from).normalized();
    } else {
        DebugLog::Log(kNoAim);
        return;
    }
    // The ray goes one unit past the travel distance: with a distance of 4 it is 5 long, and
    // without a hit the beam ends 5 units from the owner.
    const float reach = owner_->travelDistance + 1.0f;
    platform::RaycastHit hit;
    platform::Vector3 end = from + aim * reach;
    if (platform::Physics::Raycast(platform::Ray(from, aim), &hit, reach, owner_->layerMask)) {
        lastHit_ = hit;
        end = hit.point;
    } else {
        lastHit_.reset();
    }
    // Pulled back toward the owner: the line by the owner's radius, the markers by their lifts.
    const platform::Vector3 back = aim * -1.0f;
    // For a hit 3 units away, an owner radius of 0.5 and the default lifts, the line ends at 2.5,
    // marker B at 2.8 and marker A at 2.7.
    if (line_) line_->SetPosition(1, end + back * OwnerRadius());
    Place(startMarker, from);
    Place(impactMarker, end + back * impactLift);
    Place(impactMarkerB, end + back * impactLift);
    Place(impactMarkerA, end + back * markerLift);
    if (impactFacingMarker) {
        impactFacingMarker->transform().setPosition(end + back * impactLift);
        // The point looked at lies one surface normal away from the marker's new position, so the
        // marker must be moved first. Without a hit there is no normal and it keeps its rotation.
        if (lastHit_) impactFacingMarker->transform().LookAt(end + back * impactLift + lastHit_->normal);
    }
}
