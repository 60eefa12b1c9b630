/*
 * Listens for orientation messages while active and turns each value into one of two layout sets.
 * Start applies the watcher's present orientation itself, because the message only reports later
 * changes. Both routes meet in Apply, which goes through the virtual ApplyPortrait and
 * ApplyLandscape, so a derived layout can replace either step.
 */
#include "game/ui/orientation_layout.h"

#include "game/framework/message_hub.h"
#include "game/ui/screen_orientation_watcher.h"
#include "game/ui/ui_names.h"

void OrientationLayout::Awake() {
    rect_ = GetComponent<platform::RectTransform>();
}

void OrientationLayout::Start() {
    if (const auto watcher = ScreenOrientationWatcher::Instance()) Apply(watcher->get_Orientation());
}

void OrientationLayout::OnActivated() {
    BaseBehaviour::OnActivated();
    MessageHub::AddListener<int>(UiNames::kOrientationChanged,
                                 {this, &OrientationLayout::OnOrientationChanged});
}

void OrientationLayout::OnDeactivated() {
    BaseBehaviour::OnDeactivated();
    // Must name the same object and method as the AddListener call, so that the hub can match the
    // entry.
    MessageHub::RemoveListener<int>(UiNames::kOrientationChanged,
                                    {this, &OrientationLayout::OnOrientationChanged});
}

void OrientationLayout::Apply(const int orientation) {
    switch (orientation) {
        case ScreenOrientationWatcher::kPortrait:
        case ScreenOrientationWatcher::kPortraitUpsideDown:
            ApplyPortrait();
            break;
        case ScreenOrientationWatcher::kLandscapeLeft:
        case ScreenOrientationWatcher::kLandscapeRight:
            ApplyLandscape();
            break;
        default:
            break;
    }
}

// The event comes after the placement, so its handlers see the new layout; it is raised even when
// there is no rectangle.
void OrientationLayout::ApplySet(const LayoutSet& set, const std::function<void()>& event) {
    Place(rect_.get(), set);
    if (event) event();
}

void OrientationLayout::Capture(LayoutSet& set) {
    // Looks the rectangle up afresh because rect_ is empty until Awake has run. The set's rotation
    // and scale stay as they were.
    if (const auto rect = GetComponent<platform::RectTransform>()) {
        set.AnchorMin = rect->anchorMin();
        set.AnchorMax = rect->anchorMax();
    }
}

void OrientationLayout::Place(platform::RectTransform* rect, const LayoutSet& set) {
    if (!rect) return;
    rect->setAnchorMin(set.AnchorMin);
    rect->setAnchorMax(set.AnchorMax);
    rect->setEulerAngles(set.EulerAngles);
    rect->setLocalScale(set.LocalScale);
}
