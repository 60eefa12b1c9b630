#pragma once
// Watches the screen's shape through its own rectangle: whenever the rectangle reports a change it tells
// the hub the orientation (3 landscape when the screen is wider than high, else 1 portrait), also
// when the value stays the same.
#include "game/framework/singleton_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

class ScreenOrientationWatcher : public SingletonBehaviour<ScreenOrientationWatcher> {
public:
    static constexpr int kUnknown = 0;
    static constexpr int kPortrait = 1;
    static constexpr int kPortraitUpsideDown = 2;
    static constexpr int kLandscapeLeft = 3;
    static constexpr int kLandscapeRight = 4;

    // 0 until the first change.
    int get_Orientation() const { return orientation_; }
    void Evaluate();

protected:
    void Awake() override;
    void Update() override;

private:
    int orientation_ = kUnknown;
    platform::Ref<platform::RectTransform> rect_;
};
