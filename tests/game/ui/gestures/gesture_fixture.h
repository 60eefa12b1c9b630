#pragma once
// A runtime on a 1280 x 720 screen at the default density (128.346 pixels a centimetre), with touches
// injected through the platform input and a frame of 0.25 s per tick unless told otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ui/gestures/gesture_input.h"
#include "game/ui/gestures/gesture_recognizer.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "tests/platform/core/runtime_fixture.h"

namespace gesture_testing {

inline constexpr float kPxPerCm = 128.34646606f;

class GestureTest : public platform::testing::RuntimeTest {
protected:
    GestureTest() {
        platform::Input::Reset();
        platform::Screen::SetResolution(1280, 720);
        platform::Screen::SetDpi(0.0f);
        input = GestureInput::Instance();
    }
    ~GestureTest() override {
        platform::Input::Reset();
        platform::Screen::SetResolution(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
    }

    template <class R, class... A>
    std::shared_ptr<R> add(A&&... args) {
        auto r = std::make_shared<R>(std::forward<A>(args)...);
        GestureInput::AddRecognizer(r);
        return r;
    }
    // One frame: what was injected becomes this frame's touches, and the gesture input polls them.
    void frame(float dt = 1.0f / 60.0f) { tick(1, dt); }
    void down(int finger, float x, float y) { platform::InputInjection::TouchDown(finger, x, y); }
    void move(int finger, float x, float y) { platform::InputInjection::TouchMove(finger, x, y); }
    void up(int finger) { platform::InputInjection::TouchUp(finger); }

    GestureInput* input = nullptr;
};

// Records what reached it; its began handler answers `takes`.
class ProbeRecognizer : public GestureRecognizer {
public:
    explicit ProbeRecognizer(int z = 0, bool takes = false) : takes_(takes) {
        ZIndex = z;
        ReceiveAllMovedTouches = false;
    }
    bool TouchesBegan(const TouchList& touches) override {
        ++began;
        for (GestureTouch* t : touches) {
            if (t->Phase == GestureTouchPhase::Began) {
                beganFingers.push_back(t->FingerId);
                if (trackOnBegin) TrackedTouches.push_back(t);
            }
        }
        return takes_;
    }
    void TouchesMoved(const TouchList& touches) override {
        ++moved;
        lastMovedCount = touches.size();
    }
    void TouchesEnded(const TouchList& touches) override {
        ++ended;
        lastEndedCount = touches.size();
        for (GestureTouch* t : touches) endedFingers.push_back(t->FingerId);
    }
    void FireRecognized() override { ++fired; }

    bool trackOnBegin = true;
    int began = 0, moved = 0, ended = 0, fired = 0;
    std::size_t lastMovedCount = 0, lastEndedCount = 0;
    std::vector<int> beganFingers, endedFingers;

private:
    bool takes_;
};

}  // namespace gesture_testing
