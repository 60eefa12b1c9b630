/*
 * Keeps the lighting values and pushes them to the receivers in the scene. Start saves the
 * authored direction as the base; while following the camera, each Update derives lightDirection
 * from that base and applies it. The receiver list is built at the first use and again by
 * SetFollowCamera, while the map by player is filled separately by the receivers' Bind.
 */
#include "game/battle/character_lighting_settings.h"

#include "game/battle/battle_render_names.h"
#include "game/battle/character_lighting_receiver.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/math/quaternion.h"

void CharacterLightingSettings::CollectReceivers() {
    receivers_.clear();
    for (const auto& receiver : platform::Object::FindObjectsOfType<CharacterLightingReceiver>()) {
        if (!receiver->isActiveAndEnabled()) continue;
        // Each receiver looks up its settings and renderers again here, so the following Apply
        // works on the model's current parts even if its Start has not run.
        receiver->FindSettings();
        receiver->CollectRenderers();
        receivers_.push_back(receiver);
    }
    collected_ = true;
}

void CharacterLightingSettings::ApplyToReceivers() {
    if (!collected_) CollectReceivers();
    // A receiver may be gone since the list was built, so its reference is tested each time.
    for (const auto& receiver : receivers_)
        if (receiver) receiver->Apply(*this);
}

void CharacterLightingSettings::RegisterReceiver(int player, const platform::Ref<CharacterLightingReceiver>& receiver) {
    receiversByPlayer_.try_emplace(player, receiver);
}

platform::Ref<CharacterLightingReceiver> CharacterLightingSettings::RegisteredReceiver(int player) const {
    const auto it = receiversByPlayer_.find(player);
    return it == receiversByPlayer_.end() ? platform::Ref<CharacterLightingReceiver>() : it->second;
}

void CharacterLightingSettings::SetDirection(float x, float y, float z) {
    lightDirection = {x, y, z};
    // The base has to change too, or the next followed frame would compute the direction from the
    // old one. Nothing is sent to the receivers here.
    baseDirection = lightDirection;
}

void CharacterLightingSettings::SetFollowCamera(bool follow) {
    CollectReceivers();
    if (!follow) {
        // lightDirection still holds the last turned value, so the base is restored and applied
        // when following ends.
        lightDirection = baseDirection;
        ApplyToReceivers();
    }
    followCamera = follow;
}

void CharacterLightingSettings::UpdateFollowedDirection() {
    if (!cameraObject_) cameraObject_ = platform::GameObject::Find(BattleRenderNames::kMainCameraObject);
    if (!cameraObject_ || !followCamera) return;
    const platform::Vector3 reference = platform::Quaternion::Euler(kReferenceView) * platform::Vector3{0, 0, 1};
    const platform::Vector3 forward = cameraObject_->transform().rotation() * platform::Vector3{0, 0, 1};
    // Only the two forward vectors are compared, so camera roll has no effect. A camera looking
    // exactly along the reference view gives no turn, and the light keeps its source direction,
    // normalized.
    const platform::Quaternion turn = platform::Quaternion::FromToRotation(reference, forward);
    // Turning starts from the unturned source every frame; starting from lightDirection would add
    // up the turns.
    const platform::Vector3 source = useOverrideDirection ? overrideDirection : baseDirection;
    lightDirection = (turn * source).normalized();
    transform().setRotation(platform::Quaternion::LookRotation(lightDirection));
    ApplyToReceivers();
}

void CharacterLightingSettings::RegisterType(platform::TypeRegistry& registry) {
    registry.add<CharacterLightingSettings>("CharacterLightingSettings")
        .base<platform::Behaviour>()
        .field("lightDirection", &CharacterLightingSettings::lightDirection)
        .field("lightColor", &CharacterLightingSettings::lightColor)
        .field("lightParamA", &CharacterLightingSettings::lightParamA)
        .field("lightParamB", &CharacterLightingSettings::lightParamB)
        .field("lightTexture", &CharacterLightingSettings::lightTexture)
        .field("followCamera", &CharacterLightingSettings::followCamera)
        .field("overrideDirection", &CharacterLightingSettings::overrideDirection)
        .field("useOverrideDirection", &CharacterLightingSettings::useOverrideDirection);
}
