/*
 * Finds the scene's lighting settings by object name, gathers the model's renderers and writes
 * lighting values into them. Start does both lookups; Bind repeats whichever has not succeeded
 * yet, registers the receiver for its player and applies the lighting at once. Later values arrive
 * through Apply, called by the settings, or through SetTint and SetLightTexture.
 */
#include "game/battle/character_lighting_receiver.h"

#include <algorithm>

#include "game/battle/battle_render_names.h"
#include "game/battle/character_lighting_settings.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/math/vector4.h"

CharacterLightingReceiver::CharacterLightingReceiver()
    : settingsObjectName(BattleRenderNames::kLightingSettingsObject) {}

void CharacterLightingReceiver::Start() {
    FindSettings();
    CollectRenderers();
}

void CharacterLightingReceiver::FindSettings() {
    if (const platform::Ref<platform::GameObject> object = platform::GameObject::Find(settingsObjectName))
        settings_ = object->GetComponent<CharacterLightingSettings>();
}

void CharacterLightingReceiver::CollectRenderers() {
    renderers_ = gameObject().GetComponentsInChildren<platform::Renderer>(true);
    // A separate flag, because a model without renderers also gives an empty list and would
    // otherwise be searched again at every Bind. Renderers added later are missed until the next
    // collection.
    renderersCollected_ = true;
}

void CharacterLightingReceiver::Bind(int player) {
    player_ = player;
    if (!settings_) FindSettings();
    if (!renderersCollected_) CollectRenderers();
    // Without settings the receiver stays unregistered, though player_ is already set; a later
    // Bind tries again.
    if (!settings_) return;
    settings_->RegisterReceiver(player, platform::Ref<CharacterLightingReceiver>(this));
    if (!renderers_.empty()) Apply(*settings_);
}

void CharacterLightingReceiver::Apply(const CharacterLightingSettings& s) {
    for (const auto& renderer : renderers_) {
        if (!renderer) continue;
        // The block is shared by all renderers, so each one's current values are read first.
        // Writing without this step would drop a tint set earlier or carry over values from the
        // previous renderer.
        renderer->GetPropertyBlock(block_);
        block_.SetVector(BattleRenderNames::kLightDirectionProperty,
                         {s.lightDirection.x, s.lightDirection.y, s.lightDirection.z, 0.0f});
        block_.SetColor(BattleRenderNames::kLightColorProperty, s.lightColor);
        block_.SetFloat(BattleRenderNames::kLightParamAProperty, s.lightParamA);
        // Values below the minimum are raised to it before they reach the shader.
        block_.SetFloat(BattleRenderNames::kLightParamBProperty,
                        std::max(s.lightParamB, BattleRenderNames::kMinLightParamB));
        // Without a texture the property is left alone, so one set before stays in place.
        if (s.lightTexture) block_.SetTexture(BattleRenderNames::kLightTextureProperty, s.lightTexture.get());
        renderer->SetPropertyBlock(block_);
    }
}

void CharacterLightingReceiver::SetTint(const platform::Color& tint) {
    // A tint sent before the settings and renderers are known is dropped, not stored for later.
    if (!settings_ || !renderersCollected_) return;
    for (const auto& renderer : renderers_) {
        if (!renderer) continue;
        renderer->GetPropertyBlock(block_);
        block_.SetColor(BattleRenderNames::kTintProperty, tint);
        renderer->SetPropertyBlock(block_);
    }
}

void CharacterLightingReceiver::SetLightTexture(const platform::Texture* texture) {
    if (!settings_ || !renderersCollected_) return;
    for (const auto& renderer : renderers_) {
        if (!renderer) continue;
        renderer->GetPropertyBlock(block_);
        block_.SetTexture(BattleRenderNames::kLightTextureProperty, texture);
        renderer->SetPropertyBlock(block_);
    }
}

void CharacterLightingReceiver::RegisterType(platform::TypeRegistry& registry) {
    registry.add<CharacterLightingReceiver>("CharacterLightingReceiver")
        .base<platform::Behaviour>()
        .field("settingsObjectName", &CharacterLightingReceiver::settingsObjectName);
}
