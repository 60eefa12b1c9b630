/*
 * Collects touch, mouse and key events as they are injected and turns them into a per-frame
 * snapshot that game code polls. Injection writes to pending fields of one shared state;
 * AdvanceFrame, run by a player loop hook at the start of a frame, moves them into the fields the
 * Input getters read. An injected event is therefore invisible to those getters until the next
 * advance. Named axes and cursor visibility skip the queue and take effect at once.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include "platform/core/player_loop_hooks.h"

namespace platform {
namespace {

constexpr int kMouseButtons = 3;

bool isMouseButton(int button) {
    return button >= 0 && button < kMouseButtons;
}

struct Finger {
    Touch touch;
    // Position at the end of the last frame, or where the finger landed if it is new;
    // deltaPosition is measured from here.
    Vector2 previous;
    bool changed = false;
};

struct Pending {
    enum class Kind { Down, Move, Up, Cancel } kind;
    int fingerId;
    // False for a release or cancel without coordinates; the finger then keeps its last known
    // position.
    bool hasPosition;
    Vector2 position;
};

struct State {
    std::vector<Finger> fingers;  // in the order they went down
    // Replayed in arrival order, since a down, move and up of one finger mean different things in
    // another order.
    std::vector<Pending> pending;
    // Per mouse button (left, right, middle).
    std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{}, pendingMouseDown{}, pendingMouseUp{};
    // The button the mouse as touch follows: the one that went down while it was not reported.
    int touchButton = -1;
    bool mouseAsTouch = false;
    Vector2 mouse, pendingMouse;
    Vector2 mouseDelta;  // this frame's movement
    bool cursorVisible = true;
    // The transparent comparator lets the getters look up a string_view without building a string.
    std::set<std::string, std::less<>> keysHeld, keysDown, keysUp, pendingKeyDown, pendingKeyUp;
    // What touchCount and GetTouch expose: copies of the fingers, or the one touch made from the
    // mouse.
    std::vector<Touch> reported;
    std::map<std::string, float, std::less<>> axes;
};

// A function-local static is built on first use, so code running during static initialization can
// already call this.
State& state() {
    static State s;
    return s;
}

Finger* findFinger(int fingerId) {
    auto& fingers = state().fingers;
    const auto it = std::find_if(fingers.begin(), fingers.end(),
                                 [&](const Finger& f) { return f.touch.fingerId == fingerId; });
    return it == fingers.end() ? nullptr : &*it;
}

bool isOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// Ages the fingers by one frame, then replays the queued events over them. A finger that ended
// stays listed for one frame, so that pollers can see its last phase, and is erased at the start
// of the next.
void applyTouches(float deltaSeconds) {
    State& s = state();
    std::erase_if(s.fingers, [](const Finger& f) { return isOver(f.touch.phase); });
    for (Finger& f : s.fingers) {
        f.previous = f.touch.position;
        // The default for a finger that gets no event this frame; the events below override it.
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaTime = deltaSeconds;
        f.changed = false;
    }
    for (const Pending& p : s.pending) {
        // Looked up afresh for each event, because adding a finger can reallocate the vector and
        // leave older pointers dangling.
        Finger* finger = findFinger(p.fingerId);
        switch (p.kind) {
            case Pending::Kind::Down:
                if (finger && !isOver(finger->touch.phase)) {
                    finger->touch.position = p.position;  // already down: a move
                    if (finger->touch.phase != TouchPhase::Began) finger->touch.phase = TouchPhase::Moved;
                } else {
                    Finger added;
                    added.touch.fingerId = p.fingerId;
                    added.touch.position = p.position;
                    // Makes the delta zero on landing, rather than a jump from the origin.
                    added.previous = p.position;
                    added.touch.deltaTime = deltaSeconds;
                    added.touch.phase = TouchPhase::Began;
                    s.fingers.push_back(added);
                }
                break;
            case Pending::Kind::Move:
                // A move for a finger that is not down is dropped; it never starts a touch.
                if (finger && !isOver(finger->touch.phase)) {
                    finger->touch.position = p.position;
                    // Began outranks Moved, so a finger that lands and slides within one frame
                    // still reports its start.
                    if (finger->touch.phase != TouchPhase::Began) finger->touch.phase = TouchPhase::Moved;
                }
                break;
            case Pending::Kind::Up:
            case Pending::Kind::Cancel:
                // The first release or cancel decides the phase; later ones for the same finger
                // are ignored.
                if (finger && !isOver(finger->touch.phase)) {
                    if (p.hasPosition) finger->touch.position = p.position;
                    finger->touch.phase =
                        p.kind == Pending::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                break;
        }
    }
    s.pending.clear();
    // Computed once after the replay, so several moves add up: from x 10 through 14 to 20 gives a
    // delta of 10.
    for (Finger& f : s.fingers) f.touch.deltaPosition = f.touch.position - f.previous;
}

// Publishes the mouse state and rebuilds the reported touches. It must run after applyTouches,
// whose fingers it copies.
void applyMouse(float deltaSeconds) {
    State& s = state();
    // Saved before the pending position replaces it, as both the mouse delta and the touch delta
    // need it.
    const Vector2 before = s.mouse;
    for (int b = 0; b < kMouseButtons; ++b) {
        s.mouseDown[b] = s.pendingMouseDown[b];
        s.mouseUp[b] = s.pendingMouseUp[b];
        if (s.mouseDown[b]) s.mouseHeld[b] = true;
        if (s.mouseUp[b]) s.mouseHeld[b] = false;
        // Down and up flags last one frame; only mouseHeld carries over.
        s.pendingMouseDown[b] = s.pendingMouseUp[b] = false;
    }
    s.mouse = s.pendingMouse;
    s.mouseDelta = {s.mouse.x - before.x, s.mouse.y - before.y};

    s.reported.clear();
    for (const Finger& f : s.fingers) s.reported.push_back(f.touch);
    // A touch that ended last frame is gone; a new one follows the first button that went down.
    bool began = false;
    // A button pressed while another is followed does not take over. With left held, pressing
    // right changes nothing here, and releasing left later does not start a touch for right, which
    // needs a fresh press.
    if (s.touchButton < 0) {
        for (int b = 0; b < kMouseButtons && s.touchButton < 0; ++b) {
            if (s.mouseDown[b]) s.touchButton = b;
        }
        began = s.touchButton >= 0;
    }
    // Real fingers take precedence: the mouse becomes a touch only when no finger is reported.
    if (s.mouseAsTouch && s.reported.empty() && s.touchButton >= 0) {
        const int b = s.touchButton;
        Touch mouse;
        mouse.fingerId = 0;
        mouse.mouseButton = b;
        mouse.position = s.mouse;
        mouse.deltaPosition = began ? Vector2() : s.mouse - before;
        mouse.deltaTime = deltaSeconds;
        if (began)
            mouse.phase = TouchPhase::Began;
        else if (s.mouseUp[b])
            mouse.phase = TouchPhase::Ended;
        else
            mouse.phase = mouse.deltaPosition.x != 0.0f || mouse.deltaPosition.y != 0.0f
                              ? TouchPhase::Moved
                              : TouchPhase::Stationary;
        s.reported.push_back(mouse);
    }
    // Cleared only after the touch is reported, so the release frame can still show Ended.
    if (s.touchButton >= 0 && !s.mouseHeld[s.touchButton]) s.touchButton = -1;
}

// Presses are applied before releases, so a key tapped within one frame shows up as both down and
// up and is not left held.
void applyKeys() {
    State& s = state();
    s.keysDown.clear();
    s.keysUp.clear();
    for (const std::string& key : s.pendingKeyDown) {
        // A repeated down for a key already held is not a new press.
        if (!s.keysHeld.contains(key)) s.keysDown.insert(key);
        s.keysHeld.insert(key);
    }
    for (const std::string& key : s.pendingKeyUp) {
        // A release counts only if the key was held.
        if (s.keysHeld.erase(key) > 0) s.keysUp.insert(key);
    }
    s.pendingKeyDown.clear();
    s.pendingKeyUp.clear();
}

// The player loop advances the input once per frame.
const int kFrameHook =
    PlayerLoopHooks::Add(PlayerLoopStage::FrameStart, [](float dt) { Input::AdvanceFrame(dt); });

}  // namespace

int Input::touchCount() {
    return static_cast<int>(state().reported.size());
}

Touch Input::GetTouch(int index) {
    const auto& reported = state().reported;
    // An index out of range gives a default Touch instead of failing.
    if (index < 0 || index >= static_cast<int>(reported.size())) return {};
    return reported[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    // The range check comes first and guards the array access.
    return isMouseButton(button) && state().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return isMouseButton(button) && state().mouseDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return isMouseButton(button) && state().mouseUp[button];
}
Vector3 Input::mousePosition() {
    return state().mouse.toVector3();
}
bool Input::mouseAsTouch() {
    return state().mouseAsTouch;
}
void Input::SetMouseAsTouch(bool on) {
    state().mouseAsTouch = on;
}

bool Input::GetKey(std::string_view name) {
    return state().keysHeld.contains(name);
}
bool Input::GetKeyDown(std::string_view name) {
    return state().keysDown.contains(name);
}
bool Input::GetKeyUp(std::string_view name) {
    return state().keysUp.contains(name);
}

// Getters read the same values until the next call. Touches go before the mouse, which depends on
// them.
void Input::AdvanceFrame(float deltaSeconds) {
    (void)kFrameHook;
    applyTouches(deltaSeconds);
    applyMouse(deltaSeconds);
    applyKeys();
}

float Input::GetAxis(std::string_view name) {
    // The mouse names are matched first, so a value set under either of them is never read. These
    // axes follow this frame's movement and, unlike the stored ones, are not clamped.
    if (name == kMouseXAxis) return state().mouseDelta.x * kMouseAxisPerPixel;
    if (name == kMouseYAxis) return state().mouseDelta.y * kMouseAxisPerPixel;
    const auto it = state().axes.find(name);
    // An axis that was never set reads as zero.
    return it == state().axes.end() ? 0.0f : it->second;
}

bool Cursor::visible() {
    return state().cursorVisible;
}
void Cursor::setVisible(bool visible) {
    state().cursorVisible = visible;
}

// Drops held input, queued events and axes, and makes the cursor visible again. Mouse as touch is
// a setting rather than input, so it survives.
void Input::Reset() {
    const bool mouseAsTouch = state().mouseAsTouch;
    state() = State{};
    state().mouseAsTouch = mouseAsTouch;
}

void InputInjection::TouchDown(int fingerId, float x, float y) {
    state().pending.push_back({Pending::Kind::Down, fingerId, true, {x, y}});
}
void InputInjection::TouchMove(int fingerId, float x, float y) {
    state().pending.push_back({Pending::Kind::Move, fingerId, true, {x, y}});
}
void InputInjection::TouchUp(int fingerId) {
    state().pending.push_back({Pending::Kind::Up, fingerId, false, {}});
}
void InputInjection::TouchUp(int fingerId, float x, float y) {
    state().pending.push_back({Pending::Kind::Up, fingerId, true, {x, y}});
}
void InputInjection::TouchCancel(int fingerId) {
    state().pending.push_back({Pending::Kind::Cancel, fingerId, false, {}});
}
void InputInjection::MouseDown(float x, float y, int button) {
    // An unknown button is ignored, but the position below still applies.
    if (isMouseButton(button)) state().pendingMouseDown[button] = true;
    state().pendingMouse = {x, y};
}
void InputInjection::MouseMove(float x, float y) {
    state().pendingMouse = {x, y};
}
void InputInjection::MouseUp(float x, float y, int button) {
    if (isMouseButton(button)) state().pendingMouseUp[button] = true;
    state().pendingMouse = {x, y};
}
void InputInjection::KeyDown(std::string_view name) {
    state().pendingKeyDown.emplace(name);
}
void InputInjection::KeyUp(std::string_view name) {
    state().pendingKeyUp.emplace(name);
}

void InputInjection::SetAxis(std::string_view name, float value) {
    // Holds until set again or reset; advancing a frame does not return it to zero.
    state().axes[std::string(name)] = std::clamp(value, -1.0f, 1.0f);
}

// Tells where a finger will be once the queue is applied, without changing anything: it starts
// from the current finger and follows the pending events under the same rules as applyTouches. The
// position can be written even when the result is false, for example for a finger that is down
// with a release queued.
bool InputInjection::FingerPosition(int fingerId, Vector2& position) {
    const State& s = state();
    bool down = false;
    if (const Finger* finger = findFinger(fingerId); finger && !isOver(finger->touch.phase)) {
        down = true;
        position = finger->touch.position;
    }
    for (const Pending& p : s.pending) {
        if (p.fingerId != fingerId) continue;
        // A move counts only while the finger is down, but a down counts in either case.
        if (p.kind == Pending::Kind::Down || (p.kind == Pending::Kind::Move && down)) {
            down = true;
            position = p.position;
        } else if (p.kind == Pending::Kind::Up || p.kind == Pending::Kind::Cancel) {
            down = false;
        }
    }
    return down;
}

}  // namespace platform
