#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

bool Contains(const Transform& transform, const Vector2& point) {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform);
    if (!rect) return false;
    const auto corners = rect->GetWorldCorners();
    return point.x >= corners[0].x && point.x <= corners[2].x && point.y >= corners[0].y &&
           point.y <= corners[2].y;
}

// The canvas groups from here up, the nearest first, until one ignores its parents.
template <class Visit>
void ForGroups(const GameObject& object, Visit visit) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        for (const Ref<CanvasGroup>& group : at->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            if (group->ignoreParentGroups) return;
        }
    }
}

bool Hittable(const Graphic& graphic, const Vector2& point) {
    if (!graphic.raycastTarget() || !graphic.isActiveAndEnabled()) return false;
    if (!Contains(graphic.transform(), point)) return false;
    bool blocked = false;
    ForGroups(graphic.gameObject(), [&](const CanvasGroup& group) {
        blocked = !group.blocksRaycasts;
        return !blocked;
    });
    if (blocked) return false;
    for (const Transform* at = graphic.transform().parent(); at; at = at->parent()) {
        const Ref<RectMask2D> mask = at->gameObject().GetComponent<RectMask2D>();
        if (mask && mask->isActiveAndEnabled() && !Contains(*at, point)) return false;
    }
    return true;
}

// Sibling indices from the root down: later keys are drawn later, on top.
std::vector<int> OrderKey(const Transform& transform) {
    std::vector<int> key;
    for (const Transform* at = &transform; at; at = at->parent()) key.push_back(at->GetSiblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

bool Interactable(const GameObject& object) {
    bool interactable = true;
    ForGroups(object, [&](const CanvasGroup& group) {
        interactable = group.interactable;
        return interactable;
    });
    return interactable;
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(const Vector2& screenPoint) {
    std::vector<std::pair<std::vector<int>, Graphic*>> hits;
    for (const Ref<Graphic>& graphic : Object::FindObjectsOfType<Graphic>()) {
        if (Hittable(*graphic, screenPoint)) hits.emplace_back(OrderKey(graphic->transform()), graphic.get());
    }
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Graphic*> found;
    for (const auto& hit : hits) found.push_back(hit.second);
    return found;
}

Button* EventSystem::ButtonAt(const Vector2& screenPoint) {
    const std::vector<Graphic*> hits = RaycastAll(screenPoint);
    if (hits.empty()) return nullptr;
    const Ref<Button> button = hits.front()->gameObject().GetComponentInParent<Button>();
    if (!button || !button->interactable() || !Interactable(button->gameObject())) return nullptr;
    return button.get();
}

void EventSystem::Update() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.phase == TouchPhase::Began) {
            pressed_[touch.fingerId] = ButtonAt(touch.position);
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            const auto down = pressed_.find(touch.fingerId);
            if (down == pressed_.end()) continue;
            const Ref<Button> pressed = down->second;
            pressed_.erase(down);
            if (touch.phase == TouchPhase::Ended && pressed && ButtonAt(touch.position) == pressed.get()) {
                pressed->Click();
            }
        }
    }
}

}  // namespace platform
