/*
 * Hides the target at once if a certain named object exists in the scene, otherwise after a delay
 * in real time; PostDebugCommands hides it on request and also sends commands to the engine.
 */
#include "game/battle_fx/effects/random_hide.h"

#include <string>

#include "game/battle/bridge/battle_core_host_messages.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/framework/random_source.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"

void RandomHide::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<RandomHide>()) return;
    registry.add<RandomHide>("RandomHide")
        .base<platform::Behaviour>()
        .field("target", &RandomHide::target)
        .method("PostDebugCommands", &RandomHide::PostDebugCommands);
}

void RandomHide::Start() {
    delayed_ = !platform::GameObject::Find(BattleEffectNames::kHideAtOnceObject);
    if (delayed_) {
        hideTime_ = platform::Time::realtimeSinceStartup() + kHideDelay;
        return;
    }
    HideTarget();
}

void RandomHide::Update() {
    // Stays true after the deadline, so a target that is switched on again later is hidden on the
    // next update.
    if (platform::Time::realtimeSinceStartup() >= hideTime_) HideTarget();
}

void RandomHide::HideTarget() {
    if (target) target->SetActive(false);
}

void RandomHide::PostDebugCommands() {
    HideTarget();
    BattleCoreMessages::PostDebugCommand(0, BattleEffectNames::kHideDebugCommandFirst);
    // The draw yields 0 or 1, so the second command goes out only on a 0, while the first is sent
    // on every call.
    if (RandomSource::RangeShared(0, 2) == 0)
        BattleCoreMessages::PostDebugCommand(1, BattleEffectNames::kHideDebugCommandSecond);
}
