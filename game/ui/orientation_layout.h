#pragma once
// Follows the screen's orientation: portrait (1, 2) and landscape (3, 4) each set the rectangle's
// anchors, world rotation and scale, then raise their event; other values change nothing.
#include <functional>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/ui/rect_transform.h"

class OrientationLayout : public BaseBehaviour {
public:
    struct LayoutSet {
        platform::Vector2 AnchorMin{0.0f, 0.0f};
        platform::Vector2 AnchorMax{1.0f, 1.0f};
        platform::Vector3 EulerAngles{0.0f, 0.0f, 0.0f};
        platform::Vector3 LocalScale{1.0f, 1.0f, 1.0f};
    };

    LayoutSet Landscape;
    LayoutSet Portrait;
    std::function<void()> OnLandscape;
    std::function<void()> OnPortrait;

    void Apply(int orientation);
    virtual void ApplyLandscape() { ApplySet(Landscape, OnLandscape); }
    virtual void ApplyPortrait() { ApplySet(Portrait, OnPortrait); }

    // Editing: copy the rectangle's anchors into a set, or show a set without raising its event.
    void CaptureLandscape() { Capture(Landscape); }
    void CapturePortrait() { Capture(Portrait); }
    void ApplyLandscapeLayout() { Place(GetComponent<platform::RectTransform>().get(), Landscape); }
    void ApplyPortraitLayout() { Place(GetComponent<platform::RectTransform>().get(), Portrait); }

protected:
    void Awake() override;
    void Start() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnOrientationChanged(const int& orientation) { Apply(orientation); }
    void ApplySet(const LayoutSet& set, const std::function<void()>& event);
    void Capture(LayoutSet& set);
    static void Place(platform::RectTransform* rect, const LayoutSet& set);

    platform::Ref<platform::RectTransform> rect_;
};
