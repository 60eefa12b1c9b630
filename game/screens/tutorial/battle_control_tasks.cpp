/*
 * Small tutorial steps and checks that read or steer the running match and the team services. The
 * fighter-item step searches the scene's item views for the first whose name and condition codes
 * fit, and shows its popup once a target is set. Player switching spans two calls: OnExecute posts
 * the switches, and OnUpdate watches the same controllers until they stop running. The checks
 * treat a missing manager, match or service as an answer, not as an error.
 */
#include "game/screens/tutorial/battle_control_tasks.h"

#include "game/backend/services/challenge_service.h"
#include "game/backend/services/live_event_service.h"
#include "game/backend/services/story_service.h"
#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/view_stack_manager.h"

namespace {

BattlePlayerControllers* CurrentMatch() {
    GameManager* const manager = GameManager::get_Instance();
    return manager ? manager->get_PlayerControllers().get() : nullptr;
}

}  // namespace

bool TutorialFighterItemAction::Passes(const UnitDetailView& item) const {
    const OwnedUnitModel* const unit = item.get_UnitModel().get();
    // All codes must pass, and passedOne records that one already has. An unknown code repeats
    // that state: taking 9 as such a code, {kHasFighter, 9} passes for a filled item, while {9,
    // kHasFighter} fails at once.
    bool passedOne = false;
    for (const int code : Conditions) {
        bool passes = false;
        switch (code) {
            case kIgnored:
                passes = true;
                break;
            case kDamaged:
                passes = unit && unit->get_Hp() < unit->get_MaxHp();
                break;
            case kEmpty:
                passes = !unit;
                break;
            case kHasFighter:
                passes = unit != nullptr;
                break;
            case kOfRarity:
                passes = unit && unit->get_Rarity() == Rarity;
                break;
            case kAtIndex:
                // Needs no unit, so an empty item can match by index.
                passes = item.Index == ListIndex;
                break;
            case kKnockedOut:
                passes = unit && unit->get_IsKnockedOut();
                break;
            default:
                passes = passedOne;
                break;
        }
        if (!passes) return false;
        passedOne = true;
    }
    return passedOne;
}

void TutorialFighterItemAction::FindItem() {
    // A target found earlier is kept, so repeated calls neither search again nor hook a second
    // item.
    if (Target) return;
    for (const platform::Ref<UnitDetailView>& item : platform::Object::FindObjectsOfType<UnitDetailView>()) {
        if (!item || item->gameObject().name() != ItemName || !Passes(*item)) continue;
        TargetName = item->gameObject().name();
        HookPicked(item->gameObject());
        return;
    }
}

void TutorialFighterItemAction::FindAndShow() {
    FindItem();
    if (!Target || !isRunning()) return;
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    ShowPopup(stack ? stack->RootCamera() : nullptr);
}

bool TeamReadyCondition::OnCheck() {
    switch (Mode) {
        case kLiveEvent: {
            const LiveEventService* const service = ServiceLocator::Find<LiveEventService>();
            return service && !service->GetEventTeam().empty();
        }
        case kChallenge: {
            const ChallengeService* const service = ServiceLocator::Find<ChallengeService>();
            return service && service->GetTeam() != nullptr;
        }
        case kStory: {
            const StoryService* const service = StoryService::Instance();
            return service && !service->GetTeam().empty();
        }
        default:
            return false;
    }
}

void PlayerSwitchAction::OnExecute() {
    Controllers = CurrentMatch();
    if (!Controllers) {
        // The task is not ended here: with Controllers null, the next OnUpdate logs again and ends
        // it.
        DebugLog::LogError(TutorialTaskNames::kNoControllers);
        return;
    }
    Controllers->PostPlayerSwitches(1, 0);
}

void PlayerSwitchAction::OnUpdate() {
    if (!Controllers) {
        DebugLog::LogError(TutorialTaskNames::kNoControllersToWatch);
        EndAction(true);
        return;
    }
    if (!Controllers->get_IsRunning()) EndAction(true);
}

bool BattleStoppedCondition::OnCheck() {
    const BattlePlayerControllers* const match = CurrentMatch();
    // No match counts as stopped, so a wait on this condition does not hang once the match is
    // gone.
    return !match || !match->get_IsRunning();
}

void BattleSpeedAction::OnExecute() {
    if (BattlePlayerControllers* const match = CurrentMatch()) match->set_GameSpeed(Speed);
    EndAction(true);
}
