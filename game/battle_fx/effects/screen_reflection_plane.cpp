/*
 * Sets up a two-part reflection in Start and then keeps one part in front of the camera through
 * PlacePlane. Start works in stages: the prefab's children, the bone position for the ground, the
 * camera and overlay found by object name, and last the scene texture for the receivers. A stage
 * that returns early leaves the later ones undone, and PlacePlane does nothing while camera_ is
 * empty.
 */
#include "game/battle_fx/effects/screen_reflection_plane.h"

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_render_names.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/battle_fx/effects/effect_placement.h"
#include "game/battle_fx/rendering/offscreen_overlay_camera.h"
#include "game/battle_fx/rendering/scene_texture_receivers.h"
#include "game/framework/debug_log.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/material_property_block.h"

// These names are defaults that are also registered as fields. Start does its lookups once, so a
// name changed later has no effect on them.
ScreenReflectionPlane::ScreenReflectionPlane()
    : boneName(BattleEffectNames::kReflectionBone),
      cameraObjectName(BattleRenderNames::kMainCameraObject),
      overlayObjectName(BattleEffectNames::kOverlayCameraObject),
      shaderName(BattleRenderNames::kSceneReceiverShader),
      layerName(BattleRenderNames::kSceneReceiverLayer) {}

void ScreenReflectionPlane::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<ScreenReflectionPlane>()) return;
    registry.add<ScreenReflectionPlane>("ScreenReflectionPlane")
        .base<platform::Behaviour>()
        .field("distance", &ScreenReflectionPlane::distance)
        .field("boneName", &ScreenReflectionPlane::boneName)
        .field("cameraObjectName", &ScreenReflectionPlane::cameraObjectName)
        .field("overlayObjectName", &ScreenReflectionPlane::overlayObjectName)
        .field("shaderName", &ScreenReflectionPlane::shaderName)
        .field("layerName", &ScreenReflectionPlane::layerName);
}

// A miss is logged with the child's name and gives an empty reference, which Start tests for.
platform::Ref<platform::GameObject> ScreenReflectionPlane::Child(std::string_view name) {
    platform::Transform* const child = transform().Find(name);
    if (!child) {
        DebugLog::LogError(std::string(BattleEffectNames::kNoReflectionChild) + std::string(name));
        return nullptr;
    }
    return &child->gameObject();
}

void ScreenReflectionPlane::Start() {
    plane_ = Child(BattleEffectNames::kReflectionPlaneChild);
    ground_ = Child(BattleEffectNames::kReflectionGroundChild);
    // Both children are part of the prefab: without them the plane is set up wrong and stays still.
    if (!plane_ || !ground_) return;
    boneIndex_ = BattleNativeBridge::IndexOfBone(boneName);
    // An index above 1 skips the bone lookup and leaves the ground where the prefab has it. The
    // index is read here once, so set_Player has to come before Start.
    if (player_ <= 1) {
        if (const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance()) {
            const std::vector<BoneTransformRecord>* records = scene->GetBoneTransforms(player_);
            // A scene without bone data for the fighter ends the set-up before the camera is
            // found, so the plane stays still as well. With no scene at all the set-up goes on and
            // only the ground is left unmoved.
            if (!records || records->empty()) return;
            const std::optional<platform::Vector3> bone = EffectPlacement::BonePositionAt(*records, boneIndex_);
            if (!bone) return;
            // The bone's height is dropped: a bone at (2, 1.3, 4) puts the ground at (2, 0, 4).
            ground_->transform().setPosition({bone->x, 0.0f, bone->z});
        }
    }
    if (const platform::Ref<platform::GameObject> cameraObject = platform::GameObject::Find(cameraObjectName))
        camera_ = cameraObject->GetComponent<platform::Camera>();
    if (const platform::Ref<platform::GameObject> overlayObject = platform::GameObject::Find(overlayObjectName))
        overlay_ = overlayObject->GetComponentInChildren<OffscreenOverlayCamera>(true);
    PlacePlane();
    if (!camera_) return;
    platform::MaterialPropertyBlock block;
    if (!SceneTextureReceivers::BuildSceneBlock(cameraObjectName, block)) return;
    SceneTextureReceivers::ApplyToReceivers(gameObject(), block, shaderName, layerName);
}

void ScreenReflectionPlane::PlacePlane() {
    if (!camera_ || !plane_) return;
    const platform::Transform& view = camera_->transform();
    // A camera at (0, 1, -5) with forward (0, 0, 1) and distance 1 puts the plane at (0, 1, -4).
    plane_->transform().setPosition(view.position() + view.forward() * distance);
    // The turn is multiplied on the right, so it is about the camera's own up axis and still fits
    // when the camera tilts.
    plane_->transform().setRotation(view.rotation() * platform::Quaternion::Euler(0.0f, kPlaneTurnDegrees, 0.0f));
}
