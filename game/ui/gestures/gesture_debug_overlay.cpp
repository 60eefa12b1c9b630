/*
 * Draws the button column in the immediate GUI pass and turns each press into a call of Add, which
 * builds a recogniser, attaches its handlers and passes it to GestureInput, or clears them all for
 * the last button. GestureInput then holds the recogniser, so it goes on working after this
 * component is disabled. Handlers that need the target therefore capture a copy of the reference
 * instead of this component, and check it each time they run. Pressing the same gesture button
 * twice registers two recognisers.
 */
#include "game/ui/gestures/gesture_debug_overlay.h"

#include <memory>
#include <string>

#include "game/ui/gestures/area_stick_recognizer.h"
#include "game/ui/gestures/area_touch_recognizer.h"
#include "game/ui/gestures/circle_stroke_recognizer.h"
#include "game/ui/gestures/gesture_input.h"
#include "game/ui/gestures/long_press_recognizer.h"
#include "game/ui/gestures/pan_recognizer.h"
#include "game/ui/gestures/pinch_recognizer.h"
#include "game/ui/gestures/pivot_rotation_recognizer.h"
#include "game/ui/gestures/rotation_recognizer.h"
#include "game/ui/gestures/stroke_angle_recognizer.h"
#include "game/ui/gestures/swipe_recognizer.h"
#include "game/ui/gestures/tap_recognizer.h"
#include "game/ui/gestures/touch_button_recognizer.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/system_info.h"
#include "platform/render/camera.h"
#include "platform/ui/immediate_gui.h"

namespace {

using platform::Debug;

// For events raised by set_State the text still shows the recognised state and the touch location,
// since the reset comes after the handlers.
void Log(const std::string& what, const GestureRecognizer& recognizer) {
    Debug::Log("Gesture debug: " + what + " " + recognizer.ToString());
}

// Tap and pan use this to ask for two fingers on an iPhone; elsewhere they keep their default
// count.
bool OnPhone() {
    return platform::SystemInfo::platform() == platform::RuntimePlatform::IPhonePlayer;
}

// The new turn multiplies from the left, so it goes round the parent's negative z axis whatever
// rotation the target already has. A target that no longer exists is skipped.
void Turn(const platform::Ref<platform::Transform>& target, float degrees) {
    if (platform::Transform* t = target.get())
        t->setLocalRotation(platform::Quaternion::AngleAxis(degrees, {0, 0, -1}) * t->localRotation());
}

}  // namespace

void GestureDebugOverlay::OnEnable() {
    // The request captures this, so it has to be cancelled before the component goes away; guiId_
    // is the handle OnDisable needs for that.
    guiId_ = platform::ImmediateGui::Request([this] { OnGUI(); });
}

void GestureDebugOverlay::OnDisable() {
    platform::ImmediateGui::Cancel(guiId_);
    guiId_ = 0;
}

void GestureDebugOverlay::OnGUI() {
    platform::GUIStyle& style = platform::GUI::skin().button;
    style.padding = {10, 10, 20, 20};
    style.fixedWidth = kButtonWidth;
    const auto width = static_cast<float>(platform::Screen::width());
    const auto height = static_cast<float>(platform::Screen::height());
    // 270 units wide against the right edge: on a screen 1000 wide it spans x 730 to 1000.
    platform::GUILayout::BeginArea({width - kButtonWidth - 20.0f, 0.0f, kButtonWidth + 20.0f, height});
    // The view returns the scrolled position, which has to be kept for the next pass.
    ScrollPosition = platform::GUILayout::BeginScrollView(ScrollPosition);
    for (int i = 0; i < static_cast<int>(std::size(kCaptions)); ++i) {
        // Add counts from 1: "Tap" at index 0 is case 1 and "Remove all" at index 12 is case 13,
        // so kCaptions and the switch must keep the same order.
        if (platform::GUILayout::Button(kCaptions[i], style)) Add(i + 1);
    }
    platform::GUILayout::EndScrollView();
    platform::GUILayout::EndArea();
}

void GestureDebugOverlay::Add(int button) {
    const platform::Ref<platform::Transform> target = Target;
    switch (button) {
        case 1: {
            auto tap = std::make_shared<TapRecognizer>();
            tap->Boundary = GestureRect(0, 0, 50, 50);
            if (OnPhone()) tap->TouchesRequired = 2;
            tap->GestureRecognized.Add([](TapRecognizer& r) { Log("tap", r); });
            GestureInput::AddRecognizer(tap);
            break;
        }
        case 2: {
            auto press = std::make_shared<LongPressRecognizer>();
            press->GestureRecognized.Add([](LongPressRecognizer& r) { Log("long press", r); });
            press->GestureCompleted.Add([](LongPressRecognizer& r) { Log("long press completed", r); });
            GestureInput::AddRecognizer(press);
            break;
        }
        case 3: {
            auto pan = std::make_shared<PanRecognizer>(0.5f);
            if (OnPhone()) pan->MinTouches = 2;
            pan->GestureRecognized.Add([](PanRecognizer& r) {
                // Looked up at every event, since the main camera can change or be missing while
                // the recogniser lives.
                platform::Ref<platform::Camera> camera = platform::Camera::main();
                if (!camera) return;
                platform::Transform& t = camera->transform();
                // The camera moves against the drag, so the scene appears to follow the fingers; a
                // DeltaTranslation of 50 shifts it by 0.5 units.
                t.setPosition(t.position() -
                              platform::Vector3(r.DeltaTranslation.x, r.DeltaTranslation.y, 0) / 100.0f);
                Log("pan", r);
            });
            pan->GestureCompleted.Add([](PanRecognizer&) { Debug::Log("Gesture debug: pan completed"); });
            GestureInput::AddRecognizer(pan);
            break;
        }
        case 4: {
            auto stick = std::make_shared<AreaStickRecognizer>(GestureRect(0, 50, 80, 50));
            stick->ResponseCurve = StickResponseCurve;
            stick->GestureRecognized.Add([](AreaStickRecognizer& r) { Log("stick", r); });
            stick->GestureCompleted.Add(
                [](AreaStickRecognizer&) { Debug::Log("Gesture debug: stick released"); });
            GestureInput::AddRecognizer(stick);
            break;
        }
        case 5: {
            auto swipe = std::make_shared<SwipeRecognizer>(Left | Right);
            swipe->GestureRecognized.Add([](SwipeRecognizer& r) { Log("swipe", r); });
            GestureInput::AddRecognizer(swipe);
            break;
        }
        case 6: {
            auto stroke = std::make_shared<StrokeAngleRecognizer>();
            stroke->AddAngleHandler([](StrokeAngleRecognizer& r) { Log("stroke up-right", r); }, {1, 1},
                                    45.0f);
            GestureInput::AddRecognizer(stroke);
            break;
        }
        case 7: {
            auto pinch = std::make_shared<PinchRecognizer>();
            pinch->GestureRecognized.Add([target](PinchRecognizer& r) {
                platform::Transform* t = target.get();
                if (!t) return;
                // The same amount is added on every axis, which is not a proportional zoom: a
                // scale of (1, 2, 1) with a delta of 0.1 becomes (1.1, 2.1, 1.1).
                t->setLocalScale(t->localScale() + platform::Vector3(1, 1, 1) * r.DeltaScale);
                Log("pinch", r);
            });
            GestureInput::AddRecognizer(pinch);
            break;
        }
        case 8: {
            auto rotation = std::make_shared<RotationRecognizer>();
            rotation->GestureRecognized.Add([target](RotationRecognizer& r) {
                if (!target) return;
                Turn(target, r.DeltaRotation);
                Log("rotation", r);
            });
            GestureInput::AddRecognizer(rotation);
            break;
        }
        case 9: {
            auto button9 = std::make_shared<TouchButtonRecognizer>(GestureRect(5, 145, 80, 30), 10.0f);
            // Has to be set before AddRecognizer, which sorts by z-index only at that moment. A
            // value above 0 puts the button ahead of the z-index 0 recognisers and lets it keep a
            // new touch from them if it takes it.
            button9->ZIndex = 1;
            button9->Selected.Add([](TouchButtonRecognizer& r) { Log("button selected", r); });
            button9->Deselected.Add([](TouchButtonRecognizer& r) { Log("button deselected", r); });
            button9->TouchUpInside.Add([](TouchButtonRecognizer& r) { Log("button up inside", r); });
            GestureInput::AddRecognizer(button9);
            break;
        }
        case 10: {
            auto pivot = std::make_shared<PivotRotationRecognizer>();
            platform::Ref<platform::Camera> camera = platform::Camera::main();
            if (camera && target) {
                // The pivot is worked out once, when the overlay's button is pressed, and does not
                // follow a target or camera that moves later. If either is missing, TargetPosition
                // keeps its default and the recogniser is still registered.
                const platform::Vector3 screen = camera->WorldToScreenPoint(target->position());
                pivot->TargetPosition = {screen.x, screen.y};
            }
            pivot->GestureRecognized.Add([target](PivotRotationRecognizer& r) {
                if (!target) return;
                Turn(target, r.DeltaRotation);
                Log("pivot rotation", r);
            });
            GestureInput::AddRecognizer(pivot);
            break;
        }
        case 11: {
            auto area = std::make_shared<AreaTouchRecognizer>(GestureRect(10, 10, 80, 50));
            area->ZIndex = 1;
            area->Entered.Add([](AreaTouchRecognizer& r) { Log("area entered", r); });
            area->Exited.Add([](AreaTouchRecognizer& r) { Log("area exited", r); });
            GestureInput::AddRecognizer(area);
            break;
        }
        case 12: {
            auto circle = std::make_shared<CircleStrokeRecognizer>();
            circle->GestureRecognized.Add([target](CircleStrokeRecognizer& r) {
                if (!target) return;
                // AccumulatedTurn is the sum since the recogniser last zeroed it, not a per-frame
                // change; for a completed step the zeroing happens only after this handler has
                // returned.
                Turn(target, r.AccumulatedTurn);
                Log("circle", r);
            });
            circle->GestureCompleted.Add(
                [](CircleStrokeRecognizer&) { Debug::Log("Gesture debug: circle ended"); });
            GestureInput::AddRecognizer(circle);
            break;
        }
        case 13:
            // Clears the whole shared list, including recognisers that other code registered.
            GestureInput::RemoveAllRecognizers();
            break;
        default:
            break;
    }
}
