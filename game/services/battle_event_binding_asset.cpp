/*
 * Files the listed entries unfiltered as one subscription; a null listener makes Subscribe throw
 * after the old one is withdrawn.
 */
#include "game/services/battle_event_binding_asset.h"

void BattleEventBindingAsset::Subscribe() {
    Release();
    subscription_ = BattleEventHub::get_Instance().SubscribeListeners(entries_);
}

void BattleEventBindingAsset::Release() {
    if (subscription_) subscription_->Dispose();
    subscription_.reset();
}
