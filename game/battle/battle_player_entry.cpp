/*
 * Prepares one player's entry for a battle and steps it every frame. Setup resets the counters and
 * gives the fighter's auto controller a fresh situation, which SetProxy then sizes to the engine's
 * status flags, so Setup has to come first. UpdateFrame reads the player's input word, lets a
 * replay or recording act on it, and applies the action mask last. The CPU getters prefer an
 * override over the value held by the entry.
 */
#include "game/data/battle_player_entry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/battle/auto_situation.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_touch_input.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "platform/core/time.h"

namespace {

// A missing or empty parameter reads as 0, which Setup turns into a single CPU group.
float floatParameter(const char* key) {
    const std::shared_ptr<MasterParam<float>> parameter =
        MasterDataStore::Instance().GameParameters.TryGet(key);
    return parameter && !parameter->get_Values().empty() ? parameter->GetFirst() : 0.0f;
}

}  // namespace

// A null controller clears ready_ instead of invoking it; the model is marked visible either way.
void BattlePlayerEntry::SetController(const platform::Ref<platform::Component>& controller) {
    controller_ = controller;
    modelVisible_ = true;
    if (!controller) {
        ready_.Clear();
        return;
    }
    ready_.Invoke(*this);
}

void BattlePlayerEntry::Setup() {
    if (!unit_) throw std::logic_error("BattlePlayerEntry: Setup without a fighter");
    actionMask_ = 0;
    maxComboDamage_ = 0;
    actionMaskEnabled_ = false;
    startHp_ = unit_->get_Hp();
    if (const auto controller = unit_->GetAutoController())
        controller->set_Situation(std::make_shared<AutoSituation>());
    const float groups = floatParameter(kCpuGroupsParameter);
    // Never below 1, so the clamp's upper bound cannot fall under its lower one.
    const int32_t most = std::max(1, static_cast<int32_t>(std::trunc(groups)));
    // With 5 groups, strength 0.5 gives 2.5, cut to 2; strength 0 is raised to 1 and strength 3
    // gives 15, held at 5.
    float scaled = std::trunc(groups * cpuStrength_);
    // std::clamp would pass a NaN through, and converting that to an int is undefined.
    if (std::isnan(scaled)) scaled = 1.0f;
    // Clamped as a float first: a huge strength must not overflow the int.
    cpuManagementGroup_ = static_cast<int32_t>(std::clamp(scaled, 1.0f, static_cast<float>(most)));
}

// The bones are refreshed even for a null proxy; the flag lists need a proxy, a fighter and a
// situation. Both lists take their length from this entry's own proxy.
void BattlePlayerEntry::SetProxy(std::shared_ptr<BattlePlayerProxy> proxy) {
    proxy_ = std::move(proxy);
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    boneTransforms_ = scene ? scene->GetBoneTransforms(playerIndex_) : nullptr;
    if (!proxy_ || !unit_) return;
    const auto controller = unit_->GetAutoController();
    if (!controller || !controller->get_Situation()) return;
    const std::size_t flags = proxy_->GetStatusFlags().size();
    controller->get_Situation()->OwnFlags.assign(flags, false);
    controller->get_Situation()->OpponentFlags.assign(flags, false);
}

void BattlePlayerEntry::UpdateFrame(BattleTouchInput& input, int index) {
    const float delta = platform::Time::deltaTime();
    if (statistics_) statistics_->Tick(delta);
    // Taken before any replay or mask, so it keeps the word as it came in.
    lastInput_ = static_cast<int32_t>(input.GetInput(index));
    if (currentAction_) ++currentAction_->FrameCount;
    if (!unit_) throw std::logic_error("BattlePlayerEntry: stepped without a fighter");
    const auto controller = unit_->GetAutoController();
    if (controller && controller->get_Situation()) {
        controller->get_Situation()->Update(this, opponent_);
        if (controller->get_Mode() == FighterAutoController::kReplay) {
            // The pause shrinks as strength grows: 0.25 gives three quarters of kPauseSeconds, 1
            // gives none.
            if (!controller->IsReplaying())
                controller->UpdatePause((1.0f - cpuStrength_) * kPauseSeconds, delta);
            // Asked again after the pause update, so a replay that starts there supplies input in
            // this same frame. CPU control is off while it plays and on otherwise.
            const bool playing = controller->IsReplaying();
            if (proxy_) proxy_->SetCpuControl(playing ? 0 : 1);
            if (playing) input.SetInput(static_cast<uint32_t>(controller->ReplayInput(delta)), index);
        } else if (controller->get_Mode() == FighterAutoController::kRecord) {
            // Recording reads slot 0 whatever this entry's index is.
            controller->RecordInput(static_cast<int32_t>(input.GetInput(0)), delta);
        }
    }
    // Masking comes last so that it also limits replayed input; lastInput_ and the recording stay
    // unmasked.
    if (actionMaskEnabled_) input.SetInput(input.GetInput(index) & static_cast<uint32_t>(actionMask_), index);
    if (proxy_) maxComboDamage_ = std::max(maxComboDamage_, proxy_->GetComboDamage());
}

void BattlePlayerEntry::SetCpuActionSet(int32_t managementGroup, int32_t actionSet) const {
    if (proxy_) proxy_->ChangeCpuAi(managementGroup, actionSet);
}

// A negative override means none, so 0 is a usable override.
int32_t BattlePlayerEntry::GetCpuManagementGroup() const {
    return cpuManagementGroupOverride_ >= 0 ? cpuManagementGroupOverride_ : cpuManagementGroup_;
}

int32_t BattlePlayerEntry::GetCpuActionSet() const {
    return cpuActionSetOverride_ >= 0 ? cpuActionSetOverride_ : cpuActionSet_;
}
