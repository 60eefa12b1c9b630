/*
 * Drives the dojo page as a small state machine. SetState is the one place that changes the state:
 * it switches the parts through ShowParts, plays the registered panel groups and then tells the
 * state listener. Enter picks the first state from the challenge service and the kept reward, and
 * Back steps through the states in reverse. Message hub events fill result_ and reward_
 * independently of the state on show, and they stay until they are replaced or
 * CloseResultToInventory drops them. Start connects the buttons, the attack picker and the
 * opponent list to the state changes.
 */
#include "game/screens/dojo/dojo_screen_controller.h"

#include <array>

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/challenge_service.h"
#include "game/battle/game_manager.h"
#include "game/battle_fx/rewards/result_reward_view.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/data/dojo_team.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/screens/dojo/dojo_attack_team_picker.h"
#include "game/screens/dojo/dojo_defence_team_picker.h"
#include "game/screens/dojo/dojo_fight_setup_screen.h"
#include "game/screens/dojo/dojo_names.h"
#include "game/screens/dojo/dojo_opponent_list_view.h"
#include "game/screens/dojo/dojo_panels.h"
#include "game/screens/dojo/dojo_team_picker_host.h"
#include "game/screens/home/versus_names.h"
#include "game/ui/animated_panel_group.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace {

// The parts each state shows and hides, as bits of the part order below.
enum Part { kContainerPart, kRewardPart, kHostPart, kListPart, kSetupPart, kPartCount };
constexpr unsigned Bit(Part part) { return 1u << part; }
// Two masks instead of one, so a state can leave a part alone: a part whose bit is in neither mask
// keeps whatever visibility it had.
struct StateParts {
    unsigned shown;
    unsigned hidden;
};
// Indexed by state, so the rows must follow the order of kHome to kResultReward. The two picker
// states show no part here, as ShowParts opens their picker afterwards. The opponent row names the
// container in neither mask and leaves it as it is.
constexpr std::array<StateParts, DojoScreenController::kStateCount> kStateParts = {{
    {Bit(kHostPart), Bit(kContainerPart) | Bit(kRewardPart) | Bit(kListPart) | Bit(kSetupPart)},
    {0, Bit(kContainerPart) | Bit(kRewardPart) | Bit(kHostPart) | Bit(kListPart) | Bit(kSetupPart)},
    {0, Bit(kContainerPart) | Bit(kRewardPart) | Bit(kHostPart) | Bit(kListPart) | Bit(kSetupPart)},
    {Bit(kListPart), Bit(kHostPart) | Bit(kRewardPart) | Bit(kSetupPart)},
    {Bit(kSetupPart), Bit(kContainerPart) | Bit(kRewardPart) | Bit(kHostPart) | Bit(kListPart)},
    {Bit(kRewardPart), Bit(kContainerPart) | Bit(kHostPart) | Bit(kListPart) | Bit(kSetupPart)},
}};

platform::GameObject* ObjectOf(const platform::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

void SetShown(const platform::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace

// StatePanels is not registered as a field because Start fills it through RegisterPanel. The fight
// set-up has no field either, as it is reached through OpponentList.
void DojoScreenController::RegisterType(platform::TypeRegistry& registry) {
    registry.add<DojoScreenController>("DojoScreenController")
        .base<BaseBehaviour>()
        .field("ResultContainer", &DojoScreenController::ResultContainer)
        .field("PickerHost", &DojoScreenController::PickerHost)
        .field("OpponentList", &DojoScreenController::OpponentList)
        .field("ResultReward", &DojoScreenController::ResultReward)
        .field("AttackButton", &DojoScreenController::AttackButton)
        .field("DefenceButton", &DojoScreenController::DefenceButton);
}

// The set-up screen belongs to the opponent list, so without a list there is none and callers must
// test for null.
DojoFightSetupScreen* DojoScreenController::FightSetup() const {
    return OpponentList ? OpponentList->FightSetup.get() : nullptr;
}

void DojoScreenController::Awake() {
    BaseBehaviour::Awake();
    // OnDestroy has to remove both listeners with the same event, argument types and method, so a
    // change here needs the same change there.
    MessageHub::AddListener<std::shared_ptr<RewardSummary>, std::int32_t, Currencies, std::int32_t>(
        ApiService::kFightRewardsEvent, {this, &DojoScreenController::OnFightRewards});
    MessageHub::AddListener<std::shared_ptr<BattlePlayerControllers>, std::shared_ptr<BattleResult>>(
        GameManager::kBattleResultEvent, {this, &DojoScreenController::OnBattleResult});
}

void DojoScreenController::OnFightRewards(const std::shared_ptr<RewardSummary>& summary,
                                          const std::int32_t& matchType, const Currencies& currencies,
                                          const std::int32_t& experience) {
    (void)currencies;
    (void)experience;
    if (matchType == BattlePlayerControllers::kDojoMatch) SetReward(summary);
}

void DojoScreenController::OnBattleResult(const std::shared_ptr<BattlePlayerControllers>& match,
                                          const std::shared_ptr<BattleResult>& result) {
    // The match stored in the result goes before the one sent with the event, which only stands in
    // when the result has none. Without a dojo opponent in the chosen match the result is ignored.
    const std::shared_ptr<BattlePlayerControllers>& fought =
        result && result->get_Match() ? result->get_Match() : match;
    if (result && fought && fought->get_DojoOpponent()) SetResult(result);
}

void DojoScreenController::Start() {
    BaseBehaviour::Start();
    // The panel machinery may run Start again.
    if (wired_) return;
    // Set before wiring. A second pass would add the button listeners again and wrap the opponent
    // action around itself, so one choice would call ShowFightSetup twice.
    wired_ = true;
    const platform::Ref<DojoScreenController> self(this);
    if (AttackButton)
        attackListener_ = AttackButton->AddListener([self] {
            if (self) self->OpenAttack();
        });
    if (DefenceButton)
        defenceListener_ = DefenceButton->AddListener([self] {
            if (self) self->OpenDefence();
        });
    if (PickerHost && PickerHost->AttackPicker)
        PickerHost->AttackPicker->set_Saved([self] {
            if (self) self->ShowOpponents();
        });
    if (OpponentList) {
        // The action already set on the list is kept and run first, then the fight set-up opens.
        // Setting only the new one would drop the earlier action.
        DojoOpponentListView::Action chosen = OpponentList->get_OpponentChosen();
        OpponentList->set_OpponentChosen([self, chosen] {
            if (chosen) chosen();
            if (self) self->ShowFightSetup();
        });
    }
    RegisterPanel(kHome, ObjectOf(PickerHost.get()));
    RegisterPanel(kAttackTeam, PickerHost ? ObjectOf(PickerHost->AttackPicker.get()) : nullptr);
    RegisterPanel(kDefenceTeam, PickerHost ? ObjectOf(PickerHost->DefencePicker.get()) : nullptr);
    RegisterPanel(kOpponents, ObjectOf(OpponentList.get()));
    RegisterPanel(kFightSetup, ObjectOf(FightSetup()));
    RegisterPanel(kResultReward, ObjectOf(ResultContainer.get()));
}

void DojoScreenController::OnDestroy() {
    BaseBehaviour::OnDestroy();
    MessageHub::RemoveListener<std::shared_ptr<RewardSummary>, std::int32_t, Currencies, std::int32_t>(
        ApiService::kFightRewardsEvent, {this, &DojoScreenController::OnFightRewards});
    MessageHub::RemoveListener<std::shared_ptr<BattlePlayerControllers>, std::shared_ptr<BattleResult>>(
        GameManager::kBattleResultEvent, {this, &DojoScreenController::OnBattleResult});
    if (AttackButton) AttackButton->RemoveListener(attackListener_);
    if (DefenceButton) DefenceButton->RemoveListener(defenceListener_);
}

void DojoScreenController::RunPageAction(DoneCallback onSuccess, ErrorCallback onError) {
    (void)onError;
    // There is nothing to wait for, so the action succeeds at once and onError is never called.
    if (onSuccess) onSuccess();
}

void DojoScreenController::RegisterPanel(int state, platform::GameObject* object) {
    // A missing object, or one without an AnimatedPanelGroup, leaves the state without an entry.
    // The state still works, only without an animation of its own.
    if (!object) return;
    if (const platform::Ref<AnimatedPanelGroup> group = object->GetComponent<AnimatedPanelGroup>())
        StatePanels[state] = group;
}

void DojoScreenController::ShowParts(int state) {
    if (state < kHome || state >= kStateCount) return;
    // Must keep the order of the Part enum, as the index is the bit tested in the masks:
    // PickerHost at index 2 answers to Bit(kHostPart), which is 4. Null parts are skipped by
    // SetShown.
    const std::array<const platform::Component*, kPartCount> parts = {
        ResultContainer.get(), ResultReward.get(), PickerHost.get(), OpponentList.get(), FightSetup()};
    const StateParts& table = kStateParts[static_cast<std::size_t>(state)];
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const unsigned bit = 1u << part;
        if (table.hidden & bit) SetShown(parts[part], false);
        if (table.shown & bit) SetShown(parts[part], true);
    }
    // The pickers are not parts of the table: one left open would stay over the later states.
    if (PickerHost) {
        if (state != kAttackTeam) SetShown(PickerHost->AttackPicker.get(), false);
        if (state != kDefenceTeam) SetShown(PickerHost->DefencePicker.get(), false);
    }
    // Runs after the parts are switched, so each opening call works on the visibility this state
    // has just set.
    switch (state) {
        case kHome:
            if (PickerHost) PickerHost->Init();
            break;
        case kAttackTeam:
            if (PickerHost) PickerHost->OpenAttackPicker();
            break;
        case kDefenceTeam:
            if (PickerHost) PickerHost->OpenDefencePicker();
            break;
        case kOpponents:
            if (OpponentList) OpponentList->Refresh();
            break;
        case kFightSetup:
            if (DojoFightSetupScreen* const screen = FightSetup()) screen->Show();
            break;
        // Only kResultReward gets here, since the range check above has turned away the other
        // values.
        default: ShowResultReward(); break;
    }
}

// While ShowParts runs, get_State still returns the previous state. An out-of-range value changes
// no parts but is stored all the same, and then each registered group plays out.
void DojoScreenController::SetState(int state) {
    ShowParts(state);
    state_ = state;
    // True plays a group out and false plays it in, so only the group of the new state comes in.
    for (const auto& [panelState, group] : StatePanels)
        if (group && panelState >= kHome && panelState < kStateCount) group->PlayAll(panelState != state_, nullptr);
    if (stateChanged_) stateChanged_(true);
}

void DojoScreenController::OpenAttack() {
    const Team* const team = GetTeam();
    // The size must match exactly. A missing or partly filled team goes to the picker, whose saved
    // callback then leads to the opponents.
    if (team && static_cast<int>(team->size()) == DojoTeam::GetTeamSize())
        SetState(kOpponents);
    else
        SetState(kAttackTeam);
}

bool DojoScreenController::Enter() {
    MessageHub::Broadcast<int>(VersusNames::kBackdropEvent, DojoNames::kDojoBackdrop);
    ChallengeService* const challenges = ServiceLocator::Find<ChallengeService>();
    const std::shared_ptr<DojoOpponentModel> active =
        challenges ? challenges->get_State().GetActiveOpponent() : nullptr;
    const bool finished = challenges && challenges->get_State().GetFinishedOpponent();
    // A finished fight comes first, but only with its reward at hand; otherwise the checks below
    // decide.
    if (finished && reward_) {
        SetState(kResultReward);
    } else if (active && !active->get_Changed().get_Value() && GetTeam() && OpponentList) {
        // No state is set in this branch. The opponent goes to the list, whose chosen action,
        // wrapped in Start, is what switches to the fight set-up.
        OpponentList->OpenOpponent(active);
    } else {
        SetState(kHome);
    }
    return true;
}

bool DojoScreenController::Back() {
    // From the fight set-up, the first call leads to the opponents, the second to the home, and
    // the third broadcasts the leave backdrop and returns false with the state still kHome.
    switch (state_) {
        case kHome:
            MessageHub::Broadcast<int>(VersusNames::kBackdropEvent, DojoNames::kLeaveBackdrop);
            return false;
        case kFightSetup: SetState(kOpponents); return true;
        case kAttackTeam:
        case kDefenceTeam:
        case kOpponents:
        case kResultReward: SetState(kHome); return true;
        default: return false;
    }
}

void DojoScreenController::SetResult(std::shared_ptr<BattleResult> result) {
    result_ = std::move(result);
    // ApplyResult dereferences result_ without a test, so it must not run for null. Passing null
    // just clears the kept result.
    if (result_) ApplyResult();
}

void DojoScreenController::ApplyResult() {
    const std::shared_ptr<BattlePlayerControllers>& match = result_->get_Match();
    if (match && match->get_DojoOpponent())
        if (DojoFightSetupScreen* const screen = FightSetup()) screen->set_PendingResult(result_);
    // The items are refreshed for each result, even when the set-up screen is absent and no
    // pending result could be handed over.
    if (OpponentList) OpponentList->RefreshItems();
}

void DojoScreenController::SetReward(std::shared_ptr<RewardSummary> reward) {
    // Kept before the container is looked at, because Enter and ShowResultReward need the reward
    // even when there is no container to message.
    reward_ = std::move(reward);
    if (reward_ && ResultContainer) ResultContainer->gameObject().SendMessage(kRewardMessage, reward_);
}

void DojoScreenController::ShowResultReward() {
    if (ResultReward) ResultReward->Show(result_, reward_);
}

// Hides the objects only: the state, the result and the reward stay, so a later Enter can still
// show the reward.
void DojoScreenController::HideResult() {
    SetShown(ResultContainer.get(), false);
    SetShown(ResultReward.get(), false);
}

void DojoScreenController::HideFightSetup() {
    if (OpponentList) OpponentList->HideFightSetup();
}

void DojoScreenController::CloseResultToInventory() {
    SetShown(ResultReward.get(), false);
    // With the reward gone, Enter no longer picks the reward state, even if the service still
    // reports a finished opponent.
    result_.reset();
    reward_.reset();
    OpenInventory();
}

void DojoScreenController::OpenInventory() { dojo_panels::OpenInventory(); }

void DojoScreenController::ShowLinkedPanel() { dojo_panels::ShowLinkedPanel(); }

const DojoScreenController::Team* DojoScreenController::GetTeam() {
    ChallengeService* const challenges = ServiceLocator::Find<ChallengeService>();
    return challenges ? challenges->GetTeam() : nullptr;
}

void DojoScreenController::LoadTeam(std::function<void()> onLoaded,
                                    std::function<void(const std::string&)> onError) {
    ChallengeService* const challenges = ServiceLocator::Find<ChallengeService>();
    // The error arrives before LoadTeam returns in this case, so callers must be ready for it at
    // once.
    if (!challenges) {
        if (onError) onError(DojoNames::kNoChallengeService);
        return;
    }
    challenges->LoadTeam(
        [onLoaded] {
            // Reported only after a successful load, and before the caller's own callback.
            AnalyticsReports::ReportModeEvent(DojoNames::kAttackMode, true);
            if (onLoaded) onLoaded();
        },
        std::move(onError));
}
