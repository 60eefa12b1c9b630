/*
 * Keeps one hub subscription for the asset's bindings, replacing it on each Subscribe and
 * withdrawing it on Release, while preparing and releasing the bound actions runs separately and
 * leaves the subscription alone.
 */
#include "game/services/battle_action_set.h"

void BattleActionSet::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<BattleActionSet>()) return;
    registry.add<BattleActionSet>("BattleActionSet").base<platform::ScriptableObject>();
}

void BattleActionSet::Subscribe() {
    Release();
    std::vector<BattleActionBinding> live;
    live.reserve(bindings_.size());
    for (const BattleActionBinding& binding : bindings_) {
        // The hub throws for a null listener and files nothing, so one unset action would
        // otherwise keep the whole set from being filed.
        if (binding.listener) live.push_back(binding);
    }
    subscription_ = BattleEventHub::get_Instance().SubscribeListeners(live);
}

void BattleActionSet::Release() {
    if (subscription_) subscription_->Dispose();
    subscription_.reset();
}

void BattleActionSet::PrepareActions() {
    for (const BattleActionBinding& binding : bindings_) {
        if (binding.listener) binding.listener->Prepare();
    }
}

void BattleActionSet::ReleaseActions() {
    for (const BattleActionBinding& binding : bindings_) {
        if (binding.listener) binding.listener->Release();
    }
}
