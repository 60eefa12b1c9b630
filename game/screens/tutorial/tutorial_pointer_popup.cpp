/*
 * Moves the pointer's arrow and box under a target and places them there, with offsets scaled to
 * the popup's size. Either part may be absent and is then skipped. Place belongs after Attach,
 * which may reset the arrow's rotation.
 */
#include "game/screens/tutorial/tutorial_pointer_popup.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"

void TutorialPointerPopup::Attach(platform::Transform& parent, bool keepWorld) const {
    for (const platform::Ref<platform::RectTransform>& part : {Arrow, Box}) {
        if (!part) continue;
        part->SetParent(&parent, keepWorld);
        if (!keepWorld) part->setLocalRotation(platform::Quaternion::identity());
    }
}

void TutorialPointerPopup::Place(float angle, float arrowX, float arrowY, float boxX, float boxY) const {
    if (Arrow) {
        Arrow->setLocalRotation(platform::Quaternion::Euler(0.0f, 0.0f, -angle));
        Arrow->setAnchoredPosition(Scaled(arrowX, arrowY));
    }
    if (Box) Box->setAnchoredPosition(Scaled(boxX, boxY));
}

void TutorialPointerPopup::SetBoxVisible(bool visible) const {
    if (Box) Box->gameObject().SetActive(visible);
}

void TutorialPointerPopup::SetArrowVisible(bool visible) const {
    if (Arrow) Arrow->gameObject().SetActive(visible);
}

// Each axis scales on its own: with a 1080 x 1920 reference and a 540 x 960 popup, (100, 200)
// becomes (50, 100).
platform::Vector2 TutorialPointerPopup::Scaled(float x, float y) const {
    const auto* overlay = dynamic_cast<const platform::RectTransform*>(&transform());
    // Without a rectangle or a positive reference the offset is used unscaled, which also avoids
    // dividing by zero.
    if (!overlay || ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f) return {x, y};
    const platform::Rect area = overlay->rect();
    return {x * area.width / ReferenceResolution.x, y * area.height / ReferenceResolution.y};
}
