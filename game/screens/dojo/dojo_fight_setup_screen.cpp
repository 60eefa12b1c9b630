/*
 * Prepares one fight of a dojo challenge, with the opponent record's indexes deciding which
 * attacker and defender are up. Show fills the team list, then the opponent list, and only when
 * both are ready runs Refresh, which sets the current pair, the result marks and the comparison.
 * Results are looked up by instance id for attackers and by team position for defenders.
 * BuildMatchSetup adds the dojo data to the match the base builds, and OnMatchStored sets up the
 * computer-controlled side.
 */
#include "game/screens/dojo/dojo_fight_setup_screen.h"

#include <algorithm>

#include "game/backend/services/challenge_service.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/battle/fighter_auto_service.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/dojo_team.h"
#include "game/data/master_data_store.h"
#include "game/data/stage_definition.h"
#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/screens/dojo/dojo_names.h"
#include "game/screens/fighters/unit_compare_gauge.h"
#include "game/ui/cards/card_widget_names.h"
#include "platform/core/text_format.h"
#include "platform/core/type_registry.h"
#include "platform/ui/text.h"

namespace {

// Null for an index outside the list, so a current index of 3 in a team of three yields no unit
// instead of a read past the end.
std::shared_ptr<OwnedUnitModel> At(const std::vector<std::shared_ptr<OwnedUnitModel>>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                      : nullptr;
}

}  // namespace

void DojoFightSetupScreen::RegisterType(platform::TypeRegistry& registry) {
    // The base type has to be known before it is named as base below; the check avoids registering
    // it twice.
    if (!registry.find<MatchSetupScreenBase>()) MatchSetupScreenBase::RegisterType(registry);
    registry.add<DojoFightSetupScreen>("DojoFightSetupScreen")
        .base<MatchSetupScreenBase>()
        .field("OpponentList", &DojoFightSetupScreen::OpponentList)
        .field("FightCountText", &DojoFightSetupScreen::FightCountText);
}

void DojoFightSetupScreen::Awake() {
    MatchSetupScreenBase::Awake();
    setUseGUILayout(false);
    // Only the presence of the pending result matters here: it triggers one refresh and is then
    // dropped.
    if (pendingResult_) {
        Refresh();
        pendingResult_.reset();
    }
    if (!listening_)
        MessageHub::AddListener<>(CardWidgetNames::kActiveDeckEvent,
                                  {this, &DojoFightSetupScreen::OnActiveDeckChanged});
    listening_ = true;
}

void DojoFightSetupScreen::OnDestroy() {
    MatchSetupScreenBase::OnDestroy();
    if (listening_)
        MessageHub::RemoveListener<>(CardWidgetNames::kActiveDeckEvent,
                                     {this, &DojoFightSetupScreen::OnActiveDeckChanged});
    listening_ = false;
}

// Null when there is no challenge service or no team. The pointer is only borrowed, which is why
// Show copies the members for its later callbacks.
const DojoFightSetupScreen::Members* DojoFightSetupScreen::AttackTeam() {
    ChallengeService* const challenges = ServiceLocator::Find<ChallengeService>();
    return challenges ? challenges->GetTeam() : nullptr;
}

void DojoFightSetupScreen::Show() {
    PlayShowAnimation();
    const Members* const team = AttackTeam();
    const Members members = team ? *team : Members{};
    const int fighterIndex = opponent_ ? opponent_->CurrentFighterIndex : 0;
    // Indexes count from 0 and the text from 1: fighter index 1 in a team of three passes 2 and 3
    // to the format.
    if (FightCountText)
        FightCountText->setText(platform::Format(DojoNames::kFightCountFormat, {fighterIndex + 1, DojoTeam::GetTeamSize()}));
    if (PlayerView) PlayerView->SetUnit(At(members, opponent_ ? opponent_->CurrentAttackerIndex : 0));
    if (OpponentView) OpponentView->SetUnit(opponent_ ? At(opponent_->Fighters, fighterIndex) : nullptr);
    if (!UnitList) return;
    const platform::Ref<DojoFightSetupScreen> self(this);
    // The opponent list is filled from inside this callback, so Refresh never runs from here
    // before both item lists are stored.
    UnitList->SetUnits(members, 0, [self, members](const ItemViews& teamItems) {
        if (!self) return;
        self->teamItems_ = teamItems;
        self->MarkResultsFor(teamItems, self->opponent_ ? self->opponent_->Fighters : Members{}, true);
        const auto onOpponentsShown = [self, members](const ItemViews& opponentItems) {
            if (!self) return;
            self->opponentItems_ = opponentItems;
            self->MarkResultsFor(opponentItems, members, false);
            self->Refresh();
            self->BroadcastRefresh();
        };
        // Without an opponent list the last step still runs, with no items, so the refresh and its
        // broadcast are not skipped.
        if (self->OpponentList)
            self->OpponentList->SetUnits(self->opponent_ ? self->opponent_->Fighters : Members{}, 0,
                                         onOpponentsShown, UnitListView::kNoFilter);
        else
            onOpponentsShown({});
    }, UnitListView::kNoFilter);
}

void DojoFightSetupScreen::Refresh() {
    if (!opponent_) return;
    // Set before the auto data is requested, because that answer is written to OpponentUnit.
    OpponentUnit = At(opponent_->Fighters, opponent_->CurrentFighterIndex);
    LoadOpponentAutoData(OpponentUnit);
    MarkResults(teamItems_);
    MarkResults(opponentItems_);
    if (const Members* const team = AttackTeam()) {
        const std::shared_ptr<OwnedUnitModel> attacker = At(*team, opponent_->CurrentAttackerIndex);
        if (PlayerView) PlayerView->SetUnit(attacker);
        if (UnitList) Select(*UnitList, attacker);
    }
    if (OpponentView) OpponentView->SetUnit(OpponentUnit);
    if (OpponentList) Select(*OpponentList, OpponentUnit);
    if (!ComparisonView) return;
    ComparisonView->Compare(PlayerView ? PlayerView->get_UnitModel() : nullptr,
                            OpponentView ? OpponentView->get_UnitModel() : nullptr);
    RefreshPlayerDeck();
}

// Matches by shared pointer, not by id, so the unit must be the very object the list was filled
// with. Every entry's flag is cleared first; a null unit therefore selects nothing.
void DojoFightSetupScreen::Select(UnitListView& list, const std::shared_ptr<OwnedUnitModel>& unit) {
    for (UnitListView::Entry& entry : list.Items) {
        entry.Selected = false;
        if (unit && entry.Unit == unit) list.Select(entry);
    }
}

void DojoFightSetupScreen::OnUnitSelected(UnitListView::Entry& entry) {
    MatchSetupScreenBase::OnUnitSelected(entry);
    RefreshPlayerDeck();
}

void DojoFightSetupScreen::RefreshPlayerDeck() {
    if (PlayerView) PlayerView->RefreshSubViews();
}

int DojoFightSetupScreen::ResultForAttacker(const std::string& instanceId) const {
    if (!opponent_) return -1;
    // The first record of the attacker counts; -1 means that there is no result.
    for (const AttackRecord& record : opponent_->Results)
        if (record.attackerId == instanceId) return record.get_Result();
    return -1;
}

int DojoFightSetupScreen::ResultAt(int index) const {
    if (!opponent_ || index < 0 || static_cast<std::size_t>(index) >= opponent_->Results.size()) return -1;
    return opponent_->Results[static_cast<std::size_t>(index)].get_Result();
}

int DojoFightSetupScreen::ResultOf(const UnitDetailView& item, bool byAttacker, std::size_t row) const {
    const std::shared_ptr<OwnedUnitModel>& unit = item.get_UnitModel();
    // Attackers are found by id, so their row doesn't matter.
    if (byAttacker) return unit ? ResultForAttacker(unit->get_InstanceId()) : -1;
    // The list orders its fighters by rarity: the fight against a defender is the defender's place in
    // the opponent's team, not the row it is listed in.
    if (opponent_ && unit) {
        const auto& defenders = opponent_->Fighters;
        // Example: defenders A, B, C listed as C, A, B. Row 0 holds C, which is found at place 2,
        // so the third result is used and not the first.
        const auto found = std::find(defenders.begin(), defenders.end(), unit);
        if (found != defenders.end()) return ResultAt(static_cast<int>(found - defenders.begin()));
    }
    // Reached when the item has no unit or its unit is not in the opponent's team; the row is then
    // the only position known.
    return ResultAt(static_cast<int>(row));
}

void DojoFightSetupScreen::MarkResultsFor(const ItemViews& items, const Members& units, bool byAttacker) {
    // Items beyond the number of units are left unmarked.
    const std::size_t count = std::min(items.size(), units.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!items[i]) continue;
        UnitDetailView& item = *items[i];
        // Remembered on the item, so that MarkResults can later choose the same kind of lookup
        // without being told the side.
        item.FirstSide = byAttacker;
        item.ShowResult(ResultOf(item, byAttacker, i), true);
    }
}

void DojoFightSetupScreen::MarkResults(const ItemViews& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        UnitDetailView& item = *items[i];
        item.ShowResult(ResultOf(item, item.FirstSide, i), false);
    }
}

void DojoFightSetupScreen::LoadOpponentAutoData(const std::shared_ptr<OwnedUnitModel>& unit) {
    FighterAutoService* const service = FighterAutoService::get_Instance();
    if (!service) return;
    const platform::Ref<DojoFightSetupScreen> self(this);
    service->FetchDojoOpponentRecord(opponent_, [self, unit](const std::shared_ptr<FighterAutoController>& data) {
        if (!self) return;
        if (self->OpponentUnit) self->OpponentUnit->get_AutoController().set_Value(data);
        self->ApplyUnitToRecord(unit);
    });
}

void DojoFightSetupScreen::BuildMatchSetup(const DoneCallback& onDone, const ErrorCallback& onError) {
    PlayerUnit = PlayerView ? PlayerView->get_UnitModel() : nullptr;
    // A missing stage is logged but does not stop the build; StageRef then keeps its earlier
    // value.
    const std::shared_ptr<StageDefinition> stage = PickRandomStage();
    if (stage)
        set_StageRef(stage->StageRef);
    else
        DebugLog::LogError(DojoNames::kNoStage);
    const platform::Ref<DojoFightSetupScreen> self(this);
    MatchSetupScreenBase::BuildMatchSetup(
        [self, onDone] {
            if (!self) return;
            // The dojo fields are written once the base reports the match built, and before
            // onDone, so the caller receives it complete.
            self->Match->set_DojoOpponent(self->opponent_);
            self->Match->set_MatchType(BattlePlayerControllers::kDojoMatch);
            // An attack spans several fights; the check keeps a later fight from beginning it
            // again.
            if (self->opponent_ && !self->opponent_->IsInProgress) self->opponent_->BeginAttack();
            if (self->Match->Entries.size() >= 2 && self->opponent_)
                self->Match->Entries[1]->set_DisplayName(self->opponent_->DisplayName);
            if (onDone) onDone();
        },
        onError);
}

void DojoFightSetupScreen::OnMatchStored() {
    // Entry 1 is the opponent's side, the same one that receives the display name above. Without
    // it there is nothing to configure.
    if (Match->Entries.size() < 2 || !Match->Entries[1]) return;
    BattlePlayerEntry& opponent = *Match->Entries[1];
    opponent.set_CpuStrength(DojoNames::kOpponentFactor);
    opponent.set_CpuActionSetOverride(DojoNames::kOpponentActionSet);
    opponent.set_CpuManagementGroupOverride(DojoNames::kOpponentManagementGroup);
}
