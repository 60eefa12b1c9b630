/*
 * Shows the player's attack team beside the opponents to choose from, and passes a chosen opponent
 * to the fight set-up. Refresh fills both halves from the challenge service, while ReloadOpponents
 * and ShowOpponents replace only the opponents; all three go through SetOpponents, which owns the
 * data the items are bound to. Callbacks that touch the list hold a Ref to it and test that first,
 * since they may run after it is gone.
 */
#include "game/screens/dojo/dojo_opponent_list_view.h"

#include <string>

#include "game/backend/services/challenge_service.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/screens/dojo/dojo_defence_records.h"
#include "game/screens/dojo/dojo_fight_setup_screen.h"
#include "game/screens/dojo/dojo_names.h"
#include "game/screens/dojo/dojo_panels.h"
#include "game/screens/dojo/dojo_reward_preview.h"
#include "game/screens/fighters/team_power_view.h"
#include "game/ui/unit_list_view.h"
#include "platform/core/game_object.h"

void DojoOpponentListView::Refresh() {
    ChallengeService& challenges = ChallengeService::Instance();
    const ChallengeService::Team* const found = challenges.GetTeam();
    if (!found) return;
    // A copy, because the callbacks below capture the team and may run after the service has
    // changed its own.
    const ChallengeService::Team team = *found;
    if (TeamList) {
        const platform::Ref<DojoOpponentListView> self(this);
        TeamList->SetUnits(
            team, static_cast<int>(team.size()),
            [self, team](const UnitListView::ItemViews&) {
                if (!self || !self->RewardPreview) return;
                // Hidden until the statistics arrive, so that old figures do not stand beside the
                // new team.
                self->RewardPreview->Hide();
                const int power = OwnedUnitModel::GetTeamPower(team);
                dojo_defence::GetDefenceStats(
                    ChallengeService::Instance(),
                    [self, power](const DojoDefenceStats& stats) {
                        if (self && self->RewardPreview)
                            self->RewardPreview->Show(stats.get_Fights(), stats.get_Wins(), stats.get_Damage(), power);
                    },
                    [self](const std::string&) {
                        if (self && self->RewardPreview) self->RewardPreview->Hide();
                    });
            },
            UnitListView::kNoFilter);
    }
    if (TeamPower) TeamPower->SetFighters(team);
    const DojoState::OpponentList& opponents = challenges.get_State().get_Opponents().get_Value();
    const platform::Ref<DojoOpponentListView> self(this);
    // A state without a list counts as no opponents and empties the view. The button states are
    // refreshed once the items are built.
    SetOpponents(opponents ? *opponents : Opponents{}, [self] {
        if (self) self->RefreshItems();
    });
    HideFightSetup();
}

void DojoOpponentListView::ReloadOpponents() {
    const platform::Ref<DojoOpponentListView> self(this);
    ChallengeService::Instance().RefreshOpponents(
        true,
        [self] {
            if (!self) return;
            const DojoState::OpponentList& opponents =
                ChallengeService::Instance().get_State().get_Opponents().get_Value();
            self->SetOpponents(opponents ? *opponents : Opponents{}, nullptr);
        },
        [](const std::string& message) {
            DebugLog::Log(DojoNames::kReloadFailedLog, message);
            dojo_panels::OfferStore();
        });
}

void DojoOpponentListView::ShowOpponents(const Opponents* list) {
    if (list) SetOpponents(*list, nullptr);
}

// Takes ownership of new data for the items and hands them raw pointers to it. When a build is
// running the call is dropped whole, and onDone is not run.
void DojoOpponentListView::SetOpponents(const Opponents& opponents, DoneCallback onDone) {
    // A build in progress ignores new items: its data must stay alive.
    if (Building()) return;
    // The old data lives on in this local until the function returns, so items still bound to it
    // while SetItems runs do not point at freed objects.
    std::vector<std::unique_ptr<DojoOpponentData>> previous = std::move(bound_);
    bound_.clear();
    DataList data;
    data.reserve(opponents.size());
    for (const std::shared_ptr<DojoOpponentModel>& opponent : opponents) {
        bound_.push_back(std::make_unique<DojoOpponentData>(opponent));
        data.emplace_back(bound_.back().get());
    }
    SetItems(data, nullptr, 0, true, std::move(onDone));
}

void DojoOpponentListView::OnItemEvent(ListItemView& item) {
    // Items of another type are ignored.
    if (const auto* const opponentItem = dynamic_cast<const DojoOpponentItemView*>(&item))
        OpenOpponent(opponentItem->get_Opponent());
}

void DojoOpponentListView::OpenOpponent(const std::shared_ptr<DojoOpponentModel>& opponent) {
    // The opponent is stored before the callback runs, so whatever the callback opens already
    // finds it in the set-up screen.
    if (FightSetup) FightSetup->set_Opponent(opponent);
    if (opponentChosen_) opponentChosen_();
}

void DojoOpponentListView::RefreshItems() {
    for (const platform::Ref<DojoOpponentItemView>& item : Items())
        if (item) item->RefreshState();
}

void DojoOpponentListView::HideFightSetup() {
    if (FightSetup) GameObjectUtil::SetActiveIfChanged(FightSetup->gameObject(), false);
}

bool DojoOpponentListView::CloseFightSetup() {
    // Tests the screen's own active flag, not that of its parents. The result tells the caller
    // whether the back step was used up here.
    if (!FightSetup || !FightSetup->gameObject().activeSelf()) return false;
    FightSetup->gameObject().SetActive(false);
    return true;
}

void DojoOpponentListView::ShowLinkedPanel() { dojo_panels::ShowLinkedPanel(); }
