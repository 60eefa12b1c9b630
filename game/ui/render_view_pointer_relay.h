#pragma once
// Lets a UI rectangle that shows a camera's picture act as that camera's screen: presses, drags and
// releases on the rectangle reach the registered pointer handlers in the camera's screen pixels, and a
// click is cast as a ray from the camera into the scene and given to the registered click targets it
// hits. Anything else a click meets runs the fallback.
#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"
#include "platform/render/camera.h"
#include "platform/render/raycast_hit.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"

class IRenderViewPointerHandler {
public:
    virtual ~IRenderViewPointerHandler() = default;
    virtual void OnRelayedPointerDown(platform::PointerEventData& eventData) = 0;
    virtual void OnRelayedDrag(platform::PointerEventData& eventData) = 0;
    virtual void OnRelayedPointerUp(platform::PointerEventData& eventData) = 0;
};

// Implemented by a component on the object of a collider seen through the relay's camera.
class IRenderViewClickTarget {
public:
    virtual ~IRenderViewClickTarget() = default;
    virtual void OnRelayedClick(platform::PointerEventData& eventData) = 0;
};

class RenderViewPointerRelay : public platform::Behaviour,
                               public platform::IPointerDownHandler,
                               public platform::IDragHandler,
                               public platform::IPointerUpHandler,
                               public platform::IPointerClickHandler {
public:
    void Setup(platform::GameObject* anchor, platform::Camera* camera, platform::RectTransform* rect,
               std::function<void()> fallback);
    // Handlers and targets are not owned: whoever adds one removes it before it goes.
    void AddHandler(IRenderViewPointerHandler* handler);
    void RemoveHandler(IRenderViewPointerHandler* handler);
    void AddTarget(IRenderViewClickTarget* target);
    void RemoveTarget(IRenderViewClickTarget* target);
    void Clear();

    // The screen position on the rectangle (seen through eventCamera) as a screen point of
    // targetCamera; true only inside the rectangle. The point is (-1, -1) when the position cannot be
    // brought into the rectangle's plane.
    static bool MapToCamera(const platform::RectTransform& rect, const platform::Camera* eventCamera,
                            const platform::Camera& targetCamera, platform::Vector2& point,
                            const platform::Vector2& screenPosition);

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerClick(platform::PointerEventData& eventData) override;

    bool pressed() const { return pressed_; }

private:
    bool Map(const platform::PointerEventData& eventData, platform::Vector2& point) const;
    void RunFallback() const;

    platform::Ref<platform::GameObject> anchor_;
    platform::Ref<platform::Camera> camera_;
    platform::Ref<platform::RectTransform> rect_;
    std::function<void()> fallback_;
    std::vector<platform::RaycastHit> hits_;
    bool pressed_ = false;
    std::vector<IRenderViewPointerHandler*> handlers_;
    std::vector<IRenderViewClickTarget*> targets_;
};
