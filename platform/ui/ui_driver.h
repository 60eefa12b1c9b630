#pragma once

// Drives the UI as a finger would: a tap, a drag or a long press on an element named by its path,
// injected as touches (InputInjection) that the event system reads as the player loop runs its
// frames. Nothing is clicked in code, so what a user could not reach, the driver cannot either.
//
// A path is what GameObject::Find takes ("Name", or names from a root "Root/Child/Leaf"), with two
// additions: a segment "Name[N]" is the N-th (from 0) active sibling of that name, and a path whose
// first name is not a root starts at the first active object of that name anywhere ("Panel/Button"
// under a canvas).
//
// The finger goes down at the centre of the element's world rectangle, seen through its canvas's
// camera when it has one. Before anything is injected, the driver checks what the event system would
// hit there (EventSystem::RaycastAll): the gesture goes ahead only when the top hit is the element, or
// below it with the element the handler the gesture reaches (a button's fill or label). Otherwise it
// answers why, and injects nothing.
//
// Two ways to run a gesture:
//  - blocking (Tap, Drag, LongPress): the driver ticks frames itself through the ticker it was given
//    (one call runs one frame of the player loop) until the finger is up again;
//  - host-ticked (Press, PressDrag, PressLong): the driver injects the down and answers; the host calls
//    Step() before each later frame, which injects the rest (moves, the up) and answers whether the
//    gesture is still under way.
// A new gesture while one is under way ends the old one's finger at once. Each gesture uses the
// lowest finger id that is not down, so scripted touches held at the time are left alone.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"

namespace platform {

class Runtime;

struct UiDriverResult {
    enum class Kind {
        Done,
        NotFound,
        Inactive,
        // Something else takes the touch at the element's centre; `path` names the top hit.
        Covered,
        // Nothing takes a touch at the element's centre (no rectangle, off the screen, or no raycast
        // target there); `path` names the element.
        Missed,
        // No event system is enabled, so no touch would become an event.
        NoEventSystem,
    };
    Kind kind = Kind::Done;
    std::string path;

    bool done() const { return kind == Kind::Done; }
    // "done", "not found: P", "inactive: P", "covered by P", "missed: P", "no event system".
    std::string ToString() const;
    bool operator==(const UiDriverResult&) const = default;
};

class UiDriver {
public:
    using FrameTicker = std::function<void()>;

    // Host-ticked use only (Press, PressDrag, PressLong and Step).
    UiDriver() = default;
    explicit UiDriver(FrameTicker ticker) : ticker_(std::move(ticker)) {}
    // Ticks that runtime by frames of `frameSeconds`.
    UiDriver(Runtime& runtime, float frameSeconds);

    // Blocking gestures. Without a ticker they throw std::logic_error. Offsets are screen pixels,
    // y up; a drag moves over kDragFrames frames.
    UiDriverResult Tap(std::string_view path);
    UiDriverResult Drag(std::string_view path, float dx, float dy);
    UiDriverResult LongPress(std::string_view path, float seconds);

    // Host-ticked gestures: the down is injected (for the next frame) when the answer is done.
    UiDriverResult Press(std::string_view path);
    UiDriverResult PressDrag(std::string_view path, float dx, float dy);
    UiDriverResult PressLong(std::string_view path, float seconds);
    // Before each frame after a Press: injects what the gesture needs next; false once it is over
    // (the up went in on an earlier step and that frame has run).
    bool Step();
    bool busy() const { return gesture_.has_value(); }

    // What a gesture on that path would answer, injecting nothing.
    static UiDriverResult Check(std::string_view path);

    // The object a path names, active or not; null when none.
    static GameObject* Resolve(std::string_view path);
    // A path that Resolve takes back to the object: names from its root, "Name[N]" where an earlier
    // sibling has the same name.
    static std::string PathOf(const GameObject& object);
    // Where the driver puts the finger down: the centre of the object's world rectangle in screen
    // pixels; none without a rectangle.
    static std::optional<Vector2> ScreenCentre(const GameObject& object);

    static constexpr int kDragFrames = 6;

private:
    enum class Kind { Tap, Drag, LongPress };
    struct Gesture {
        Kind kind;
        int finger;
        Vector2 from;
        Vector2 delta;
        float seconds;
        int framesRun = 0;
        float held = 0.0f;
        bool released = false;
    };

    UiDriverResult Begin(Kind kind, std::string_view path, Vector2 delta, float seconds);
    UiDriverResult RunBlocking(UiDriverResult begun);
    void EndNow();

    FrameTicker ticker_;
    std::optional<Gesture> gesture_;
};

}  // namespace platform
