#pragma once
// Effect actions that hand the fighters to the battle camera's shots (on mode behaviour 3). Without that
// behaviour a fixed line is logged; without the shot component on it, an error.
#include <cstdint>
#include <vector>

#include "game/services/battle_effect_action.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

struct CameraFighterEntry {
    std::int32_t fighterId = 0;
    platform::Ref<platform::GameObject> first;
    platform::Ref<platform::GameObject> second;
};

class FighterPairCameraAction : public BattleEffectAction {
public:
    static void RegisterType(platform::TypeRegistry& registry);
    std::vector<CameraFighterEntry> entries;
    void OnEvent(int player, const void* data, int size) override;
};

class FighterCameraAction : public BattleEffectAction {
public:
    static void RegisterType(platform::TypeRegistry& registry);
    std::vector<CameraFighterEntry> entries;
    void OnEvent(int player, const void* data, int size) override;
};

class CameraShotAction : public BattleEffectAction {
public:
    static void RegisterType(platform::TypeRegistry& registry);
    platform::Ref<platform::Object> settings;
    bool flagA = false;
    bool flagB = false;
    bool flagC = false;
    void OnEvent(int player, const void* data, int size) override;
};
