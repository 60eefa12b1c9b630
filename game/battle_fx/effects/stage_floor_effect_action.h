#pragma once
// The stage's floor effect: its set-up event picks the floor prefab and voice by the stage's key; from
// Prepare to Release, the floor spawn event places that prefab on the ground under a fighter and plays
// the voice.
#include <optional>
#include <string>
#include <vector>

#include "game/services/battle_effect_action.h"
#include "game/services/battle_event_subscription.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

struct stStageFloorTable {
    std::string key;
    platform::Ref<platform::GameObject> EffectPrefab;
    std::string voice;
};

class StageFloorEffectAction : public BattleEffectAction {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    bool flipBySide = false;
    bool flipDepth = false;
    std::vector<stStageFloorTable> table;
    platform::Ref<platform::GameObject> defaultPrefab;
    std::string defaultVoice;

    // The set-up event: the key is the 32-bit value of the data (4 bytes at least), else the defaults hold.
    void OnEvent(int player, const void* data, int size) override;
    void Prepare() override;
    void Release() override;
    void Spawn(int player);

    const platform::Ref<platform::GameObject>& get_CurrentPrefab() const { return currentPrefab_; }
    const std::string& get_CurrentVoice() const { return currentVoice_; }
    static std::string FloorKey(int value);

private:
    platform::Ref<platform::GameObject> currentPrefab_;
    std::string currentVoice_;
    std::optional<BattleEventSubscription> subscription_;
};
