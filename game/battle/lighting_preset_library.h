#pragma once
// The battle scene's lighting presets: an index from key to presets, the preset a lighting event
// selects (applied to the scene's lighting settings), the playback of its light keyframes (at most
// one keyframe applied per frame, so a late frame catches up one per frame), and a captured state to
// go back to.
#include <string>
#include <unordered_map>
#include <vector>

#include "game/battle/lighting_preset.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

namespace platform {
class TypeRegistry;
}

class LightingPresetLibrary : public platform::Behaviour {
public:
    // One frame at 60 frames per second.
    static constexpr float kFrameSeconds = 0.016666668f;

    struct ScheduledKeyframe {
        float frame = 0.0f;
        platform::Vector3 direction{};
    };

    std::vector<platform::Ref<LightingPreset>> presets;

    void Initialize();
    // Applies the preset of the key for the variant (the tagged one for its tag, else the untagged one)
    // and starts its keyframes; false, with current and playback left alone, when there is none.
    bool Select(const std::string& key, int variant, const std::string& tag);
    bool SelectTextureOnly(const std::string& key, int variant, const std::string& tag);
    void Replay();
    void Play();
    // Driven by the battle step with the frame's seconds; the frame's Update stays the behaviour's.
    using platform::Behaviour::Update;
    void Update(float seconds);
    void CaptureCurrent();
    void RestoreCaptured();

    bool get_Initialized() const { return initialized_; }
    bool get_Playing() const { return playing_; }
    float get_Elapsed() const { return elapsed_; }
    int get_AppliedCount() const { return appliedCount_; }
    const platform::Ref<LightingPreset>& get_Current() const { return current_; }
    const platform::Ref<LightingPreset>& get_CapturedState() const { return capturedState_; }
    const std::vector<ScheduledKeyframe>& get_Schedule() const { return schedule_; }

    static void RegisterType(platform::TypeRegistry& registry);

private:
    void BuildIndex();
    platform::Ref<LightingPreset> Find(const std::string& key, int variant, const std::string& tag) const;
    void LoadKeyframes();

    bool initialized_ = false;
    platform::Ref<LightingPreset> capturedState_;
    bool playing_ = false;
    float elapsed_ = 0.0f;
    platform::Ref<LightingPreset> current_;
    std::vector<ScheduledKeyframe> schedule_;
    std::size_t cursor_ = 0;
    int appliedCount_ = 0;
    std::unordered_map<std::string, std::vector<platform::Ref<LightingPreset>>> presetsByName_;
};
