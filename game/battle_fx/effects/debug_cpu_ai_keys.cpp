/*
 * Lets two keys switch the CPU AI's action set through a player proxy. Awake makes the object
 * outlast scene loads and records it as the current instance.
 */
#include "game/battle_fx/effects/debug_cpu_ai_keys.h"

#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"

platform::Ref<DebugCpuAiKeys> DebugCpuAiKeys::current_;

void DebugCpuAiKeys::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<DebugCpuAiKeys>()) return;
    registry.add<DebugCpuAiKeys>("DebugCpuAiKeys").base<platform::Behaviour>();
}

void DebugCpuAiKeys::Awake() {
    current_ = this;
    platform::Object::DontDestroyOnLoad(&gameObject());
    // Starts without a proxy, so Update ignores the keys until one is assigned.
    playerProxy.reset();
}

void DebugCpuAiKeys::Update() {
    if (!playerProxy) return;
    // Acts on release, so holding a key sends one change. If both keys are released in the same
    // frame, the second set is sent last.
    if (platform::Input::GetKeyUp(BattleEffectNames::kCpuAiFirstKey))
        playerProxy->ChangeCpuAi(kManagementGroup, kFirstActionSet);
    if (platform::Input::GetKeyUp(BattleEffectNames::kCpuAiSecondKey))
        playerProxy->ChangeCpuAi(kManagementGroup, kSecondActionSet);
}
