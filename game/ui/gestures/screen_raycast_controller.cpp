/*
 * Owns a set of gesture recognisers and passes their events on together with the game object under
 * the gesture. A recogniser's event runs a lambda from HookEvents, which calls RelayAt or
 * RelayTouch; these cast a ray from the screen point through the main camera and invoke the
 * matching relay. The object is null when nothing is hit, so listeners must expect that.
 */
#include "game/ui/gestures/screen_raycast_controller.h"

#include "game/framework/transform_util.h"
#include "game/ui/gestures/gesture_input.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/collider.h"
#include "platform/render/physics.h"

namespace {

// Colliders farther than this along the ray are not found.
constexpr float kRayLength = 100.0f;

}  // namespace

// Built on the first call, whose constructor also clears the recognisers registered with
// GestureInput until then, so others should be added after it.
ScreenRaycastController& ScreenRaycastController::get_Instance() {
    static ScreenRaycastController instance;
    return instance;
}

ScreenRaycastController::ScreenRaycastController()
    : Tap(std::make_shared<TapRecognizer>()),
      Pan(std::make_shared<PanRecognizer>(0.2f)),
      Pinch(std::make_shared<PinchRecognizer>()),
      LongPress(std::make_shared<LongPressRecognizer>()),
      Rotation(std::make_shared<RotationRecognizer>()),
      Touch(std::make_shared<TouchAreaRecognizer>()) {
    // With a limit of one, a second finger fails the pan, so two-finger gestures do not pan as
    // well.
    Pan->MaxTouches = 1;
    LongPress->MinDuration = 0.5f;
    // Handlers are attached before registration, so no recogniser receives touches while its
    // events lead nowhere.
    HookEvents();
    RegisterRecognizers();
}

// The lambdas capture this and look up the relay when the event is raised, so listeners added to a
// relay later are still reached. Capturing this is sound for the single static instance, which
// stays at one address.
void ScreenRaycastController::HookEvents() {
    Tap->GestureRecognized.Add([this](TapRecognizer& r) { RelayAt(OnTap, r, r.TouchLocation()); });
    Pan->GestureRecognized.Add([this](PanRecognizer& r) { RelayAt(OnPanRecognized, r, r.TouchLocation()); });
    // EndPoint is used because the pan has already untracked the lifted finger when it completes,
    // while the stored point was taken before that.
    Pan->GestureCompleted.Add([this](PanRecognizer& r) { RelayAt(OnPanCompleted, r, r.EndPoint()); });
    Pinch->GestureRecognized.Add(
        [this](PinchRecognizer& r) { RelayAt(OnPinchRecognized, r, r.TouchLocation()); });
    Pinch->GestureCompleted.Add(
        [this](PinchRecognizer& r) { RelayAt(OnPinchCompleted, r, r.TouchLocation()); });
    LongPress->GestureRecognized.Add(
        [this](LongPressRecognizer& r) { RelayAt(OnLongPressRecognized, r, r.TouchLocation()); });
    LongPress->GestureCompleted.Add(
        [this](LongPressRecognizer& r) { RelayAt(OnLongPressCompleted, r, r.TouchLocation()); });
    Rotation->GestureRecognized.Add(
        [this](RotationRecognizer& r) { RelayAt(OnRotationRecognized, r, r.TouchLocation()); });
    Rotation->GestureCompleted.Add(
        [this](RotationRecognizer& r) { RelayAt(OnRotationCompleted, r, r.TouchLocation()); });
    Touch->TouchEntered.Add(
        [this](TouchAreaRecognizer& r, GestureTouch& t) { RelayTouch(OnTouchEntered, r, t); });
    // A stay inside the area is what listeners receive as OnTouchMoved.
    Touch->TouchStayed.Add(
        [this](TouchAreaRecognizer& r, GestureTouch& t) { RelayTouch(OnTouchMoved, r, t); });
    Touch->TouchExited.Add(
        [this](TouchAreaRecognizer& r, GestureTouch& t) { RelayTouch(OnTouchExited, r, t); });
}

// Clearing first keeps a repeated call from registering the same recognisers twice, but it also
// drops those added by other code.
void ScreenRaycastController::RegisterRecognizers() {
    GestureInput::RemoveAllRecognizers();
    GestureInput::AddRecognizer(Pan);
    GestureInput::AddRecognizer(Tap);
    GestureInput::AddRecognizer(Pinch);
    GestureInput::AddRecognizer(LongPress);
    GestureInput::AddRecognizer(Rotation);
    GestureInput::AddRecognizer(Touch);
}

// Ends the registration only: the shared pointers here keep the recognisers and their handlers
// alive.
void ScreenRaycastController::RemoveAllRecognizers() {
    GestureInput::RemoveAllRecognizers();
}

// Finds the object under a screen point, or null if the point is blocked, there is no main camera
// or the ray hits nothing.
platform::GameObject* ScreenRaycastController::Raycast(const platform::Vector2& point) const {
    if (SkipOverBlockingLayer && TransformUtil::IsScreenPointOnLayer(point.x, point.y)) return nullptr;
    platform::Ref<platform::Camera> camera = platform::Camera::main();
    if (!camera) return nullptr;
    platform::RaycastHit hit;
    const platform::Ray ray = camera->ScreenPointToRay({point.x, point.y, 0.0f});
    // The mask is inverted because ExcludedLayers names the layers to ignore: a value of 32 (bit
    // 5) lets the ray test every layer except 5.
    if (!platform::Physics::Raycast(ray, &hit, kRayLength, ~ExcludedLayers)) return nullptr;
    platform::Collider* collider = hit.collider.get();
    return collider ? &collider->gameObject() : nullptr;
}

// The relay is invoked even when the ray finds nothing, so a gesture over empty space is still
// reported.
void ScreenRaycastController::RelayAt(const Relay& relay, GestureRecognizer& recognizer,
                                      const platform::Vector2& point) const {
    platform::GameObject* object = Raycast(point);
    relay.Invoke(recognizer, object);
}

// Uses the position of the touch concerned, not the recogniser's common location, so several
// fingers can each report their own object.
void ScreenRaycastController::RelayTouch(const TouchRelay& relay, GestureRecognizer& recognizer,
                                         GestureTouch& touch) const {
    platform::GameObject* object = Raycast(touch.Position);
    relay.Invoke(recognizer, touch, object);
}

void ScreenRaycastController::ClearRelays() {
    for (Relay* relay : {&OnTap, &OnPanRecognized, &OnPanCompleted, &OnPinchRecognized, &OnPinchCompleted,
                         &OnLongPressRecognized, &OnLongPressCompleted})
        relay->Clear();
}

void ScreenRaycastController::Rebuild() {
    ClearRelays();
    GestureInput::RemoveAllRecognizers();
    Pan = std::make_shared<PanRecognizer>(0.5f);
    Tap = std::make_shared<TapRecognizer>();
    Pinch = std::make_shared<PinchRecognizer>();
    LongPress = std::make_shared<LongPressRecognizer>();
}
