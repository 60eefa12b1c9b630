// Seeded random touch streams (up to three fingers, every phase, fingers that vanish) against each
// recogniser kind and a mix of twenty: no crash, no handler twice in a frame, and everything back to
// Ready with no touch once all fingers are up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/ui/gestures/area_stick_recognizer.h"
#include "game/ui/gestures/area_touch_recognizer.h"
#include "game/ui/gestures/circle_stroke_recognizer.h"
#include "game/ui/gestures/long_press_recognizer.h"
#include "game/ui/gestures/pan_recognizer.h"
#include "game/ui/gestures/pinch_recognizer.h"
#include "game/ui/gestures/pivot_rotation_recognizer.h"
#include "game/ui/gestures/rotation_recognizer.h"
#include "game/ui/gestures/stroke_angle_recognizer.h"
#include "game/ui/gestures/swipe_recognizer.h"
#include "game/ui/gestures/tap_recognizer.h"
#include "game/ui/gestures/touch_area_recognizer.h"
#include "game/ui/gestures/touch_button_recognizer.h"
#include "platform/core/time.h"
#include "tests/game/ui/gestures/gesture_fixture.h"

namespace gesture_testing {
namespace {

// Feeds random touch streams through the real gesture input and checks what the recognisers are
// left with. Kinds() builds factories whose products are wrapped in Counted, which passes handler
// calls on to the wrapped recogniser and records them in the two counters here. play() injects
// input and runs frames, then lifts the fingers that are still down; expectAllReady() has to come
// after it, since it expects recognisers at rest. The counters are shared by the tests of this
// file, so a test that reads one has to start from a known zero.
int repeats = 0;     // handler calls in a frame that already had one
// Raised by TouchesMoved alone, so a tap that ends at once adds nothing. The fixture constructor
// resets repeats but not this one; the mix test zeroes it itself.
int recognised = 0;  // handler calls that left a recogniser in a recognised state

// Sits between the gesture input and R: the virtual handlers land here first, are stamped with the
// frame, and then run R's own code. State is reached through this-> because R is a dependent base.
template <class R>
class Counted : public R {
public:
    template <class... A>
    explicit Counted(A&&... args) : R(std::forward<A>(args)...) {}
    bool TouchesBegan(const GestureRecognizer::TouchList& t) override {
        once(began_);
        ++depth_;
        // While R's began handler runs, depth_ is 1, so a moved handler it calls on itself passes
        // through once() uncounted.
        const bool took = R::TouchesBegan(t);
        --depth_;
        return took;
    }
    void TouchesMoved(const GestureRecognizer::TouchList& t) override {
        once(moved_);
        R::TouchesMoved(t);
        if (this->State == GestureRecognizerState::RecognizedContinuing) ++recognised;
    }
    void TouchesEnded(const GestureRecognizer::TouchList& t) override {
        once(ended_);
        R::TouchesEnded(t);
    }

private:
    // Calls from the per-frame walk only: the stick runs its moved handler from its began handler.
    void once(int& last) {
        // Returns before touching the stamp, so a nested call does not claim the frame either. If
        // a began handler runs the moved handler in frame 7 and the walk then calls TouchesMoved
        // in frame 7, that is still no repeat.
        if (depth_ > 0) return;
        const int frame = platform::Time::frameCount();
        if (last == frame) ++repeats;
        last = frame;
    }
    // One stamp per handler, because began, moved and ended may each run once in the same frame.
    // The start value of -1 lies below a frame count that runs up from 0.
    int began_ = -1, moved_ = -1, ended_ = -1;
    int depth_ = 0;
};

using Maker = std::function<std::shared_ptr<GestureRecognizer>(int)>;

// The int given to a maker is the ZIndex, which the button and area kinds apply and the others
// ignore. The lambdas copy half, as they outlive this function's locals.
std::vector<std::pair<std::string, Maker>> Kinds() {
    const GestureRect half = GestureRect::FromPixels(0, 0, 640, 720);
    return {
        {"tap", [](int) { return std::make_shared<Counted<TapRecognizer>>(); }},
        {"double tap",
         [](int) {
             auto r = std::make_shared<Counted<TapRecognizer>>();
             r->TapsRequired = 2;
             return r;
         }},
        {"long press", [](int) { return std::make_shared<Counted<LongPressRecognizer>>(0.2f, -1, 1.0f); }},
        {"swipe", [](int) { return std::make_shared<Counted<SwipeRecognizer>>(); }},
        {"stroke", [](int) { return std::make_shared<Counted<StrokeAngleRecognizer>>(); }},
        {"button",
         [half](int z) {
             auto r = std::make_shared<Counted<TouchButtonRecognizer>>(half);
             r->ZIndex = z;
             return r;
         }},
        {"area",
         [half](int z) {
             auto r = std::make_shared<Counted<AreaTouchRecognizer>>(half);
             r->ZIndex = z;
             return r;
         }},
        {"touch area", [](int) { return std::make_shared<Counted<TouchAreaRecognizer>>(); }},
        {"pan", [](int) { return std::make_shared<Counted<PanRecognizer>>(0.2f); }},
        {"pinch", [](int) { return std::make_shared<Counted<PinchRecognizer>>(); }},
        {"rotation", [](int) { return std::make_shared<Counted<RotationRecognizer>>(); }},
        {"pivot", [](int) { return std::make_shared<Counted<PivotRotationRecognizer>>(); }},
        {"circle", [](int) { return std::make_shared<Counted<CircleStrokeRecognizer>>(); }},
        {"stick", [half](int) { return std::make_shared<Counted<AreaStickRecognizer>>(half); }},
    };
}

class GestureStress : public GestureTest {
protected:
    GestureStress() {
        // Matches the three fingers that play() drives.
        input->MaxTouches = 3;
        repeats = 0;
    }
    void play(std::uint32_t seed, int frames) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> x(0, 1280), y(0, 720), step(-60, 60), unit(0, 1);
        bool isDown[3] = {};
        for (int f = 0; f < frames; ++f) {
            for (int finger = 0; finger < 3; ++finger) {
                // One roll decides what a finger does this frame. A lifted finger goes down on a
                // roll below 0.05, about once in 20 frames.
                const float roll = unit(rng);
                if (!isDown[finger]) {
                    if (roll < 0.05f) {
                        down(finger, x(rng), y(rng));
                        isDown[finger] = true;
                    }
                    continue;
                }
                platform::Vector2 at;
                platform::InputInjection::FingerPosition(finger, at);
                // The bands for a finger that is down: below 0.04 lifts, 0.04 to 0.05 cancels,
                // 0.05 to 0.7 moves, and the rest holds still. So 0.045 cancels, 0.5 moves by up
                // to 60 pixels on either axis and 0.8 leaves the finger where it is.
                if (roll < 0.04f) {
                    up(finger);
                    isDown[finger] = false;
                } else if (roll < 0.05f) {
                    platform::InputInjection::TouchCancel(finger);
                    isDown[finger] = false;
                } else if (roll < 0.7f) {
                    move(finger, at.x + step(rng), at.y + step(rng));
                }
            }
            if (unit(rng) < 0.002f) {  // the platform loses every finger without an end
                platform::Input::Reset();
                // Keeps the flags in step with the cleared platform input; otherwise the next roll
                // would ask for the position of a finger that is no longer down.
                for (bool& d : isDown) d = false;
            }
            // About one frame in a hundred lasts 0.7 s, 42 times the usual step, so time limits
            // can be passed in a single frame.
            frame(unit(rng) < 0.01f ? 0.7f : 1.0f / 60.0f);
        }
        for (int finger = 0; finger < 3; ++finger)
            if (isDown[finger]) up(finger);
        // The first frame delivers the lifts; the next two bring no new input and let the
        // recognisers settle before they are inspected.
        frame();
        frame();
        frame();
    }
    void expectAllReady(const std::string& what) {
        EXPECT_EQ(repeats, 0) << what;
        for (const auto& r : input->Recognizers()) {
            EXPECT_EQ(r->State, GestureRecognizerState::Ready) << what << " " << r->ToString();
            EXPECT_TRUE(r->TrackedTouches.empty()) << what << " " << r->ToString();
        }
    }
};

TEST_F(GestureStress, EachKindAlone) {
    std::uint32_t seed = 1;
    for (const auto& [name, make] : Kinds()) {
        GestureInput::RemoveAllRecognizers();
        // The list holds a single recogniser here, so a repeat or a stuck state belongs to the
        // kind named in the message. Seeds follow the order of Kinds(), from 1 for the first entry
        // to 14 for the last; replaying one kind alone needs its own seed.
        GestureInput::AddRecognizer(make(0));
        repeats = 0;
        play(seed++, 8000);
        expectAllReady(name);
    }
}

TEST_F(GestureStress, AMixOfTwenty) {
    const auto kinds = Kinds();
    // With 14 kinds the index wraps after 13, so the first six occur twice. The button, for
    // example, is made at i = 5 with ZIndex 2 and at i = 19 with ZIndex 1.
    for (int i = 0; i < 20; ++i)
        GestureInput::AddRecognizer(kinds[static_cast<std::size_t>(i) % kinds.size()].second(i % 3));
    recognised = 0;
    play(77, 100000);
    expectAllReady("mix");
    // Without this floor the checks above would also pass for a stream that recognised nothing.
    EXPECT_GT(recognised, 1000) << "the stream reaches the recognised states";
}

}  // namespace
}  // namespace gesture_testing
