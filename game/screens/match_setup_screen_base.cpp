/*
 * Leads a chosen pair of fighters from selection to battle. StartMatch builds the match record and
 * opens the team dialog; the dialog's fight action rechecks the fighters and starts the
 * transition, which ends in LaunchBattle. The debug finish goes through the same build, then hands
 * a ready-made result to the game manager instead of fighting. PlayerUnit, OpponentUnit and Match
 * are the state these steps share, so both units have to be set before a build. Derived screens
 * join in through the virtual hooks called during the build and after the launch.
 */
#include "game/screens/match_setup_screen_base.h"

#include "game/backend/services/main_data_service.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/battle/game_manager.h"
#include "game/data/battle_result.h"
#include "game/data/master_data_store.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/message_hub.h"
#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "game/screens/fighters/unit_compare_gauge.h"
#include "game/screens/home/unit_compare_view.h"
#include "game/screens/match/match_names.h"
#include "game/services/match_host.h"
#include "game/services/sound_manager.h"
#include "game/ui/system_dialog.h"
#include "game/ui/team_dialog.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/build_info.h"
#include "platform/core/type_registry.h"

namespace {

// Without a sound manager the cue is dropped silently, so callers need no test of their own.
void PlayCue(const char* cue) {
    if (const platform::Ref<SoundManager> sound = SoundManager::get_Instance()) sound->PlayCue(cue);
}

void SetDebugObject(const platform::Ref<platform::Component>& object, bool active) {
    if (object) GameObjectUtil::SetActiveIfChanged(object->gameObject(), active);
}

}  // namespace

void MatchSetupScreenBase::RegisterType(platform::TypeRegistry& registry) {
    registry.add<MatchSetupScreenBase>("MatchSetupScreenBase")
        .base<ViewController>()
        .field("UnitList", &MatchSetupScreenBase::UnitList)
        .field("PlayerView", &MatchSetupScreenBase::PlayerView)
        .field("OpponentView", &MatchSetupScreenBase::OpponentView)
        .field("StartButton", &MatchSetupScreenBase::StartButton);
}

void MatchSetupScreenBase::Awake() {
    ViewController::Awake();
    // The listener holds a reference it can test, not a bare this, because a click may come when
    // the screen is already gone.
    const platform::Ref<MatchSetupScreenBase> self(this);
    if (StartButton)
        startListener_ = StartButton->AddListener([self] {
            if (self) self->StartMatch();
        });
}

void MatchSetupScreenBase::Start() {
    ViewController::Start();
    if (UnitList) {
        const Delegate<UnitListView::Entry&> handler(this, &MatchSetupScreenBase::OnListItem);
        UnitList->ItemEvent.Remove(handler);  // Start may run twice
        UnitList->ItemEvent.Add(handler);
    }
    const bool debug = platform::BuildInfo::isDebugBuild();
    SetDebugObject(DebugObjectA, debug);
    SetDebugObject(DebugObjectB, debug);
}

void MatchSetupScreenBase::OnDestroy() {
    ViewController::OnDestroy();
    // This delegate names the same object and method as the one added in Start, which is how the
    // event finds it; the button needs the id kept from Awake instead.
    if (UnitList)
        UnitList->ItemEvent.Remove(Delegate<UnitListView::Entry&>(this, &MatchSetupScreenBase::OnListItem));
    if (StartButton) StartButton->RemoveListener(startListener_);
}

void MatchSetupScreenBase::PlayShowAnimation() {
    ++showAnimations_;
    if (PanelGroup) PanelGroup->PlayAll(false, nullptr);
}

void MatchSetupScreenBase::OnUnitSelected(UnitListView::Entry& entry) {
    // A pick that cannot fight is shown but leaves the earlier PlayerUnit in place. After a fit
    // fighter A and then a knocked-out B, the view shows B while a match is still built with A.
    if (entry.Unit && entry.Unit->get_CanFight()) PlayerUnit = entry.Unit;
    if (PlayerView && PlayerView->get_UnitModel() != entry.Unit) PlayerView->SetUnit(entry.Unit);
}

void MatchSetupScreenBase::StartMatch() {
    // The base build calls one of these callbacks before it returns, so they capture no counted
    // reference to the screen.
    BuildMatchSetup([this] { OpenTeamDialog(); }, &MatchSetupScreenBase::ShowMatchError);
}

void MatchSetupScreenBase::DebugFinishMatch(int winnerIndex) {
    if (!platform::BuildInfo::isDebugBuild()) return;
    BuildMatchSetup([this, winnerIndex] { FinishDebugMatch(winnerIndex); },
                    [](const std::string& message) { SystemDialog::ShowError(message); });
}

void MatchSetupScreenBase::BuildMatchSetup(const DoneCallback& onDone, const ErrorCallback& onError) {
    // All checks come before anything is changed, so after a refusal Match and the host keep the
    // earlier record. The message follows a fixed order: with both fighters unset, the missing
    // player fighter is the one reported.
    if (!PlayerUnit || !PlayerUnit->get_CanFight() || !OpponentUnit) {
        if (onError)
            onError(!PlayerUnit ? kNoFighter
                    : !OpponentUnit ? MatchNames::kNoOpponentError
                                    : MatchNames::kCannotFightError);
        return;
    }
    // Unlike the player's fighter, a knocked-out opponent does not stop the build. It is revived
    // on the shared model itself, so the full hit points remain after this match.
    if (!OpponentUnit->get_CanFight()) {
        DebugLog::LogWarning(MatchNames::kOpponentHealedWarning);
        OpponentUnit->set_IsKnockedOut(false);
        OpponentUnit->set_Hp(OpponentUnit->get_MaxHp());
    }
    // Each build makes a new record, so a holder of the previous one does not see its entries
    // change.
    Match = std::make_shared<BattlePlayerControllers>();
    auto player = std::make_shared<BattlePlayerEntry>();
    auto opponent = std::make_shared<BattlePlayerEntry>();
    player->set_Unit(PlayerUnit);
    opponent->set_Unit(OpponentUnit);
    // The order matters: index 0 is the player and index 1 the opponent, both for set_PlayerIndex
    // below and for FinishDebugMatch.
    Match->Entries = {player, opponent};
    // The entries get plain pointers to each other, which avoids an ownership cycle; the record's
    // list is what keeps both alive.
    player->set_Opponent(opponent.get());
    opponent->set_Opponent(player.get());
    Match->set_StageData(stageRef_);
    Match->set_RoundTime(kRoundTime);
    ApplyPlayerBattleData();
    // The host and the two hooks see the record before its entries have an index or a deck. The
    // loop below reads Entries afterwards, so changes a hook makes to the list or to an entry's
    // unit are still picked up.
    if (IMatchHost* const host = ServiceLocator::Find<IMatchHost>()) host->set_PlayerControllers(Match);
    OnMatchStored();
    OnControllersBuilt();
    for (std::size_t i = 0; i < Match->Entries.size(); ++i) {
        BattlePlayerEntry& entry = *Match->Entries[i];
        entry.set_PlayerIndex(static_cast<int32_t>(i));
        // Index and deck are in place before Setup runs; an entry without a unit gets a null deck.
        entry.set_Deck(entry.get_Unit() ? entry.get_Unit()->GetActiveDeck() : nullptr);
        entry.Setup();
    }
    if (MainDataService* const data = ServiceLocator::Find<MainDataService>())
        player->set_DisplayName(data->get_Profile().get_Value());
    DebugLog::Log(Match->DescribeEntries());
    if (onDone) onDone();
}

// Puts the player's auto controller in record mode with the player's own active deck.
// ApplyUnitToRecord is the counterpart that switches a controller to replay. A unit without a
// controller is left as it is.
void MatchSetupScreenBase::ApplyPlayerBattleData() {
    if (!PlayerUnit) return;
    if (const std::shared_ptr<FighterAutoController> controller = PlayerUnit->get_AutoController().get_Value()) {
        const std::shared_ptr<CardDeck> deck = PlayerUnit->GetActiveDeck();
        controller->SetDeck(deck.get());
        controller->set_Mode(FighterAutoController::kRecord);
    }
}

void MatchSetupScreenBase::ApplyUnitToRecord(const std::shared_ptr<OwnedUnitModel>& unit) {
    // Counted before the null test, so get_ApplyCount includes calls that had no unit.
    ++applyCount_;
    if (!unit) return;
    if (const std::shared_ptr<FighterAutoController> controller = unit->get_AutoController().get_Value()) {
        const std::shared_ptr<CardDeck> deck = OpponentUnit ? OpponentUnit->GetActiveDeck() : nullptr;
        controller->SetDeck(deck.get());
        controller->set_Mode(FighterAutoController::kReplay);
    }
}

// Repeats the fitness check when the dialog's button is pressed, since a fighter's state may have
// changed after the build. The player's knock-out is explained in a dialog, while an unfit
// opponent only reaches the log.
bool MatchSetupScreenBase::CanStartMatch() {
    if (!PlayerUnit || !OpponentUnit) return true;
    if (!PlayerUnit->get_CanFight()) {
        SystemDialog::Show(MatchNames::kKnockedOutTitle, MatchNames::kKnockedOutMessage, MatchNames::kOkLabel);
        return false;
    }
    if (!OpponentUnit->get_CanFight()) {
        DebugLog::LogError(MatchNames::kOpponentCannotFightError);
        return false;
    }
    return true;
}

void MatchSetupScreenBase::ShowComparison() {
    const int own = PlayerUnit ? PlayerUnit->GetPower() : 0;
    const int other = OpponentUnit ? OpponentUnit->GetPower() : 0;
    // With powers 300 and 100 the share is 300 / 400 = 0.75. A missing fighter counts as 0, and
    // the even value avoids a division by zero when both are 0.
    comparison_ =
        own + other > 0 ? static_cast<float>(own) / static_cast<float>(own + other) : kEvenComparison;
    // The share is already stored here, so get_Comparison is up to date even when the views cannot
    // be filled. The gauge below compares the fighters the views show, not PlayerUnit and
    // OpponentUnit.
    if (!ComparisonView || !PlayerView || !OpponentView || !PlayerView->get_UnitModel() ||
        !OpponentView->get_UnitModel())
        return;
    PlayerView->ShowDeckSelector(true);
    PlayerView->ShowDeckStrip(true);
    OpponentView->ShowDeckStrip(true);
    OpponentView->ShowDeckSelector(false);
    ComparisonView->Compare(PlayerView->get_UnitModel(), OpponentView->get_UnitModel());
}

void MatchSetupScreenBase::BroadcastRefresh() {
    ++broadcasts_;
    MessageHub::Broadcast(MatchNames::kRefreshEvent);
}

// The versus panel is requested before the other panels animate out, because LaunchBattle hides
// every view but that one. The launch waits for the end of the animation, or follows at once when
// there is no panel group.
void MatchSetupScreenBase::StartBattleTransition() {
    PlayCue(MatchNames::kVersusCue);
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance()) {
        const platform::Ref<MatchSetupScreenBase> self(this);
        stack->Show(MatchNames::kVersusPanel, false, [self](platform::GameObject* panel) {
            if (self) self->SetupVersusPanel(panel);
        });
    }
    if (!PanelGroup) {
        LaunchBattle();
        return;
    }
    const platform::Ref<MatchSetupScreenBase> self(this);
    PanelGroup->PlayAll(true, [self] {
        if (self) self->LaunchBattle();
    });
}

void MatchSetupScreenBase::OpenTeamDialog() {
    const platform::Ref<MatchSetupScreenBase> self(this);
    ITeamDialog::Open(self, [self](ITeamDialog& dialog) {
        const UnitListView::Members units =
            self->UnitList ? self->UnitList->GetSelectedItems() : UnitListView::Members{};
        std::shared_ptr<OwnedUnitModel> leader = self->PlayerUnit;
        // PlayerUnit leads when set; otherwise the first selected fighter does, and with nothing
        // selected the leader stays null.
        if (!leader && !units.empty()) leader = units.front();
        dialog.Setup(leader, self->UnitList.get(), units);
        dialog.SetFightAction([self] {
            if (self && self->CanStartMatch()) self->StartBattleTransition();
        });
    });
}

// The user sees a fixed text; the specific reason goes to the log only.
void MatchSetupScreenBase::ShowMatchError(const std::string& message) {
    PlayCue(MatchNames::kErrorCue);
    SystemDialog::Show(MatchNames::kMatchErrorTitle, MatchNames::kMatchErrorMessage, MatchNames::kOkLabel);
    DebugLog::LogError(message);
}

void MatchSetupScreenBase::FinishDebugMatch(int winnerIndex) {
    GameManager* const manager = ServiceLocator::Find<GameManager>();
    IMatchHost* const host = ServiceLocator::Find<IMatchHost>();
    // The host's record is preferred to the screen's own, which serves only when no host is
    // located.
    const std::shared_ptr<BattlePlayerControllers> match = host ? host->get_PlayerControllers() : Match;
    BattleResult::Settings settings{};
    RandomSource* const random = ServiceLocator::Find<RandomSource>();
    settings[2] = random ? random->Range(1, 10) : RandomSource::RangeShared(1, 10);
    auto result = std::make_shared<BattleResult>(match, settings);
    result->set_Winner(winnerIndex);
    result->set_ShowPanel(true);
    if (match && match->Entries.size() >= 2) {
        BattlePlayerEntry& player = *match->Entries[0];
        BattlePlayerEntry& opponent = *match->Entries[1];
        // Winner 0 leaves the player at the starting hit points and the opponent at 0; any other
        // index does the reverse. DebugWin passes 0 and DebugLose 1.
        if (opponent.get_Unit()) opponent.get_Unit()->set_Hp(winnerIndex != 0 ? opponent.get_StartHp() : 0);
        if (player.get_Unit()) player.get_Unit()->set_Hp(winnerIndex != 0 ? 0 : player.get_StartHp());
    }
    gameObject().SetActive(false);
    if (manager) manager->StartTimeLimit(std::move(result));
}

void MatchSetupScreenBase::SetupVersusPanel(platform::GameObject* panel) {
    if (!panel) return;
    const platform::Ref<UnitCompareView> view = panel->GetComponent<UnitCompareView>();
    if (!view) return;
    // A missing detail view passes a null fighter, so the panel is still shown.
    view->Show(PlayerView ? PlayerView->get_UnitModel() : nullptr,
               OpponentView ? OpponentView->get_UnitModel() : nullptr, true, nullptr);
}

void MatchSetupScreenBase::LaunchBattle() {
    PlayCue(MatchNames::kLaunchCue);
    if (IMatchHost* const host = ServiceLocator::Find<IMatchHost>()) host->StartBattle(false, false, nullptr);
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->HideAllExcept(MatchNames::kVersusPanel);
    OnBattleLaunched();
}

std::shared_ptr<StageDefinition> MatchSetupScreenBase::PickRandomStage() {
    const auto stages = MasterDataStore::Instance().Stages.Values();
    if (RandomSource* const random = ServiceLocator::Find<RandomSource>()) return random->Pick(stages);
    // The shared range needs at least one stage. With five stages the call is (0, 5) and the index
    // must be 0 to 4, so this relies on the upper bound being excluded.
    if (stages.empty()) return nullptr;
    return stages[static_cast<std::size_t>(RandomSource::RangeShared(0, static_cast<int>(stages.size())))];
}
