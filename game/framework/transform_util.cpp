/*
 * Covers small jobs on scene objects: moving one along a single world axis, combining scales up
 * the hierarchy, searching for children, testing what lies under a screen point, and creating
 * objects from templates. The helpers keep no state between calls. Creation goes through one path:
 * the overload that takes a world position calls the layer overload with no layer and moves the
 * result afterwards. Where a missing layer, clip state or template is detected, the helper logs an
 * error and returns early, so callers must be ready for false or null.
 */
#include "game/framework/transform_util.h"

#include <string>

#include "game/framework/debug_log.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/resources.h"
#include "platform/render/camera.h"
#include "platform/render/physics.h"

// Position is read and written as a whole vector, so the other two world coordinates are copied
// back unchanged. With a parent, the local position may change on more than one axis.
void TransformUtil::SetPositionX(platform::Transform& transform, float value) {
    platform::Vector3 p = transform.position();
    p.x = value;
    transform.setPosition(p);
}

void TransformUtil::SetPositionY(platform::Transform& transform, float value) {
    platform::Vector3 p = transform.position();
    p.y = value;
    transform.setPosition(p);
}

void TransformUtil::SetPositionZ(platform::Transform& transform, float value) {
    platform::Vector3 p = transform.position();
    p.z = value;
    transform.setPosition(p);
}

// Multiplies axis by axis and ignores rotation: a local scale of (1, 2, 1) under a parent of (2,
// 2, 2) gives (2, 4, 2). The walk starts at the parent, so a `stop` that is null, the transform
// itself or not an ancestor lets it run to the root.
platform::Vector3 TransformUtil::GetWorldScale(const platform::Transform& transform,
                                               const platform::Transform* stop) {
    platform::Vector3 scale = transform.localScale();
    for (const platform::Transform* t = transform.parent(); t && t != stop; t = t->parent()) {
        scale = platform::Vector3::Scale(scale, t->localScale());
    }
    return scale;
}

// Undoes MultiplyComponents axis by axis. There is no check for zero, so each component of b must
// be nonzero for a usable result.
platform::Vector3 TransformUtil::DivideComponents(const platform::Vector3& a, const platform::Vector3& b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

platform::Vector3 TransformUtil::MultiplyComponents(const platform::Vector3& a, const platform::Vector3& b) {
    return platform::Vector3::Scale(a, b);
}

platform::Transform* TransformUtil::FindChildRecursive(const platform::Transform& transform,
                                                       std::string_view name, bool activeOnly) {
    if (platform::Transform* direct = transform.Find(name)) return direct;
    for (int i = 0; i < transform.childCount(); ++i) {
        // The recursive call passes false, so the activity test is made here, on the one match
        // each child's subtree returns. activeInHierarchy already takes inactive ancestors into
        // account.
        platform::Transform* match = FindChildRecursive(transform.GetChild(i), name, false);
        if (match && (!activeOnly || match->gameObject().activeInHierarchy())) return match;
    }
    return nullptr;
}

void TransformUtil::SetAnimationSpeed(platform::Animation& animation, float speed) {
    const auto& clip = animation.clip();
    // States are looked up by clip name, so the clip is tested first; having no clip and having no
    // state for it end in the same error.
    platform::AnimationState* state = clip ? animation.GetState(clip->name()) : nullptr;
    if (!state) {
        DebugLog::LogError("TransformUtil.SetAnimationSpeed: '{0}' has no state for a default clip",
                           animation.name());
        return;
    }
    state->setSpeed(speed);
}

bool TransformUtil::IsScreenPointOnLayer(float x, float y) {
    const int layer = platform::LayerMask::NameToLayer(kScreenPointLayerName);
    // This must come before the shift below, because shifting by a negative count is undefined
    // behaviour.
    if (layer < 0) {
        DebugLog::LogError("TransformUtil.IsScreenPointOnLayer: no layer is named '{0}'",
                           kScreenPointLayerName);
        return false;
    }
    for (const platform::Ref<platform::Camera>& camera : platform::Camera::allCameras()) {
        if (!camera || !camera->isActiveAndEnabled()) continue;
        const platform::Ray ray = camera->ScreenPointToRay({x, y, 0.0f});
        // The mask has only this layer's bit set, for example 1 << 8 = 256 for layer 8, so
        // colliders on other layers neither count nor block the ray. The first camera with a hit
        // ends the search.
        if (platform::Physics::Raycast(ray, nullptr, platform::Physics::kInfinity, 1 << layer)) return true;
    }
    return false;
}

platform::Ref<platform::GameObject> TransformUtil::FindOrInstantiate(
    std::string_view name, const platform::Ref<platform::GameObject>& prefab) {
    if (platform::Ref<platform::GameObject> found = platform::GameObject::Find(name)) return found;
    platform::Ref<platform::GameObject> instance = platform::Object::Instantiate(prefab);
    // The new name lets a later call with the same name find this instance instead of making
    // another.
    if (instance) instance->setName(std::string(name));
    return instance;
}

platform::Ref<platform::GameObject> TransformUtil::InstantiateFromResources(platform::GameObject& parent,
                                                                            std::string_view path,
                                                                            std::string_view layerName) {
    if (path.empty()) return nullptr;
    platform::Ref<platform::GameObject> prefab = platform::Resources::Load<platform::GameObject>(path);
    if (!prefab) {
        DebugLog::LogError(std::string(kMissingResourceText) + std::string(path));
        return nullptr;
    }
    platform::Ref<platform::GameObject> instance =
        platform::Object::Instantiate(prefab, &parent.transform(), false);
    if (!instance) return nullptr;
    instance->setName(std::string(path));
    if (!layerName.empty()) instance->setLayer(platform::LayerMask::NameToLayer(layerName));
    return instance;
}

platform::Ref<platform::GameObject> TransformUtil::InstantiateFromResources(platform::GameObject& parent,
                                                                            std::string_view path, float x,
                                                                            float y, float z) {
    platform::Ref<platform::GameObject> instance = InstantiateFromResources(parent, path, std::string_view{});
    // Set after parenting and in world space, so the object ends up at this point whatever the
    // parent's own position is.
    if (instance) instance->transform().setPosition({x, y, z});
    return instance;
}

void TransformUtil::LogMarker() {
    platform::Debug::Log("----- marker -----");
}
