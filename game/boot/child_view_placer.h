#pragma once
// Configures a child view with the main camera and this object's rectangle, and parents it under this
// object as its first child.
#include "game/framework/base_behaviour.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

// What a placed child view is handed; what it does with it is its own.
class IPlacedChildView {
public:
    virtual ~IPlacedChildView() = default;
    virtual void Configure(float distance, const platform::Ref<platform::Camera>& camera,
                           const platform::Ref<platform::RectTransform>& rect) = 0;
    virtual void SetReferences(const platform::Ref<platform::Object>& first,
                               const platform::Ref<platform::Object>& second) = 0;
};

class ChildViewPlacer : public BaseBehaviour {
public:
    static constexpr float kDefaultDistance = 10.0f;

    // Set in the scene.
    platform::Ref<platform::Object> firstReference;
    platform::Ref<platform::Object> secondReference;
    // A component that implements IPlacedChildView.
    platform::Ref<platform::Component> child;
    float distance = kDefaultDistance;

protected:
    void Start() override;
};
