#pragma once
// Keeps an interface object over a 3-D target: each frame, after the cameras have moved, it takes the
// point of the interface camera at the target's viewport position and the depth it had at start.
// Without a target or world camera it destroys its own object.
#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform {
class Camera;
class Transform;
class TypeRegistry;
}  // namespace platform

class ScreenSpaceFollower : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> target;
    platform::Ref<platform::Camera> uiCamera;
    platform::Ref<platform::Camera> worldCamera;
    bool destroyWhenNoTarget = true;
    std::int32_t mode = -1;

    float get_Depth() const { return depth_; }
    bool get_IsModeOne() const { return mode == 1; }
    void Follow();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override { Follow(); }

private:
    float depth_ = 0.0f;
    platform::Transform* cachedTransform_ = nullptr;
};
