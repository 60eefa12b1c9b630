#pragma once

// Turns the touches of the input (the mouse as touch 0 when the input says so) into pointer events:
// down, up, click (a press and a release on the same object), begin drag, drag and end drag. What lies
// under a pointer comes from a raycast over the graphics of every canvas in draw order, topmost first:
// overlay canvases above camera and world ones, then the higher sort order, then later in the
// hierarchy. Graphics that are not raycast targets, under a canvas group that does not block raycasts,
// outside a rect mask above them, or refused by a raycast filter are passed through. Each event goes to
// the nearest handler at or above the hit object (see pointer_handlers.h). The current (most recently
// enabled) event system processes the input, once per frame in its Update.

#include <map>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/vector2.h"
#include "platform/ui/pointer_event_data.h"

namespace platform {

class EventSystem final : public Behaviour {
public:
    static EventSystem* current();

    // Pixels a press must travel before a drag begins.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void setPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }

    // The graphics under a screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);
    // The same into `found` (cleared first), whose storage is reused.
    static void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& found);
    // Whether that pointer is down over a graphic now.
    bool IsPointerOverGameObject(int pointerId) const;

    // The nearest object at or above `object` that has an active, enabled component implementing
    // Handler; null when none.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (Transform* at = object ? &object->transform() : nullptr; at; at = at->parent()) {
            if (HasHandler<Handler>(at->gameObject())) return &at->gameObject();
        }
        return nullptr;
    }
    // Calls every active, enabled Handler of the object, in component order; answers whether any ran.
    // A handler may destroy or disable the others: they are checked again before each call.
    template <class Handler, class Call>
    static bool Execute(GameObject* target, Call call) {
        if (!target) return false;
        std::vector<Ref<Behaviour>> found;
        for (const Ref<Behaviour>& behaviour : target->GetComponents<Behaviour>()) {
            if (behaviour->template As<Handler>()) found.push_back(behaviour);
        }
        bool ran = false;
        for (const Ref<Behaviour>& behaviour : found) {
            Behaviour* live = behaviour.get();
            if (!live || !live->isActiveAndEnabled()) continue;
            call(*live->template As<Handler>());
            ran = true;
        }
        return ran;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class Handler>
    static bool HasHandler(const GameObject& object) {
        for (const Ref<Behaviour>& behaviour : object.GetComponents<Behaviour>()) {
            if (behaviour->template As<Handler>() && behaviour->isActiveAndEnabled()) return true;
        }
        return false;
    }

    void Press(PointerEventData& pointer);
    void Move(PointerEventData& pointer);
    // Ended (a click may follow) or cancelled.
    void Release(PointerEventData& pointer, bool ended);
    static void Aim(PointerEventData& pointer, const Vector2& position);

    using Pointers = std::map<int, PointerEventData>;

    int pixelDragThreshold_ = 10;
    Pointers pointers_;
    // The fingers of this frame, kept for their storage.
    std::vector<int> seen_;
};

}  // namespace platform
