#include "game/debug/components/screen_space_follower.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"

void ScreenSpaceFollower::Awake() { cachedTransform_ = &transform(); }

void ScreenSpaceFollower::Start() {
    if (target) {
        depth_ = cachedTransform_->position().z - (uiCamera ? uiCamera->transform().position().z : 0.0f);
        Follow();
        return;
    }
    if (destroyWhenNoTarget) {
        platform::Object::Destroy(gameObject());
    } else {
        setEnabled(false);
    }
}

void ScreenSpaceFollower::Follow() {
    if (!target || !worldCamera || !uiCamera) {
        platform::Object::Destroy(gameObject());
        return;
    }
    const platform::Vector3 viewport = worldCamera->WorldToViewportPoint(target->position());
    cachedTransform_->setPosition(uiCamera->ViewportToWorldPoint({viewport.x, viewport.y, depth_}));
}

void ScreenSpaceFollower::RegisterType(platform::TypeRegistry& registry) {
    registry.add<ScreenSpaceFollower>("ScreenSpaceFollower")
        .base<platform::Behaviour>()
        .field("target", &ScreenSpaceFollower::target)
        .field("uiCamera", &ScreenSpaceFollower::uiCamera)
        .field("worldCamera", &ScreenSpaceFollower::worldCamera)
        .field("destroyWhenNoTarget", &ScreenSpaceFollower::destroyWhenNoTarget)
        .field("mode", &ScreenSpaceFollower::mode);
}
