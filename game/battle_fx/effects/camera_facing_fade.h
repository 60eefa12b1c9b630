#pragma once
// Keeps its object at the main camera (position and local rotation) and fades the named child's
// materials over the duration: a float property down to 0 and the colour's alpha down to 0. A duration
// of 0 or less sets the float to 0 at once and keeps the alpha.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/math/color.h"
#include "platform/render/renderer.h"

class CameraFacingFade : public BaseBehaviour {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    float duration = 3.0f;

    void FollowCamera();
    void Reset();
    void Step();

protected:
    void Start() override;
    void Update() override { Step(); }

private:
    platform::Ref<platform::Renderer> renderer_;
    float startValue_ = 0.0f;
    float elapsed_ = 0.0f;
    platform::Color startColour_{1.0f, 1.0f, 1.0f, 1.0f};
};
