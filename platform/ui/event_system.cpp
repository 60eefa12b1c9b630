#include "platform/ui/event_system.h"

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_raycast_filter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace platform {

namespace {

std::vector<EventSystem*>& enabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

bool Contains(const Transform& transform, const Vector2& point, const Camera* camera) {
    const auto* rect = transform.As<RectTransform>();
    if (!rect) return false;
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, point, camera);
    if (!local) return false;
    const Rect area = rect->rect();
    return local->x >= area.xMin() && local->x <= area.xMax() && local->y >= area.yMin() &&
           local->y <= area.yMax();
}

// Every raycast filter from the graphic up to the nearest canvas that sorts on its own must pass.
bool FiltersPass(const Graphic& graphic, const Vector2& point, const Camera* camera) {
    for (const Transform* at = &graphic.transform(); at; at = at->parent()) {
        const GameObject& object = at->gameObject();
        bool sortsOnItsOwn = false;
        for (const Ref<Behaviour>& behaviour : object.GetComponents<Behaviour>()) {
            if (!behaviour->isActiveAndEnabled()) continue;
            if (const auto* filter = behaviour->As<ICanvasRaycastFilter>()) {
                if (!filter->IsRaycastLocationValid(point, camera)) return false;
            }
            if (const auto* canvas = behaviour->As<Canvas>()) {
                sortsOnItsOwn = sortsOnItsOwn || canvas->overrideSorting();
            }
        }
        if (sortsOnItsOwn) break;
    }
    return true;
}

bool Hittable(const Graphic& graphic, const Vector2& point, const Camera* camera) {
    if (!Contains(graphic.transform(), point, camera)) return false;
    if (!CanvasGroup::GroupsBlockRaycasts(graphic.gameObject())) return false;
    for (const Transform* at = graphic.transform().parent(); at; at = at->parent()) {
        const Ref<RectMask2D> mask = at->gameObject().GetComponent<RectMask2D>();
        if (mask && mask->isActiveAndEnabled() && !Contains(*at, point, camera)) return false;
    }
    return FiltersPass(graphic, point, camera);
}

// Sibling indices from the root down: later keys are drawn later, on top.
std::vector<int> HierarchyKey(const Transform& transform) {
    std::vector<int> key;
    for (const Transform* at = &transform; at; at = at->parent()) key.push_back(at->GetSiblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

EventSystem* EventSystem::current() {
    return enabledSystems().empty() ? nullptr : enabledSystems().back();
}

void EventSystem::OnEnable() {
    std::erase(enabledSystems(), this);
    enabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(enabledSystems(), this);
    // Pointers held now end without a click; the objects that took them hear of it.
    std::map<int, PointerEventData> held;
    held.swap(pointers_);
    for (auto& [id, pointer] : held) Release(pointer, false);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) {
    struct Hit {
        bool overlay;
        int order;
        std::vector<int> hierarchy;
        int id;
        RaycastResult result;
    };
    // The canvas of each transform met, so that siblings share their parent's walk up; objects are
    // matched against the live canvases rather than searched for one.
    std::unordered_map<const Transform*, Canvas*> canvasOf;
    std::unordered_map<const GameObject*, Canvas*> canvasOn;
    for (Canvas* canvas : Canvas::Live()) canvasOn.emplace(&canvas->gameObject(), canvas);
    const auto findCanvas = [&](const Transform& start) {
        std::vector<const Transform*> path;
        Canvas* found = nullptr;
        for (const Transform* at = &start; at; at = at->parent()) {
            if (const auto known = canvasOf.find(at); known != canvasOf.end()) {
                found = known->second;
                break;
            }
            path.push_back(at);
            if (const auto own = canvasOn.find(&at->gameObject()); own != canvasOn.end()) {
                found = own->second;
                break;
            }
        }
        for (const Transform* at : path) canvasOf.emplace(at, found);
        return found;
    };
    std::vector<Hit> hits;
    for (Graphic* graphic : Graphic::All()) {
        if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled()) continue;
        Canvas* canvas = findCanvas(graphic->transform());
        Camera* camera = canvas ? canvas->eventCamera() : nullptr;
        if (!Hittable(*graphic, screenPoint, camera)) continue;
        const int order = canvas ? canvas->sortingCanvas()->sortingOrder() : 0;
        const bool overlay =
            !canvas || canvas->rootCanvas()->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
        RaycastResult result{graphic, &graphic->gameObject(), camera, order, screenPoint};
        hits.push_back({overlay, order, HierarchyKey(graphic->transform()), graphic->GetInstanceID(),
                        std::move(result)});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::tie(a.overlay, a.order, a.hierarchy, a.id) >
               std::tie(b.overlay, b.order, b.hierarchy, b.id);
    });
    std::vector<RaycastResult> found;
    found.reserve(hits.size());
    for (Hit& hit : hits) found.push_back(std::move(hit.result));
    return found;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto pointer = pointers_.find(pointerId);
    return pointer != pointers_.end() && pointer->second.pointerEnter;
}

void EventSystem::Aim(PointerEventData& pointer, const Vector2& position) {
    pointer.delta = position - pointer.position;
    pointer.position = position;
    const std::vector<RaycastResult> hits = RaycastAll(position);
    pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    pointer.pointerEnter = pointer.pointerCurrentRaycast.gameObject;
    pointer.enterEventCamera = pointer.pointerCurrentRaycast.eventCamera;
}

void EventSystem::Press(PointerEventData& pointer) {
    pointer.delta = {};
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    pointer.pressEventCamera = pointer.enterEventCamera;
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    // Handles: a down handler may destroy what was hit.
    const Ref<GameObject> hit = pointer.pointerEnter;
    Ref<GameObject> pressed = GetEventHandler<IPointerDownHandler>(hit.get());
    if (pressed) {
        Execute<IPointerDownHandler>(pressed.get(),
                                     [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
    } else {
        pressed = GetEventHandler<IPointerClickHandler>(hit.get());
    }
    pointer.pointerPress = pressed;
    pointer.rawPointerPress = hit;
    pointer.pointerDrag = GetEventHandler<IDragHandler>(hit.get());
}

void EventSystem::Move(PointerEventData& pointer) {
    if (!pointer.IsPointerMoving()) return;
    if (pointer.pointerDrag && !pointer.dragging) {
        const Vector2 travel = pointer.position - pointer.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold_);
        if (travel.x * travel.x + travel.y * travel.y >= threshold * threshold) {
            Execute<IBeginDragHandler>(pointer.pointerDrag.get(),
                                       [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
            pointer.dragging = true;
            // A press taken by another object than the drag's ends here, without a click.
            if (pointer.pointerPress != pointer.pointerDrag) {
                Execute<IPointerUpHandler>(pointer.pointerPress.get(),
                                           [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
                pointer.eligibleForClick = false;
                pointer.pointerPress = nullptr;
                pointer.rawPointerPress = nullptr;
            }
        }
    }
    if (pointer.dragging) {
        Execute<IDragHandler>(pointer.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(pointer); });
    }
}

void EventSystem::Release(PointerEventData& pointer, bool ended) {
    Execute<IPointerUpHandler>(pointer.pointerPress.get(),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    const Ref<GameObject> clickHandler = GetEventHandler<IPointerClickHandler>(pointer.pointerEnter.get());
    if (ended && pointer.eligibleForClick && pointer.pointerPress && pointer.pointerPress == clickHandler) {
        pointer.clickCount = 1;
        pointer.clickTime = static_cast<float>(Time::unscaledTime());
        Execute<IPointerClickHandler>(clickHandler.get(),
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    }
    if (pointer.dragging) {
        Execute<IEndDragHandler>(pointer.pointerDrag.get(),
                                 [&](IEndDragHandler& h) { h.OnEndDrag(pointer); });
    }
    pointer.eligibleForClick = false;
    pointer.dragging = false;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    pointer.pointerDrag = nullptr;
}

void EventSystem::Update() {
    if (current() != this) return;
    std::set<int> seen;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        seen.insert(touch.fingerId);
        // The pointer is out of the map while its handlers run: one that disables this system does
        // not end it twice.
        const auto held = pointers_.find(touch.fingerId);
        std::optional<PointerEventData> taken;
        if (held != pointers_.end()) {
            taken = std::move(held->second);
            pointers_.erase(held);
        }
        if (touch.phase == TouchPhase::Began) {
            // A finger that went down again without our seeing it lift ends its old press first.
            if (taken) Release(*taken, false);
            taken.emplace();
            taken->pointerId = touch.fingerId;
            taken->position = touch.position;
            Aim(*taken, touch.position);
            Press(*taken);
        } else {
            // A finger that was down before this system took the input is not ours.
            if (!taken) continue;
            Aim(*taken, touch.position);
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                Release(*taken, touch.phase == TouchPhase::Ended);
                continue;
            }
            Move(*taken);
        }
        if (current() == this) {
            pointers_[touch.fingerId] = std::move(*taken);
        } else {
            Release(*taken, false);
        }
    }
    // Fingers that vanished without an end (the input was reset) are cancelled.
    std::vector<PointerEventData> vanished;
    for (auto at = pointers_.begin(); at != pointers_.end();) {
        if (seen.count(at->first)) {
            ++at;
            continue;
        }
        vanished.push_back(std::move(at->second));
        at = pointers_.erase(at);
    }
    for (PointerEventData& pointer : vanished) Release(pointer, false);
}

}  // namespace platform
