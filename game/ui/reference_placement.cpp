/*
 * Turns reference-layout positions into overlay positions and applies them to the focus frame and
 * the marker. Place sends both points through Scale, which reads the overlay's rectangle anew on
 * each call, so a resized overlay takes effect at the next Place.
 */
#include "game/ui/reference_placement.h"

#include "game/ui/global_overlay.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/vector3.h"

namespace {

// Divides the smaller size by the larger: 1080 against 1440 gives 0.75, and so does 1080 against
// 810. A zero or negative actual size gives 1, which avoids the division and leaves the coordinate
// as it is.
float Factor(float reference, float actual) {
    if (actual <= 0.0f) return 1.0f;
    return reference < actual ? reference / actual : actual / reference;
}

}  // namespace

void ReferencePlacement::Start() {
    referenceAspect_ = kReferenceWidth / kReferenceHeight;
    const int height = platform::Screen::height();
    // Cast before dividing, since integer division would turn 1920 / 1080 into 1.
    screenAspect_ =
        height > 0 ? static_cast<float>(platform::Screen::width()) / static_cast<float>(height) : 0.0f;
    // One placement per scene: a newer one hands its frame and marker to the one found and goes.
    const platform::Ref<ReferencePlacement> found = platform::Object::FindObjectOfType<ReferencePlacement>();
    if (found && found.get() != this) {
        found->Reparent(&found->transform(), true);
        platform::Object::Destroy(&found->gameObject());
    }
}

void ReferencePlacement::Reparent(platform::Transform* parent, bool keepWorldPosition) {
    if (!parent) return;
    if (Frame) Frame->SetParent(parent, keepWorldPosition);
    if (Marker) Marker->SetParent(parent, keepWorldPosition);
    if (keepWorldPosition) return;
    if (Frame) Frame->setRotation(platform::Quaternion::identity());
    if (Marker) Marker->setRotation(platform::Quaternion::identity());
}

platform::Vector2 ReferencePlacement::Scale(float x, float y) const {
    // Without an overlay or its rect transform the reference size stands in, so both factors are 1
    // and the position passes through unchanged.
    platform::Rect overlay{0.0f, 0.0f, kReferenceWidth, kReferenceHeight};
    if (const platform::Ref<GlobalOverlay> instance = GlobalOverlay::get_Instance()) {
        if (const platform::Ref<platform::RectTransform> rect =
                instance->gameObject().GetComponent<platform::RectTransform>())
            overlay = rect->rect();
    }
    return {x * Factor(kReferenceWidth, overlay.width), y * Factor(kReferenceHeight, overlay.height)};
}

void ReferencePlacement::Place(platform::Transform* /*target*/, float angle, float frameX, float frameY,
                               float markerX, float markerY) {
    const platform::Vector2 framePosition = Scale(frameX, frameY);
    const platform::Vector2 markerPosition = Scale(markerX, markerY);
    if (Frame) {
        // Negated, so a positive angle turns the frame against the direction of a positive z
        // rotation.
        Frame->setRotation(platform::Quaternion::Euler({0.0f, 0.0f, -angle}));
        Frame->setAnchoredPosition(framePosition);
    }
    if (Marker) Marker->setAnchoredPosition(markerPosition);
}
