// Gesture layer figures: one poll with twenty registered recognisers of mixed kinds and two moving
// touches, and the heap allocations of a poll once the first has run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/bench_new_counter.h"
#include "game/ui/gestures/area_stick_recognizer.h"
#include "game/ui/gestures/area_touch_recognizer.h"
#include "game/ui/gestures/circle_stroke_recognizer.h"
#include "game/ui/gestures/gesture_input.h"
#include "game/ui/gestures/long_press_recognizer.h"
#include "game/ui/gestures/pan_recognizer.h"
#include "game/ui/gestures/pinch_recognizer.h"
#include "game/ui/gestures/rotation_recognizer.h"
#include "game/ui/gestures/swipe_recognizer.h"
#include "game/ui/gestures/tap_recognizer.h"
#include "game/ui/gestures/touch_area_recognizer.h"
#include "game/ui/gestures/touch_button_recognizer.h"
#include "platform/core/clock.h"
#include "platform/core/runtime.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"

namespace {

// Ten kinds of recogniser are registered twice, which makes the twenty that each poll serves.
// Registration, the input state and the GestureInput instance are reached through static calls, so
// the benchmark creates its runtime before touching them and resets the input when it is done. Its
// loop then plays the part of the frame: it moves both touches, advances the input by one frame
// and polls by hand, with only the poll timed and counted.
void AddMix() {
    const GestureRect left = GestureRect::FromPixels(0, 0, 640, 720);
    for (int i = 0; i < 2; ++i) {
        GestureInput::AddRecognizer(std::make_shared<TapRecognizer>());
        GestureInput::AddRecognizer(std::make_shared<SwipeRecognizer>());
        GestureInput::AddRecognizer(std::make_shared<PanRecognizer>(0.2f));
        GestureInput::AddRecognizer(std::make_shared<PinchRecognizer>());
        GestureInput::AddRecognizer(std::make_shared<RotationRecognizer>());
        GestureInput::AddRecognizer(std::make_shared<CircleStrokeRecognizer>());
        GestureInput::AddRecognizer(std::make_shared<AreaTouchRecognizer>(left));
        GestureInput::AddRecognizer(std::make_shared<AreaStickRecognizer>(left));
        GestureInput::AddRecognizer(std::make_shared<TouchButtonRecognizer>(left));
        GestureInput::AddRecognizer(std::make_shared<TouchAreaRecognizer>());
    }
}

void BM_PollTwentyRecognisersTwoMovingTouches(benchmark::State& state) {
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    platform::Runtime runtime(std::move(options));
    platform::Screen::SetResolution(1280, 720);
    platform::Input::Reset();
    GestureInput* input = GestureInput::Instance();
    input->AutoUpdate = false;
    AddMix();
    // Both touches go down and are polled once before the loop, so the measured polls see touches
    // that are already held and moving, not ones that begin.
    platform::InputInjection::TouchDown(0, 300, 300);
    platform::InputInjection::TouchDown(1, 500, 300);
    platform::Input::AdvanceFrame(1.0f / 60.0f);
    // Counting is still off here, so whatever the first poll sets up stays out of the allocation
    // figure.
    input->PollTouches();
    long long polls = 0;
    float phase = 0.0f;
    bench::g_newAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        phase += 0.05f;
        // The touches circle with radius 80 around (300, 300) and (500, 300), half a turn out of
        // step. At phase 0 they would be at x = 380 and 420, 40 apart; half a turn later at 220
        // and 580, 360 apart. Distance and angle therefore both keep changing, while x stays below
        // 640 and so inside the left area. A full circle takes about 126 polls.
        platform::InputInjection::TouchMove(0, 300 + 80 * std::cos(phase), 300 + 80 * std::sin(phase));
        platform::InputInjection::TouchMove(1, 500 - 80 * std::cos(phase), 300 - 80 * std::sin(phase));
        platform::Input::AdvanceFrame(1.0f / 60.0f);
        state.ResumeTiming();
        bench::g_newCounting = true;
        input->PollTouches();
        bench::g_newCounting = false;
        ++polls;
    }
    // The counter is not reset inside the loop, so it holds the sum over all polls.
    state.counters["allocs_per_poll"] =
        polls ? static_cast<double>(bench::g_newAllocations.load()) / static_cast<double>(polls) : 0.0;
    // The framework may call this function several times to settle the iteration count, and the
    // held touches must not carry over into the next call.
    platform::Input::Reset();
}
BENCHMARK(BM_PollTwentyRecognisersTwoMovingTouches)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
