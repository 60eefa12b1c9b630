/*
 * Copies a rectangle's anchors into the hidden or shown set and writes them back, so a pose
 * captured once can be restored later. The anchors change at once, without a tween, and the alpha
 * settings play no part.
 */
#include "game/ui/panel_animation_settings.h"

#include "platform/ui/rect_transform.h"

void PanelAnimationSettings::CaptureHidden(const platform::RectTransform& rect) {
    HiddenAnchorMin = rect.anchorMin();
    HiddenAnchorMax = rect.anchorMax();
}

void PanelAnimationSettings::CaptureShown(const platform::RectTransform& rect) {
    ShownAnchorMin = rect.anchorMin();
    ShownAnchorMax = rect.anchorMax();
}

void PanelAnimationSettings::ApplyHidden(platform::RectTransform& rect) const {
    rect.setAnchorMin(HiddenAnchorMin);
    rect.setAnchorMax(HiddenAnchorMax);
}

void PanelAnimationSettings::ApplyShown(platform::RectTransform& rect) const {
    rect.setAnchorMin(ShownAnchorMin);
    rect.setAnchorMax(ShownAnchorMax);
}
