/*
 * Hands the child its camera and rectangle, moves it under this object as first child, then gives
 * it the two references.
 */
#include "game/boot/child_view_placer.h"

#include "platform/core/transform.h"

void ChildViewPlacer::Start() {
    if (!child) return;
    // A child that does not implement the interface is still parented, just not configured.
    IPlacedChildView* const view = dynamic_cast<IPlacedChildView*>(child.get());
    if (view) view->Configure(distance, platform::Camera::main(), GetComponent<platform::RectTransform>());
    child->transform().SetParent(&transform(), false);
    child->transform().SetAsFirstSibling();
    if (view) view->SetReferences(firstReference, secondReference);
}
