/*
 * Turns a path into a touch gesture. Each gesture call goes through Begin, which resolves the
 * path, checks by raycast that a touch would reach the object, ends a gesture still under way and
 * injects the finger down. The stored gesture is then a small state machine: each Step, made after
 * a frame has run, injects the next move or the up, and a last Step clears it. The blocking calls
 * loop over ticker and Step themselves; the host-ticked ones leave that loop to the caller.
 * Resolve and PathOf draw on the same sibling lists and count indexes among active objects.
 */
#include "platform/ui/ui_driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

// A path segment: a name, and the index among active siblings of that name when "[N]" follows it.
struct Segment {
    std::string_view name;
    std::optional<int> index;
};

// Each way out returns a segment, falling back to the whole text as a plain name, so Resolve can
// dereference the answer untested. "Button[2]" has its bracket at 6 and 9 - 6 - 2 = 1 digit,
// giving the name "Button" and index 2.
std::optional<Segment> ParseSegment(std::string_view text) {
    Segment segment{text, std::nullopt};
    if (text.empty() || text.back() != ']') return segment;
    const std::size_t open = text.rfind('[');
    if (open == std::string_view::npos) return segment;
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // "a[x]" is a name with brackets in it, not an index.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || index < 0)
        return segment;
    segment.name = text.substr(0, open);
    segment.index = index;
    return segment;
}

// Empty parts are dropped, so "A//B" and "A/B/" both give A and B. The views point into `path`,
// whose characters must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        if (slash > at) parts.push_back(path.substr(at, slash - at));
        // After the last part this is size + 1, which ends the loop.
        at = slash + 1;
    }
    return parts;
}

// The object among candidates that the segment names: the first of that name, or the index-th active
// one of that name.
template <class Range>
GameObject* Pick(const Range& candidates, const Segment& segment) {
    int activeSeen = 0;
    for (GameObject* object : candidates) {
        if (object->name() != segment.name) continue;
        // Without an index the first match wins even when inactive; only indexed segments skip
        // inactive objects.
        if (!segment.index) return object;
        if (!object->activeInHierarchy()) continue;
        // Compares before counting, so indexes start at 0. With three objects named A, the second
        // inactive, "A[1]" is the third.
        if (activeSeen++ == *segment.index) return object;
    }
    return nullptr;
}

std::vector<GameObject*> ChildrenOf(const Transform& transform) {
    std::vector<GameObject*> children;
    children.reserve(static_cast<std::size_t>(transform.childCount()));
    for (int i = 0; i < transform.childCount(); ++i) children.push_back(&transform.GetChild(i).gameObject());
    return children;
}

// Keeps the runtime's object order, which stands in for sibling order among roots; empty when no
// runtime is current.
std::vector<GameObject*> Roots() {
    std::vector<GameObject*> roots;
    if (Runtime* runtime = Runtime::current()) {
        for (GameObject* object : runtime->allGameObjects())
            if (!object->transform().parent()) roots.push_back(object);
    }
    return roots;
}

// Follows one Pick per level and never backtracks: if the first child named A lacks the next name,
// a second A is not tried. `first` is the segment to start from, as the caller has already matched
// the one before it.
GameObject* Descend(GameObject* from, const std::vector<Segment>& segments, std::size_t first) {
    for (std::size_t i = first; from && i < segments.size(); ++i)
        from = Pick(ChildrenOf(from->transform()), segments[i]);
    return from;
}

// The gesture reaches `target` from the hit: the hit is the target, or lies below it and the handler
// the event system would give the gesture is the target.
bool Reaches(GameObject& target, GameObject* hit, bool drag) {
    if (!hit) return false;
    if (hit == &target) return true;
    GameObject* handler = nullptr;
    // A drag is claimed by a drag handler. A press goes to the handler for the down, and the click
    // handler counts only when there is none.
    if (drag) {
        handler = EventSystem::GetEventHandler<IDragHandler>(hit);
    } else {
        handler = EventSystem::GetEventHandler<IPointerDownHandler>(hit);
        if (!handler) handler = EventSystem::GetEventHandler<IPointerClickHandler>(hit);
    }
    if (handler != &target) return false;
    // Confirms that the hit lies below the target by climbing its parents.
    for (const Transform* at = &hit->transform(); at; at = at->parent())
        if (&at->gameObject() == &target) return true;
    return false;
}

int FreeFinger() {
    Vector2 ignored;
    for (int finger = 0; finger <= InputScript::kMaxFinger; ++finger)
        if (!InputInjection::FingerPosition(finger, ignored)) return finger;
    return InputScript::kMaxFinger;
}

// One frame's length as the clock last reported it; a frame that took no time counts as a 60th of a
// second, so that a long press always ends.
float LastFrameSeconds() {
    const float dt = Time::unscaledDeltaTime();
    return dt > 0.0f ? dt : 1.0f / 60.0f;
}

// Shared by Check and Begin, so a check predicts what a gesture would answer. The tests run from
// the path outwards and the first failure names the result; `found` stays null unless all of them
// pass.
UiDriverResult CheckObject(std::string_view path, bool drag, GameObject** found) {
    *found = nullptr;
    GameObject* object = UiDriver::Resolve(path);
    if (!object) return {UiDriverResult::Kind::NotFound, std::string(path)};
    if (!object->activeInHierarchy()) return {UiDriverResult::Kind::Inactive, std::string(path)};
    if (!EventSystem::current()) return {UiDriverResult::Kind::NoEventSystem, {}};
    const std::optional<Vector2> centre = UiDriver::ScreenCentre(*object);
    if (!centre) return {UiDriverResult::Kind::Missed, std::string(path)};
    const std::vector<RaycastResult> hits = EventSystem::RaycastAll(*centre);
    if (hits.empty()) return {UiDriverResult::Kind::Missed, std::string(path)};
    // The front hit is the topmost one, which is what a real touch at this point would meet.
    GameObject* top = hits.front().gameObject.get();
    if (!Reaches(*object, top, drag)) return {UiDriverResult::Kind::Covered, UiDriver::PathOf(*top)};
    *found = object;
    return {};
}

}  // namespace

std::string UiDriverResult::ToString() const {
    switch (kind) {
        case Kind::Done:
            return "done";
        case Kind::NotFound:
            return "not found: " + path;
        case Kind::Inactive:
            return "inactive: " + path;
        case Kind::Covered:
            return "covered by " + path;
        case Kind::Missed:
            return "missed: " + path;
        case Kind::NoEventSystem:
            return "no event system";
    }
    return "done";
}

// The ticker keeps a reference to the runtime, which must therefore outlive the driver's use of
// it.
UiDriver::UiDriver(Runtime& runtime, float frameSeconds)
    : ticker_([&runtime, frameSeconds] { runtime.tick(frameSeconds); }) {}

GameObject* UiDriver::Resolve(std::string_view path) {
    // A leading slash changes nothing: "/Root/A" is read as "Root/A".
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::vector<Segment> segments;
    for (std::string_view part : SplitPath(path)) segments.push_back(*ParseSegment(part));
    if (segments.empty()) return nullptr;
    // From a root, as GameObject::Find goes: the first root of the name that holds the rest active,
    // else the first that holds it at all.
    GameObject* inactive = nullptr;
    const std::vector<GameObject*> roots = Roots();
    // Returns only an active find, and remembers the first inactive one so that it can serve if no
    // later start gives an active object.
    const auto tryFrom = [&](GameObject* start) -> GameObject* {
        GameObject* found = Descend(start, segments, 1);
        if (found && found->activeInHierarchy()) return found;
        if (found && !inactive) inactive = found;
        return nullptr;
    };
    // An index settles which root is meant, so only that one is tried; a plain name tries each
    // root that bears it.
    if (segments.front().index) {
        if (GameObject* root = Pick(roots, segments.front()))
            if (GameObject* found = tryFrom(root)) return found;
    } else {
        for (GameObject* root : roots)
            if (root->name() == segments.front().name)
                if (GameObject* found = tryFrom(root)) return found;
    }
    // An inactive object reached from a root is preferred to an active one found from deeper in
    // the hierarchy.
    if (inactive) return inactive;
    // Else from any object of the first name, active ones first.
    std::vector<GameObject*> all;
    if (Runtime* runtime = Runtime::current()) all = runtime->allGameObjects();
    std::vector<GameObject*> named;
    for (GameObject* object : all)
        if (object->transform().parent() && object->name() == segments.front().name) named.push_back(object);
    // The partition is stable, so within the active and the inactive group the runtime's order
    // still decides which object is first.
    std::stable_partition(named.begin(), named.end(), [](GameObject* o) { return o->activeInHierarchy(); });
    if (segments.front().index) {
        const Segment& first = segments.front();
        // The index counts over all non-root objects of that name, not just those under one
        // parent.
        GameObject* start = Pick(named, first);
        return start ? Descend(start, segments, 1) : nullptr;
    }
    for (GameObject* start : named)
        if (GameObject* found = tryFrom(start)) return found;
    return inactive;
}

std::string UiDriver::PathOf(const GameObject& object) {
    std::vector<std::string> parts;
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        const GameObject& here = at->gameObject();
        const std::vector<GameObject*> siblings = at->parent() ? ChildrenOf(*at->parent()) : Roots();
        // Plain name when it is the first of its name; else its place among the active ones.
        bool first = true;
        int activeBefore = 0;
        // Any earlier sibling of the name, even an inactive one, makes an index necessary, but
        // only active ones raise it, matching how Pick counts. After one inactive "Item", an
        // active "Item" becomes "Item[0]"; the plain name would lead to the inactive one.
        for (GameObject* sibling : siblings) {
            if (sibling == &here) break;
            if (sibling->name() != here.name()) continue;
            first = false;
            if (sibling->activeInHierarchy()) ++activeBefore;
        }
        std::string part = here.name();
        if (!first && here.activeInHierarchy()) part += "[" + std::to_string(activeBefore) + "]";
        parts.push_back(std::move(part));
    }
    std::string path;
    // The parts were gathered from the object up to its root, so they are joined backwards.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (!path.empty()) path += '/';
        path += *part;
    }
    return path;
}

std::optional<Vector2> UiDriver::ScreenCentre(const GameObject& object) {
    const auto* rect = object.transform().As<RectTransform>();
    if (!rect) return std::nullopt;
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the centre even when the rectangle is
    // rotated.
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    Canvas* canvas = Canvas::Of(object.transform());
    Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    const Vector3 screen = camera ? camera->WorldToScreenPoint(centre) : centre;
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) return std::nullopt;
    return Vector2{screen.x, screen.y};
}

UiDriverResult UiDriver::Check(std::string_view path) {
    GameObject* found = nullptr;
    return CheckObject(path, false, &found);
}

// A failed check returns before anything is touched, so a gesture already under way goes on.
UiDriverResult UiDriver::Begin(Kind kind, std::string_view path, Vector2 delta, float seconds) {
    GameObject* found = nullptr;
    UiDriverResult result = CheckObject(path, kind == Kind::Drag, &found);
    if (!result.done()) return result;
    EndNow();
    // CheckObject has just obtained a centre for this object, so the optional holds a value.
    const Vector2 from = *ScreenCentre(*found);
    const int finger = FreeFinger();
    InputInjection::TouchDown(finger, from.x, from.y);
    // A negative or non-finite duration becomes 0, which makes a long press lift on its first
    // Step.
    gesture_ = Gesture{kind, finger, from, delta, std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f};
    return result;
}

void UiDriver::EndNow() {
    // Once the up has been injected the finger is no longer this gesture's, so it must not be
    // lifted again.
    if (gesture_ && !gesture_->released) InputInjection::TouchUp(gesture_->finger);
    gesture_.reset();
}

bool UiDriver::Step() {
    if (!gesture_) return false;
    Gesture& g = *gesture_;
    // Step follows a frame, so this counts the frames run since the down, starting at 1.
    ++g.framesRun;
    // The up was injected on an earlier Step and its frame has now run. A blocking tap thus takes
    // two frames: one for the down and one for the up.
    if (g.released) {
        gesture_.reset();
        return false;
    }
    switch (g.kind) {
        case Kind::Tap:
            InputInjection::TouchUp(g.finger);
            g.released = true;
            break;
        case Kind::Drag:
            if (g.framesRun <= kDragFrames) {
                // The position is worked out from the start point, not added up, so the sixth move
                // lands on the full offset: 60 pixels go in steps of 10. The seventh Step lifts
                // the finger and the eighth ends the gesture.
                const float t = static_cast<float>(g.framesRun) / static_cast<float>(kDragFrames);
                InputInjection::TouchMove(g.finger, g.from.x + g.delta.x * t, g.from.y + g.delta.y * t);
            } else {
                InputInjection::TouchUp(g.finger);
                g.released = true;
            }
            break;
        case Kind::LongPress: {
            // Held from the frame that saw the down; up on the frame that brings it to `seconds`.
            const float frame = LastFrameSeconds();
            // The first frame only delivers the down, so holding time counts from the second.
            if (g.framesRun > 1) g.held += frame;
            // Looks one frame ahead, since the up takes effect in the frame to come. For 0.5 s at
            // 0.1 s a frame, the fifth Step has held 0.4 and lifts. The small tolerance keeps
            // float rounding from adding a frame.
            if (g.held + frame >= g.seconds - 1e-6f) {
                InputInjection::TouchUp(g.finger);
                g.released = true;
            }
            break;
        }
    }
    return true;
}

UiDriverResult UiDriver::RunBlocking(UiDriverResult begun) {
    if (!begun.done()) return begun;
    // The ticker runs first because the injected down needs a frame before Step may go on. A
    // failed start has returned above without running any.
    do {
        ticker_();
    } while (Step());
    return begun;
}

UiDriverResult UiDriver::Press(std::string_view path) {
    return Begin(Kind::Tap, path, {}, 0.0f);
}

UiDriverResult UiDriver::PressDrag(std::string_view path, float dx, float dy) {
    // A non-finite offset counts as no movement on that axis, so no such position is injected.
    const auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    return Begin(Kind::Drag, path, {finite(dx), finite(dy)}, 0.0f);
}

UiDriverResult UiDriver::PressLong(std::string_view path, float seconds) {
    return Begin(Kind::LongPress, path, {}, seconds);
}

UiDriverResult UiDriver::Tap(std::string_view path) {
    // Tested before Press, so a driver without a ticker throws with no finger left down.
    if (!ticker_) throw std::logic_error("UiDriver::Tap needs a frame ticker");
    return RunBlocking(Press(path));
}

UiDriverResult UiDriver::Drag(std::string_view path, float dx, float dy) {
    if (!ticker_) throw std::logic_error("UiDriver::Drag needs a frame ticker");
    return RunBlocking(PressDrag(path, dx, dy));
}

UiDriverResult UiDriver::LongPress(std::string_view path, float seconds) {
    if (!ticker_) throw std::logic_error("UiDriver::LongPress needs a frame ticker");
    return RunBlocking(PressLong(path, seconds));
}

}  // namespace platform
