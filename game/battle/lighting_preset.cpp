/*
 * Moves light values between a preset and the scene's CharacterLightingSettings, which most
 * methods look up by object name on each call. Apply, ApplyKeyframe and ApplyTexture write to the
 * settings and then rebind the players' receivers. Capture, CaptureFrom and AddKeyframe read from
 * the settings into the preset. Without settings, the apply methods and Capture change nothing.
 */
#include "game/battle/lighting_preset.h"

#include <algorithm>
#include <string>

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_render_names.h"
#include "game/battle/character_lighting_receiver.h"
#include "game/battle/character_lighting_settings.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/math/quaternion.h"

namespace {

// Turns the settings object to face along the direction, so its transform agrees with the
// direction given to SetDirection.
void pointAlong(CharacterLightingSettings& settings, const platform::Vector3& direction) {
    settings.transform().setRotation(platform::Quaternion::LookRotation(direction));
}

}  // namespace

platform::Ref<CharacterLightingSettings> LightingPreset::FindSettings() {
    platform::Ref<CharacterLightingSettings> settings;
    if (const auto object = platform::GameObject::Find(BattleRenderNames::kLightingSettingsObject))
        settings = object->GetComponent<CharacterLightingSettings>();
    // One warning covers both a missing object and an object without the component.
    if (!settings)
        platform::Debug::LogWarning(std::string("LightingPreset: no lighting settings object named ") +
                                    std::string(BattleRenderNames::kLightingSettingsObject));
    return settings;
}

void LightingPreset::RebindReceivers() {
    BattleNativeBridge* const bridge = BattleNativeBridge::get_Instance();
    // Without a bridge no model can be reached, so the step is skipped, and Apply still returns
    // true.
    if (!bridge) return;
    for (int player = 0; player < 2; ++player) {
        const platform::Ref<platform::GameObject> model = bridge->GetPlayerModel(player);
        if (!model) continue;
        if (const auto receiver = model->GetComponentInChildren<CharacterLightingReceiver>(true)) receiver->Bind(player);
    }
}

// Writes the values only; a caller that uses this directly must rebind the receivers itself if it
// needs that.
void LightingPreset::ApplyTo(CharacterLightingSettings& settings) const {
    settings.SetDirection(direction);
    pointAlong(settings, direction);
    settings.lightParamA = paramA;
    settings.lightParamB = paramB;
    // A preset without a texture leaves the current one in place, whereas ApplyTexture assigns its
    // texture even when it is null.
    if (texture) settings.lightTexture = texture;
}

bool LightingPreset::Apply() const {
    const platform::Ref<CharacterLightingSettings> settings = FindSettings();
    if (!settings) return false;
    ApplyTo(*settings);
    RebindReceivers();
    return true;
}

bool LightingPreset::ApplyKeyframe(int index) const {
    const platform::Ref<CharacterLightingSettings> settings = FindSettings();
    if (!settings) return false;
    // index is a position in the sorted list, not a frame number: with keyframes at frames 5 and
    // 20, index 1 is frame 20. The sign is tested first because the cast would make -1 huge.
    if (index < 0 || static_cast<std::size_t>(index) >= keyframes.size()) {
        platform::Debug::LogWarning("LightingPreset: no keyframe " + std::to_string(index) + " in " + presetName);
        return false;
    }
    // A keyframe carries only a direction, so the params and texture in the settings stay as they
    // are.
    const platform::Vector3& d = keyframes[static_cast<std::size_t>(index)].direction;
    settings->SetDirection(d);
    pointAlong(*settings, d);
    platform::Debug::Log("LightingPreset: keyframe " + std::to_string(index) + " of " + presetName);
    RebindReceivers();
    return true;
}

void LightingPreset::ApplyTexture() const {
    const platform::Ref<CharacterLightingSettings> settings = FindSettings();
    if (!settings) return;
    settings->lightTexture = texture;
    RebindReceivers();
}

void LightingPreset::Capture(bool skipDirection, bool skipParams) {
    const platform::Ref<CharacterLightingSettings> settings = FindSettings();
    if (!settings) return;
    if (!skipDirection) direction = settings->baseDirection;
    // This return also skips the texture, so with both flags set the preset is unchanged.
    if (skipParams) return;
    paramA = settings->lightParamA;
    paramB = settings->lightParamB;
    texture = settings->lightTexture;
}

void LightingPreset::CaptureFrom(const CharacterLightingSettings& settings) {
    direction = settings.baseDirection;
    paramA = settings.lightParamA;
    paramB = settings.lightParamB;
}

void LightingPreset::AddKeyframe(int frame) {
    const platform::Ref<CharacterLightingSettings> settings = FindSettings();
    // Records the direction now in the settings, or the preset's own when there are none.
    keyframes.push_back({frame, settings ? settings->baseDirection : direction});
    // Keeps the list in frame order. The sort is stable, so a second keyframe for frame 10 lands
    // after the first. An insertion in the middle shifts the indexes that ApplyKeyframe takes.
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const LightingKeyframe& a, const LightingKeyframe& b) { return a.frame < b.frame; });
}

void LightingPreset::Configure(const std::string& name, int presetId, bool keepTag, const std::string& presetTag) {
    presetName = name;
    id = presetId;
    // With keepTag set, presetTag is ignored.
    if (!keepTag) tag = presetTag;
    platform::Debug::Log("LightingPreset: configured " + presetName);
}

// LightingKeyframe is registered too, since the keyframes field holds values of that type. The
// field "name" maps to presetName, so the two spellings differ.
void LightingPreset::RegisterType(platform::TypeRegistry& registry) {
    registry.add<LightingKeyframe>("LightingKeyframe")
        .field("frame", &LightingKeyframe::frame)
        .field("direction", &LightingKeyframe::direction);
    registry.add<LightingPreset>("LightingPreset")
        .base<platform::ScriptableObject>()
        .field("id", &LightingPreset::id)
        .field("name", &LightingPreset::presetName)
        .field("tag", &LightingPreset::tag)
        .field("paramA", &LightingPreset::paramA)
        .field("paramB", &LightingPreset::paramB)
        .field("direction", &LightingPreset::direction)
        .field("keyframes", &LightingPreset::keyframes)
        .field("texture", &LightingPreset::texture);
}
