#pragma once
// The lighting receiver on a fighter model: pushes the scene's character lighting and the engine's
// model tint into the model's renderers through one reused property block, so the model keeps
// sharing its materials.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/render/material_property_block.h"
#include "platform/render/renderer.h"

namespace platform {
class Texture;
class TypeRegistry;
}  // namespace platform

class CharacterLightingSettings;

class CharacterLightingReceiver : public platform::Behaviour {
public:
    std::string settingsObjectName;

    CharacterLightingReceiver();

    void FindSettings();
    void CollectRenderers();
    // Registers under the player with the scene's settings and applies them.
    void Bind(int player);
    void Apply(const CharacterLightingSettings& settings);
    void SetTint(const platform::Color& tint);
    void SetTint(float r, float g, float b, float a) { SetTint(platform::Color(r, g, b, a)); }
    void SetLightTexture(const platform::Texture* texture);

    const platform::Ref<CharacterLightingSettings>& settings() const { return settings_; }
    const std::vector<platform::Ref<platform::Renderer>>& renderers() const { return renderers_; }
    int get_Player() const { return player_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;

private:
    platform::Ref<CharacterLightingSettings> settings_;
    std::vector<platform::Ref<platform::Renderer>> renderers_;
    bool renderersCollected_ = false;
    platform::MaterialPropertyBlock block_;
    int player_ = -1;
};
