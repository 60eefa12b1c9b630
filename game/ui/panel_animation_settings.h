#pragma once

// One rectangle's panel animation: the hidden and shown anchor sets, the anchor tween and the fade.

#include <functional>

#include "game/framework/base_behaviour.h"
#include "platform/math/vector2.h"

class AnimatedPanel;
namespace platform {
class RectTransform;
}

class PanelAnimationSettings : public BaseBehaviour {
public:
    int EaseType = 1;
    AnimatedPanel* Panel = nullptr;
    bool AnimateAnchors = true;
    float Duration = 0.4f;
    int Axis = 0;  // 0 x only, 1 y only, 2 both
    platform::Vector2 HiddenAnchorMin{0.0f, 0.0f};
    platform::Vector2 HiddenAnchorMax{0.0f, 0.0f};
    platform::Vector2 ShownAnchorMin{0.0f, 0.0f};
    platform::Vector2 ShownAnchorMax{0.0f, 0.0f};
    bool StartFromCurrent = true;
    bool UseCurve = false;
    // Sideways offset by progress.
    std::function<float(float)> Curve;
    bool AnimateAlpha = false;
    bool AlphaFromCurrent = true;
    float AlphaDuration = 0.4f;
    float HiddenAlpha = 0.0f;
    float ShownAlpha = 1.0f;

    void CaptureHidden(const platform::RectTransform& rect);
    void CaptureShown(const platform::RectTransform& rect);
    void ApplyHidden(platform::RectTransform& rect) const;
    void ApplyShown(platform::RectTransform& rect) const;
};
