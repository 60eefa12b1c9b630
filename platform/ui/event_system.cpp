/*
 * Keeps one PointerEventData per held finger between frames and drives it through press, move and
 * release. Update takes a touch's entry out of pointers_, Aim refreshes its position and the hit
 * under it, and Press, Move or Release then calls handlers found from the stored objects. The
 * entry goes back while the finger stays down and this system stays current. RaycastAll supplies
 * the hits by testing graphics with Hittable and sorting them with DrawnAbove. Handlers and
 * filters can re-enter this code, so shared state is moved into locals before they run.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <optional>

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

// Kept in order of enabling: the last entry is the current system, and disabling it hands the role
// back to the one before.
std::vector<EventSystem*>& enabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Edges count as inside on all four sides. An object without a RectTransform contains no point,
// and neither does a rectangle onto which the screen point can't be projected.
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
        // Checked only after all components of the object, so filters beside the canvas still get
        // their say whatever the component order.
        if (sortsOnItsOwn) break;
    }
    return true;
}

// The graphic's own rectangle is tested first, which drops most candidates before the walks up the
// hierarchy; filters, which run code from outside, come last. Masks are looked up from the parent
// on, so one on the graphic's own object does not clip that graphic here.
bool Hittable(const Graphic& graphic, const Vector2& point, const Camera* camera) {
    if (!Contains(graphic.transform(), point, camera)) return false;
    if (!CanvasGroup::GroupsBlockRaycasts(graphic.gameObject())) return false;
    for (const Transform* at = graphic.transform().parent(); at; at = at->parent()) {
        const Ref<RectMask2D> mask = at->gameObject().GetComponent<RectMask2D>();
        if (mask && mask->isActiveAndEnabled() && !Contains(*at, point, camera)) return false;
    }
    return FiltersPass(graphic, point, camera);
}

int Depth(const Transform* at) {
    int depth = 0;
    for (; at; at = at->parent()) ++depth;
    return depth;
}

// The order of the sibling-index paths from the root down (later is drawn later, on top); an ancestor
// comes before its descendants. Negative, zero or positive.
int CompareHierarchy(const Transform* a, const Transform* b) {
    // Both sides are first lifted to the same depth, then climbed together until they are
    // siblings. For root/A/C against root/B, with A at sibling index 1 and B at 2, C is lifted to
    // A and the result is 1 - 2 = -1: B is drawn later.
    int depthA = Depth(a);
    int depthB = Depth(b);
    const int deeper = depthA - depthB;
    for (; depthA > depthB; --depthA) a = a->parent();
    for (; depthB > depthA; --depthB) b = b->parent();
    // Meeting here means one is an ancestor of the other, or both are the same; the depth
    // difference then puts the descendant later and gives 0 for equal transforms.
    if (a == b) return deeper;
    // Two separate roots both have a null parent, so the loop ends there at the latest and their
    // sibling indices decide.
    while (a->parent() != b->parent()) {
        a = a->parent();
        b = b->parent();
    }
    return a->GetSiblingIndex() - b->GetSiblingIndex();
}

struct Hit {
    bool overlay;
    int order;
    RaycastResult result;
};

// Topmost first: overlay, then sort order, then later in the hierarchy, then the later instance.
bool DrawnAbove(const Hit& a, const Hit& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (a.order != b.order) return a.order > b.order;
    const Transform& ta = a.result.graphic->transform();
    const Transform& tb = b.result.graphic->transform();
    if (&ta != &tb) {
        if (const int order = CompareHierarchy(&ta, &tb); order != 0) return order > 0;
    }
    // Two graphics on one object tie on everything above; the id keeps the order strict and
    // repeatable, as std::sort needs.
    return a.result.graphic->GetInstanceID() > b.result.graphic->GetInstanceID();
}

// Buffers kept between raycasts so that a pointer frame allocates nothing; a raycast started from
// inside another (a filter's) takes fresh ones.
struct RaycastScratch {
    // Parallel to Canvas::Live(): the entry at index i is the object of the live canvas at i.
    std::vector<const GameObject*> canvasObjects;
    std::vector<Hit> hits;
};

RaycastScratch& raycastScratch() {
    static RaycastScratch scratch;
    return scratch;
}

}  // namespace

EventSystem* EventSystem::current() {
    return enabledSystems().empty() ? nullptr : enabledSystems().back();
}

void EventSystem::OnEnable() {
    // Enabling again moves the system to the back instead of listing it twice.
    std::erase(enabledSystems(), this);
    enabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(enabledSystems(), this);
    // Pointers held now end without a click; the objects that took them hear of it.
    std::map<int, PointerEventData> held;
    // Emptied before any handler runs, so handlers that reach this system again find no held
    // pointers and none is released twice.
    held.swap(pointers_);
    for (auto& [id, pointer] : held) Release(pointer, false);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) {
    std::vector<RaycastResult> found;
    RaycastAll(screenPoint, found);
    return found;
}

void EventSystem::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& found) {
    found.clear();
    // Moving the buffers out leaves the shared ones empty for a nested raycast, which therefore
    // can't overwrite the hits being gathered here.
    RaycastScratch scratch = std::move(raycastScratch());
    // Objects are matched against the few live canvases rather than searched for one.
    const std::vector<Canvas*>& live = Canvas::Live();
    scratch.canvasObjects.clear();
    for (Canvas* canvas : live) scratch.canvasObjects.push_back(&canvas->gameObject());
    const auto findCanvas = [&](const Transform& start) -> Canvas* {
        for (const Transform* at = &start; at; at = at->parent()) {
            const auto own =
                std::find(scratch.canvasObjects.begin(), scratch.canvasObjects.end(), &at->gameObject());
            if (own != scratch.canvasObjects.end())
                return live[static_cast<std::size_t>(own - scratch.canvasObjects.begin())];
        }
        return nullptr;
    };
    scratch.hits.clear();
    for (Graphic* graphic : Graphic::All()) {
        if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled()) continue;
        Canvas* canvas = findCanvas(graphic->transform());
        Camera* camera = canvas ? canvas->eventCamera() : nullptr;
        if (!Hittable(*graphic, screenPoint, camera)) continue;
        const int order = canvas ? canvas->sortingCanvas()->sortingOrder() : 0;
        // A graphic with no canvas above it is treated as overlay with order 0 and tested without
        // a camera.
        const bool overlay =
            !canvas || canvas->rootCanvas()->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
        scratch.hits.push_back(
            {overlay, order, RaycastResult{graphic, &graphic->gameObject(), camera, order, screenPoint}});
    }
    std::sort(scratch.hits.begin(), scratch.hits.end(), DrawnAbove);
    for (Hit& hit : scratch.hits) found.push_back(std::move(hit.result));
    // Clearing keeps the capacity, which the move below hands back for the next raycast.
    scratch.hits.clear();
    raycastScratch() = std::move(scratch);
}

// Entries exist only while a finger is held, so an unknown or lifted pointer answers false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto pointer = pointers_.find(pointerId);
    return pointer != pointers_.end() && pointer->second.pointerEnter;
}

void EventSystem::Aim(PointerEventData& pointer, const Vector2& position) {
    // Must be taken before the position is overwritten.
    pointer.delta = position - pointer.position;
    pointer.position = position;
    // Lent out and returned like the raycast buffers, so a nested call starts with an empty vector
    // of its own.
    static std::vector<RaycastResult> kept;
    std::vector<RaycastResult> hits = std::move(kept);
    RaycastAll(position, hits);
    pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    hits.clear();
    kept = std::move(hits);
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
        // With nobody to take the down event, the nearest click handler becomes the pressed
        // object, so that Release can still match it for a click.
        pressed = GetEventHandler<IPointerClickHandler>(hit.get());
    }
    pointer.pointerPress = pressed;
    pointer.rawPointerPress = hit;
    // Looked up after the down handlers ran, so it reflects what they enabled, disabled or
    // destroyed.
    pointer.pointerDrag = GetEventHandler<IDragHandler>(hit.get());
}

void EventSystem::Move(PointerEventData& pointer) {
    if (!pointer.IsPointerMoving()) return;
    if (pointer.pointerDrag && !pointer.dragging) {
        const Vector2 travel = pointer.position - pointer.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Squares are compared to avoid a root. At a threshold of 10, a travel of (6, 8) gives 36
        // + 64 = 100 and starts the drag. Travel is measured from the press position, so slow
        // movement adds up over frames.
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

// The order is up, click, end drag, and only then is the state cleared, so handlers still see the
// press and drag they belong to. Callers pass a pointer that is no longer in pointers_.
void EventSystem::Release(PointerEventData& pointer, bool ended) {
    Execute<IPointerUpHandler>(pointer.pointerPress.get(),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    const Ref<GameObject> clickHandler = GetEventHandler<IPointerClickHandler>(pointer.pointerEnter.get());
    // The click needs the handler under the release point to be the pressed object itself. Sliding
    // from a button's label to its icon still clicks, as both resolve to the button; sliding off
    // it does not.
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
    seen_.clear();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        seen_.push_back(touch.fingerId);
        // The pointer is out of the map while its handlers run: one that disables this system does
        // not end it twice. Its node is kept, so that a held finger's frame allocates nothing.
        Pointers::node_type taken = pointers_.extract(touch.fingerId);
        if (touch.phase == TouchPhase::Began) {
            // A finger that went down again without our seeing it lift ends its old press first.
            if (taken) {
                Release(taken.mapped(), false);
                taken.mapped() = PointerEventData{};
            } else {
                // A node handle can only come out of a map, so a temporary one creates it.
                taken = Pointers{{touch.fingerId, PointerEventData{}}}.extract(touch.fingerId);
            }
            taken.mapped().pointerId = touch.fingerId;
            taken.mapped().button = static_cast<PointerEventData::InputButton>(touch.mouseButton);
            // Set ahead of Aim so that the first delta is zero rather than the distance from the
            // origin.
            taken.mapped().position = touch.position;
            Aim(taken.mapped(), touch.position);
            Press(taken.mapped());
        } else {
            // A finger that was down before this system took the input is not ours.
            if (!taken) continue;
            // Aimed before Release as well, since the click is judged by what lies under the final
            // position.
            Aim(taken.mapped(), touch.position);
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                Release(taken.mapped(), touch.phase == TouchPhase::Ended);
                // Skipping the insert drops the node, and with it the finger.
                continue;
            }
            Move(taken.mapped());
        }
        if (current() == this) {
            pointers_.insert(std::move(taken));
        } else {
            // A handler disabled this system or enabled another. OnDisable could not see this
            // pointer while it was out of the map, so its press ends here.
            Release(taken.mapped(), false);
        }
    }
    // Fingers that vanished without an end (the input was reset) are cancelled.
    std::vector<PointerEventData> vanished;
    for (auto at = pointers_.begin(); at != pointers_.end();) {
        if (std::find(seen_.begin(), seen_.end(), at->first) != seen_.end()) {
            ++at;
            continue;
        }
        vanished.push_back(std::move(at->second));
        at = pointers_.erase(at);
    }
    for (PointerEventData& pointer : vanished) Release(pointer, false);
}

}  // namespace platform
