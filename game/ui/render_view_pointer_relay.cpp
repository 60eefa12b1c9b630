/*
 * Carries pointer events from a UI rectangle over to the scene of the camera shown in it. Setup
 * stores the anchor, camera, rectangle and fallback and empties both lists, so handlers and
 * targets have to be added after it. An event is first mapped to a point on the camera's screen,
 * and presses, drags and releases that miss the rectangle are dropped. Those that pass go to the
 * registered handlers, while a click casts a ray and looks for registered targets among its hits.
 */
#include "game/ui/render_view_pointer_relay.h"

#include <algorithm>
#include <utility>

#include "game/framework/component_lookup.h"
#include "platform/math/vector3.h"
#include "platform/render/collider.h"
#include "platform/render/physics.h"
#include "platform/ui/rect_transform_utility.h"

void RenderViewPointerRelay::Setup(platform::GameObject* anchor, platform::Camera* camera,
                                   platform::RectTransform* rect, std::function<void()> fallback) {
    anchor_ = anchor;
    camera_ = camera;
    rect_ = rect;
    fallback_ = std::move(fallback);
    handlers_.clear();
    targets_.clear();
}

void RenderViewPointerRelay::AddHandler(IRenderViewPointerHandler* handler) {
    if (handler) handlers_.push_back(handler);
}

void RenderViewPointerRelay::RemoveHandler(IRenderViewPointerHandler* handler) {
    // Removes every entry of this handler, so one call is enough even if it was added twice; an
    // unknown handler changes nothing.
    std::erase(handlers_, handler);
}

void RenderViewPointerRelay::AddTarget(IRenderViewClickTarget* target) {
    if (target) targets_.push_back(target);
}

void RenderViewPointerRelay::RemoveTarget(IRenderViewClickTarget* target) {
    std::erase(targets_, target);
}

// Keeps the fallback and both lists. With no camera or rectangle Map fails, so handlers hear
// nothing more and a click can only run the fallback.
void RenderViewPointerRelay::Clear() {
    anchor_ = nullptr;
    camera_ = nullptr;
    rect_ = nullptr;
}

bool RenderViewPointerRelay::MapToCamera(const platform::RectTransform& rect,
                                         const platform::Camera* eventCamera,
                                         const platform::Camera& targetCamera, platform::Vector2& point,
                                         const platform::Vector2& screenPosition) {
    point = {-1.0f, -1.0f};
    const std::optional<platform::Vector2> local =
        platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPosition, eventCamera);
    if (!local) return false;
    const platform::Rect area = rect.rect();
    // An empty rectangle would mean dividing by zero below; the point stays at (-1, -1).
    if (area.width <= 0.0f || area.height <= 0.0f) return false;
    // Takes the local origin to be the rectangle's centre: in a rectangle 400 wide, local x 100
    // gives (100 + 200) / 400 = 0.75, and x -200 gives 0.
    const float u = (local->x + area.width / 2.0f) / area.width;
    const float v = (local->y + area.height / 2.0f) / area.height;
    const platform::Vector3 screen = targetCamera.ViewportToScreenPoint({u, v, 0.0f});
    point = {screen.x, screen.y};
    // A position outside still fills in the point, so callers must go by the answer: u = 1.2
    // yields a point beyond the camera's edge, and false.
    return u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f;
}

bool RenderViewPointerRelay::Map(const platform::PointerEventData& eventData,
                                 platform::Vector2& point) const {
    if (!rect_ || !camera_) return false;
    return MapToCamera(*rect_, eventData.pressEventCamera.get(), *camera_, point, eventData.position);
}

void RenderViewPointerRelay::OnPointerDown(platform::PointerEventData& eventData) {
    platform::Vector2 point;
    if (!Map(eventData, point)) return;
    pressed_ = true;
    // A copy: a handler may unregister itself while it is told.
    const std::vector<IRenderViewPointerHandler*> handlers = handlers_;
    for (IRenderViewPointerHandler* handler : handlers) handler->OnRelayedPointerDown(eventData);
}

void RenderViewPointerRelay::OnDrag(platform::PointerEventData& eventData) {
    platform::Vector2 point;
    if (!Map(eventData, point)) return;
    const std::vector<IRenderViewPointerHandler*> handlers = handlers_;
    for (IRenderViewPointerHandler* handler : handlers) handler->OnRelayedDrag(eventData);
}

void RenderViewPointerRelay::OnPointerUp(platform::PointerEventData& eventData) {
    // Cleared before mapping, so that a release outside the rectangle also ends the press;
    // otherwise OnPointerClick would go on ignoring clicks.
    pressed_ = false;
    platform::Vector2 point;
    if (!Map(eventData, point)) return;
    const std::vector<IRenderViewPointerHandler*> handlers = handlers_;
    for (IRenderViewPointerHandler* handler : handlers) handler->OnRelayedPointerUp(eventData);
}

void RenderViewPointerRelay::OnPointerClick(platform::PointerEventData& eventData) {
    // The release has to arrive before its click. A click during a press is dropped without
    // running the fallback.
    if (pressed_) return;
    platform::Vector2 point;
    if (!anchor_ || !Map(eventData, point)) {
        RunFallback();
        return;
    }
    // Changes the caller's event: targets get the point on the camera's screen in place of the
    // original position.
    eventData.position = point;
    platform::Physics::RaycastNonAlloc(camera_->ScreenPointToRay({point.x, point.y, 0.0f}), hits_);
    const std::vector<IRenderViewClickTarget*> targets = targets_;
    // There is no early exit, so one click can reach several targets along the ray.
    for (const platform::RaycastHit& hit : hits_) {
        if (!hit.collider) continue;
        IRenderViewClickTarget* target =
            ComponentLookup::Find<IRenderViewClickTarget>(hit.collider->gameObject());
        // The list check keeps out components that implement the interface but were not added to
        // this relay.
        if (target && std::find(targets.begin(), targets.end(), target) != targets.end())
            target->OnRelayedClick(eventData);
    }
}

void RenderViewPointerRelay::RunFallback() const {
    if (fallback_) fallback_();
}
