/*
 * Looks up presets by name, variant and tag, applies the one found and plays its light keyframes
 * against a clock. Initialize has to run first, since lookups read only the index it builds.
 * Select and Replay load the current preset's keyframes into the schedule, and Update works
 * through it. Capture and restore use a separate preset instance outside the index.
 */
#include "game/battle/lighting_preset_library.h"

#include "game/battle/battle_render_names.h"
#include "game/battle/character_lighting_settings.h"
#include "platform/core/debug.h"
#include "platform/core/type_registry.h"

void LightingPresetLibrary::Initialize() {
    capturedState_ = nullptr;
    BuildIndex();
    playing_ = false;
    elapsed_ = 0.0f;
    appliedCount_ = 0;
    schedule_.clear();
    cursor_ = 0;
    initialized_ = true;
}

// Each group keeps the order of the presets list, which decides between equals in Find.
void LightingPresetLibrary::BuildIndex() {
    presetsByName_.clear();
    for (const auto& preset : presets) {
        if (!preset) continue;
        if (preset->presetName.empty()) {
            platform::Debug::LogWarning("LightingPresetLibrary: a preset without a name is skipped: " + preset->name());
            continue;
        }
        presetsByName_[preset->presetName].push_back(preset);
    }
}

platform::Ref<LightingPreset> LightingPresetLibrary::Find(const std::string& key, int variant,
                                                          const std::string& tag) const {
    const auto it = presetsByName_.find(key);
    if (it == presetsByName_.end()) {
        platform::Debug::LogWarning("LightingPresetLibrary: no presets under " + key);
        return nullptr;
    }
    // A matching tagged preset wins wherever it stands, so the first untagged one is only
    // remembered. Presets tagged for something else are passed over, which can leave the result
    // null.
    platform::Ref<LightingPreset> fallback;
    for (const auto& preset : it->second) {
        if (!preset || preset->id != variant) continue;
        // The caller's tag carries the prefix and the preset's own does not, so they are joined
        // before comparing.
        if (!preset->tag.empty() && std::string(BattleRenderNames::kPresetTagPrefix) + preset->tag == tag) return preset;
        if (preset->tag.empty() && !fallback) fallback = preset;
    }
    return fallback;
}

bool LightingPresetLibrary::Select(const std::string& key, int variant, const std::string& tag) {
    const platform::Ref<LightingPreset> preset = Find(key, variant, tag);
    if (!preset) {
        platform::Debug::LogWarning("LightingPresetLibrary: no preset for " + key);
        return false;
    }
    preset->Apply();
    current_ = preset;
    if (preset->HasKeyframes()) LoadKeyframes();
    platform::Debug::Log("LightingPresetLibrary: selected " + preset->presetName);
    return true;
}

bool LightingPresetLibrary::SelectTextureOnly(const std::string& key, int variant, const std::string& tag) {
    const platform::Ref<LightingPreset> preset = Find(key, variant, tag);
    if (!preset) {
        platform::Debug::LogWarning("LightingPresetLibrary: no preset for " + key);
        return false;
    }
    preset->ApplyTexture();
    return true;
}

void LightingPresetLibrary::Replay() {
    if (!current_) {
        platform::Debug::LogWarning("LightingPresetLibrary: nothing selected to replay");
        return;
    }
    current_->Apply();
    if (current_->HasKeyframes()) LoadKeyframes();
}

// Entries keep the authored order, unsorted: Update waits on the entry at the cursor before it
// looks at later ones.
void LightingPresetLibrary::LoadKeyframes() {
    schedule_.clear();
    for (const LightingKeyframe& keyframe : current_->keyframes)
        schedule_.push_back({static_cast<float>(keyframe.frame), keyframe.direction});
    Play();
}

void LightingPresetLibrary::Play() {
    if (!current_ || !current_->HasKeyframes()) return;
    playing_ = true;
    elapsed_ = 0.0f;
    cursor_ = 0;
    appliedCount_ = 0;
}

void LightingPresetLibrary::Update(float seconds) {
    if (!playing_) return;
    elapsed_ += seconds;
    if (cursor_ >= schedule_.size() || !current_) {
        playing_ = false;
        return;
    }
    // With keyframes at 0, 10 and 20 and 0.5 s elapsed, the clock stands near frame 30, yet this
    // call applies only the first; the next two calls apply the others.
    if (elapsed_ / kFrameSeconds < schedule_[cursor_].frame) return;
    // The count starts at 0 and rises together with cursor_, so it doubles as the keyframe's index
    // in the preset.
    current_->ApplyKeyframe(appliedCount_);
    ++appliedCount_;
    if (++cursor_ >= schedule_.size()) playing_ = false;
}

void LightingPresetLibrary::CaptureCurrent() {
    if (!capturedState_) capturedState_ = platform::ScriptableObject::CreateInstance<LightingPreset>();
    capturedState_->Capture(false, false);
}

void LightingPresetLibrary::RestoreCaptured() {
    if (!capturedState_) return;
    capturedState_->Apply();
    // Stopped so that a keyframe still due can't overwrite the restored light.
    playing_ = false;
}

void LightingPresetLibrary::RegisterType(platform::TypeRegistry& registry) {
    registry.add<LightingPresetLibrary>("LightingPresetLibrary")
        .base<platform::Behaviour>()
        .field("presets", &LightingPresetLibrary::presets);
}
