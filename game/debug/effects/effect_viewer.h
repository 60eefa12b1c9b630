#pragma once
// A debug scene's previewer of battle effects: spawns the selected effect prefab at one of its spawn
// points aimed at the model, shows it again each time it finishes, and offers an immediate-mode GUI to
// step through the list, dim the lights, swap the model's materials, set the effect's speed and switch
// the model's animator and the effect's target following.
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/anim/animator.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/ui/gui_style.h"

class TimedEffectScript;
namespace platform {
class TypeRegistry;
}

class EffectViewer : public BaseBehaviour {
public:
    // Spawn location codes.
    static constexpr int kAtViewer = 0;
    static constexpr int kSecondSpawnPoint = 2;
    static constexpr float kSecondaryDelay = 2.0f;
    // Entries past this index show only the selection, name, light and material controls.
    static constexpr int kLastFullGuiIndex = 15;
    static constexpr float kMinSpeed = 1.0f;
    static constexpr float kMaxSpeed = 30.0f;
    static constexpr platform::Color kDimAmbient{0.1f, 0.1f, 0.1f, 1.0f};

    bool showGui = true;
    int startIndex = 0;
    platform::Ref<platform::Light> sceneLight;
    platform::Ref<platform::GameObject> model;
    platform::Ref<platform::GameObject> spawnPoint1;
    platform::Ref<platform::GameObject> spawnPoint2;
    platform::Ref<platform::GameObject> spawnPoint3;
    platform::Ref<platform::Renderer> rendererA;
    platform::Ref<platform::Renderer> rendererB;
    std::vector<platform::Ref<platform::Material>> materials;
    std::vector<platform::Ref<platform::GameObject>> effectPrefabs;
    std::vector<int> spawnCodes;
    float effectSpeed = 4.0f;

    static void RegisterType(platform::TypeRegistry& registry);

    void ChangeSelection(int delta);
    void ToggleLights();
    void ToggleMaterials();

    int get_Index() const { return index_; }
    const platform::Ref<platform::GameObject>& get_Current() const { return current_; }
    const platform::Ref<platform::GameObject>& get_Secondary() const { return secondary_; }
    bool get_Follow() const { return follow_; }
    void set_Follow(bool follow) { follow_ = follow; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int CodeOf(int index) const;
    // Where an entry's code spawns; false for a code that spawns nothing.
    bool SpawnPosition(int code, platform::Vector3& position) const;
    void SpawnCurrent();
    void ShowSecondSpawnPoint();
    platform::Routine SpawnSecondaryLater();
    void SpawnSecondary();
    void OnReplay(TimedEffectScript& script);
    void OnSecondaryReplay(TimedEffectScript& script);
    void Unsubscribe();
    void OnGUI();

    platform::Color savedAmbient_;
    float savedIntensity_ = 1.0f;
    platform::Ref<platform::Animator> animator_;
    platform::GUIStyle style_;
    int index_ = 0;
    platform::Ref<platform::GameObject> current_;
    platform::Ref<TimedEffectScript> currentScript_;
    platform::Ref<platform::GameObject> secondary_;
    platform::Ref<TimedEffectScript> secondaryScript_;
    platform::Coroutine pendingSecondary_;
    bool lightsDimmed_ = false;
    bool follow_ = false;
    bool materialState_ = false;
    bool replay1_ = false;
    bool replay2_ = false;
    int guiId_ = -1;
};
