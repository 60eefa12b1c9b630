#pragma once
// Mirrors up to two platform touches into reusable records each frame, without the recogniser
// framework.
#include <array>
#include <memory>
#include <vector>

#include "game/ui/gestures/lite_touch.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class LiteTouchTracker : public platform::Behaviour {
public:
    // The stored tracker, else one found in the scene (possibly none); it never creates one.
    static LiteTouchTracker* Instance();
    static float PixelsPerCentimetre();

    // A live Began touch in the rectangle (pixels): left and bottom edges in, right and top out.
    bool IsTouchBeganIn(float x, float y, float width, float height) const;
    // One frame's refresh; the component's update runs it.
    void Track();

    bool TrackingEnabled = true;
    std::vector<LiteTouch*> LiveTouches;

protected:
    void Awake() override;
    void Update() override { Track(); }
    void OnDestroy() override;

private:
    static platform::Ref<LiteTouchTracker>& Stored();
    void BuildCache();

    std::array<std::unique_ptr<LiteTouch>, 2> cache_;
};
