#pragma once
// Places the tutorial overlay's focus frame and its second marker from positions in the 1920 x 1080
// reference layout, scaled into the overlay's actual size, with the frame turned by an angle.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/vector2.h"
#include "platform/ui/rect_transform.h"

class ReferencePlacement : public BaseBehaviour {
public:
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;

    platform::Ref<platform::RectTransform> Marker;
    platform::Ref<platform::RectTransform> Frame;

    // Moves the frame and then the marker under the parent; without keeping world positions their world
    // rotations are reset. A null parent does nothing.
    void Reparent(platform::Transform* parent, bool keepWorldPosition);
    // The target is accepted for the callers' sake; the placement does not depend on it.
    void Place(platform::Transform* target, float angle, float frameX, float frameY, float markerX,
               float markerY);
    // Reference-layout units into the overlay's; both factors are at most 1.
    platform::Vector2 Scale(float x, float y) const;

    float referenceAspect() const { return referenceAspect_; }
    float screenAspect() const { return screenAspect_; }

protected:
    void Start() override;

private:
    float referenceAspect_ = kReferenceWidth / kReferenceHeight;
    float screenAspect_ = 0.0f;
};
