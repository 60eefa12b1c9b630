#pragma once
// One authored character lighting (a data asset): the direction, the two parameters and an optional
// texture it puts into the scene's lighting settings, grouped by key and variant and optionally
// qualified by a tag, with light-direction keyframes at 60 frames per second.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/scriptable_object.h"
#include "platform/math/vector3.h"
#include "platform/render/texture_2d.h"

namespace platform {
class TypeRegistry;
}

class CharacterLightingSettings;

struct LightingKeyframe {
    int frame = 0;
    platform::Vector3 direction{};
};

class LightingPreset : public platform::ScriptableObject {
public:
    int id = 0;
    std::string presetName;
    std::string tag;
    float paramA = 0.0f;
    float paramB = 0.0f;
    platform::Vector3 direction{};
    std::vector<LightingKeyframe> keyframes;
    platform::Ref<platform::Texture2D> texture;

    // The scene's settings, found by their object's fixed name; null (after a warning) when absent.
    static platform::Ref<CharacterLightingSettings> FindSettings();
    // Binds the lighting receivers of both fighter models again.
    static void RebindReceivers();

    void ApplyTo(CharacterLightingSettings& settings) const;
    bool Apply() const;
    bool ApplyKeyframe(int index) const;
    void ApplyTexture() const;
    void Capture(bool skipDirection, bool skipParams);
    void CaptureFrom(const CharacterLightingSettings& settings);
    void AddKeyframe(int frame);
    bool HasKeyframes() const { return !keyframes.empty(); }
    void Configure(const std::string& name, int presetId, bool keepTag, const std::string& presetTag);

    static void RegisterType(platform::TypeRegistry& registry);
};
