/*
 * Runs the fight set-up of a live event, from choosing a fighter to building the match. Opening
 * takes the event and opponents from the event panel, fills the fight row and asks for friends
 * whose fighters can be borrowed. A tap on the roster or support list puts a unit in the slot, and
 * that unit passes through the team list, the team save and the event start. Later, the base class
 * builds the match and this screen adds the event's round time, decks and CPU settings. Server
 * answers arrive through callbacks, which test their handles before touching the screen.
 */
#include "game/screens/live_events/live_event_match_setup_screen.h"

#include <algorithm>

#include "game/backend/api_service.h"
#include "game/backend/services/live_event_service.h"
#include "game/backend/services/server_api_facade.h"
#include "game/backend/services/team_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/fighter_auto_service.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/stage_definition.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/screens/live_events/live_event_fight_item.h"
#include "game/screens/live_events/live_event_names.h"
#include "game/screens/live_events/live_event_panel.h"
#include "game/ui/system_dialog.h"
#include "platform/core/game_object.h"

namespace {

void SetActive(const platform::Ref<platform::Component>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

// A unit counts as borrowed when it is flagged so, or when its owner id is neither empty nor the
// no-owner mark.
bool IsBorrowedUnit(const OwnedUnitModel& unit) {
    return unit.get_IsBorrowed() ||
           (unit.get_OwnerId() != OwnedUnitModel::kNoOwner && !unit.get_OwnerId().empty());
}

}  // namespace

std::shared_ptr<LiveEventModel> LiveEventMatchSetupScreen::Event() const {
    return eventPanel_ ? eventPanel_->GetEvent() : nullptr;
}

// Play takes the opposite sense: moving a panel in passes false, moving it out passes true.
void LiveEventMatchSetupScreen::PlayPanel(const platform::Ref<AnimatedPanel>& panel, bool in) {
    if (panel) panel->Play(!in);
}

void LiveEventMatchSetupScreen::Awake() {
    MatchSetupScreenBase::Awake();
    if (RosterList)
        RosterList->ItemEvent.Add(
            Delegate<UnitListView::Entry&>(this, &LiveEventMatchSetupScreen::OnRosterItemChosen));
    if (SupportList)
        SupportList->ItemEvent.Add(
            Delegate<UnitListView::Entry&>(this, &LiveEventMatchSetupScreen::OnSupportChosen));
    const platform::Ref<LiveEventMatchSetupScreen> self(this);
    if (SupportsButton)
        supportsListener_ = SupportsButton->AddListener([self] {
            if (self) self->ShowSupports();
        });
    if (BackButton)
        backListener_ = BackButton->AddListener([self] {
            if (self) self->ShowRoster();
        });
}

// Undoes Awake's subscriptions. The list delegates are removed by building them again from the
// same object and method, so both places must name the same handlers; the buttons use the listener
// handles kept from Awake.
void LiveEventMatchSetupScreen::OnDestroy() {
    MatchSetupScreenBase::OnDestroy();
    if (RosterList)
        RosterList->ItemEvent.Remove(
            Delegate<UnitListView::Entry&>(this, &LiveEventMatchSetupScreen::OnRosterItemChosen));
    if (SupportList)
        SupportList->ItemEvent.Remove(
            Delegate<UnitListView::Entry&>(this, &LiveEventMatchSetupScreen::OnSupportChosen));
    if (SupportsButton) SupportsButton->RemoveListener(supportsListener_);
    if (BackButton) BackButton->RemoveListener(backListener_);
}

// The panel and opponents are stored before OnOpen, because showing the screen reads the event and
// opponents through the panel. A null team or panel gives an empty team or no opponents.
void LiveEventMatchSetupScreen::Open(const platform::Ref<LiveEventPanel>& panel, const Members* team) {
    team_ = team ? *team : Members{};
    gameObject().SetActive(true);
    eventPanel_ = panel;
    opponents_ = panel ? panel->Opponents : Members{};
    OpponentUnit = opponents_.empty() ? nullptr : opponents_.front();
    // The unit is shared with the panel, not copied, so resetting its health to the maximum shows
    // there too.
    if (OpponentUnit) OpponentUnit->set_Hp(OpponentUnit->get_MaxHp());
    OnOpen(openOption_);
}

void LiveEventMatchSetupScreen::OnOpen(int option) {
    MatchSetupScreenBase::OnOpen(option);
    Show();
    OnShown();
}

void LiveEventMatchSetupScreen::Show() {
    PlayShowAnimation();
    const std::shared_ptr<LiveEventModel> event = Event();
    if (EventImage && event && event->get_Definition())
        EventImage->setSprite(event->get_Definition()->get_Image());
    if (PlayerView) PlayerView->SetUnit(nullptr);
    if (UnitList) {
        const platform::Ref<LiveEventMatchSetupScreen> self(this);
        // The list reports its row views through the callback, which is when the event's fights
        // can be paired with them.
        UnitList->SetUnits(
            team_, 1,
            [self](const UnitListView::ItemViews& views) {
                if (self) self->SetFightItems(views);
            },
            -1);
    }
}

// Adds friends whose player id is not listed yet and skips null entries. With friends A and B
// already held, an answer of B and C adds only C. New entries join the list being searched, so a
// repeat within the same answer is dropped as well.
void LiveEventMatchSetupScreen::AddCandidates(const FriendEntry::List& entries) {
    // The friend list holds the cooling-down friends already: each player is offered once.
    for (const std::shared_ptr<FriendEntry>& entry : entries) {
        if (!entry) continue;
        const bool known =
            std::any_of(supportCandidates_.begin(), supportCandidates_.end(), [&](const auto& candidate) {
                return candidate && candidate->get_PlayerId() == entry->get_PlayerId();
            });
        if (!known) supportCandidates_.push_back(entry);
    }
}

// Requests the support candidates in two steps, then sets up the details and the roster without
// waiting for the answers.
void LiveEventMatchSetupScreen::OnShown() {
    if (SupportsEnabled) {
        if (ServerApiFacade* facade = ServerApiFacade::Instance()) {
            const platform::Ref<LiveEventMatchSetupScreen> self(this);
            const auto logError = [](const std::string& error) {
                DebugLog::LogError(LiveEventNames::kSupportsFailed, error);
            };
            facade->GetFriends(
                [self, facade, logError](const FriendEntry::List& friends) {
                    if (!self) return;
                    // The friends replace the old candidates before the second request goes out,
                    // so its answer is merged into a fresh list. If that second request fails, the
                    // friends alone remain as candidates.
                    self->supportCandidates_ = friends;
                    facade->GetCoolingDownFriends(
                        [self](const FriendEntry::List& cooling) {
                            if (!self) return;
                            self->AddCandidates(cooling);
                            // The answers may come after the fight row's tap rebuilt the lists.
                            self->RebuildSupports();
                        },
                        logError);
                },
                logError);
        }
    }
    borrowedOwnerId_.clear();
    ShowDetails(eventPanel_ ? eventPanel_->Opponents : Members{});
    ShowRoster();
    BroadcastRefresh();
}

// Shows the chosen unit against the first opponent, then gives the opponent the event's auto
// preset. The player's unit comes from the list's selection, while the comparison depends on
// team_: an empty team shows the even value.
void LiveEventMatchSetupScreen::ShowDetails(const Members& opponents) {
    const Members selected = UnitList ? UnitList->SelectedUnits() : Members{};
    PlayerUnit = selected.empty() ? nullptr : selected.front();
    if (PlayerView) PlayerView->SetUnit(PlayerUnit);
    if (OpponentView) OpponentView->SetUnit(opponents.empty() ? nullptr : opponents.front());
    if (team_.empty())
        SetComparison(kEvenComparison);
    else
        ShowComparison();
    const std::shared_ptr<LiveEventModel> event = Event();
    const FighterAutoService* service = FighterAutoService::get_Instance();
    if (!service || !event || !event->get_Definition() || !OpponentUnit) return;
    const auto& presets = service->get_Presets();
    const auto preset = presets.find(event->get_Definition()->get_AutoPresetKey());
    // An event whose key has no preset leaves the opponent's auto controller as it was.
    if (preset == presets.end()) return;
    OpponentUnit->get_AutoController().set_Value(preset->second);
    // The record is updated after the controller value is set, so it is written from the unit with
    // its preset.
    ApplyUnitToRecord(OpponentUnit);
}

void LiveEventMatchSetupScreen::ShowRoster() {
    SetActive(RosterList, true);
    SetActive(SupportList, false);
    SetActive(BackButton, false);
    SetActive(SupportsButton, SupportsEnabled);
}

// The roster and support lists take turns on screen, and the back button goes with the supports.
// When supports are disabled, this falls back to the roster.
void LiveEventMatchSetupScreen::ShowSupports() {
    if (!SupportsEnabled) {
        ShowRoster();
        return;
    }
    SetActive(RosterList, false);
    SetActive(SupportList, true);
    SetActive(BackButton, true);
    SetActive(SupportsButton, false);
}

// Selecting a fight row brings panel A in and sends panel B out; deselecting does the reverse.
// Both lists are rebuilt after the base has handled the tap, since the roster leaves out the
// currently selected units.
void LiveEventMatchSetupScreen::OnUnitSelected(UnitListView::Entry& entry) {
    MatchSetupScreenBase::OnUnitSelected(entry);
    SetSlot(entry.Unit);
    PlayPanel(FightPanelA, entry.Selected);
    PlayPanel(FightPanelB, !entry.Selected);
    RebuildRoster();
    RebuildSupports();
}

// Lists the player's units without the fighters already selected. The match is by fighter id, not
// by pointer, so duplicates go too: with fighters A, A and B, selecting A leaves only B. Without
// user data the list is filled with nothing.
void LiveEventMatchSetupScreen::RebuildRoster() {
    if (!RosterList) return;
    const ApiService* api = ServiceLocator::Find<ApiService>();
    const UserDataStore* data = api ? api->get_UserData() : nullptr;
    Members roster;
    if (data)
        for (const auto& unit : data->Units) roster.push_back(unit);
    const Members selected = UnitList ? UnitList->SelectedUnits() : Members{};
    for (const auto& member : selected) {
        if (!member) continue;
        std::erase_if(roster, [&](const auto& unit) {
            return unit && unit->get_FighterId() == member->get_FighterId();
        });
    }
    RosterList->SetUnits(roster, static_cast<int>(roster.size()), nullptr, -1);
}

void LiveEventMatchSetupScreen::RebuildSupports() {
    if (!SupportsEnabled || !SupportList) return;
    Members supports;
    for (const auto& candidate : supportCandidates_)
        if (candidate) supports.push_back(candidate->get_Unit());
    SupportList->SetUnits(supports, static_cast<int>(supports.size()), nullptr, -1);
}

// The slot's unit is kept apart from its view, so a later save can use it even when no view is
// bound.
void LiveEventMatchSetupScreen::SetSlot(const std::shared_ptr<OwnedUnitModel>& unit) {
    slotUnit_ = unit;
    if (SlotView) SlotView->SetUnit(unit);
}

// Makes the unit the whole team and submits it. With a unit list, the submit waits for the list's
// fill callback; without one, it happens at once. The callback reads slotUnit_ when it runs, so it
// saves the unit in the slot at that moment.
void LiveEventMatchSetupScreen::TakeTeam(const std::shared_ptr<OwnedUnitModel>& unit) {
    SetSlot(unit);
    team_ = {unit};
    if (!UnitList) {
        SaveTeamAndSubmit(slotUnit_);
        return;
    }
    const platform::Ref<LiveEventMatchSetupScreen> self(this);
    UnitList->Fill(team_, [self] {
        if (self) self->SaveTeamAndSubmit(self->slotUnit_);
    });
}

void LiveEventMatchSetupScreen::OnRosterItemChosen(UnitListView::Entry& entry) {
    if (slotUnit_ && IsBorrowedUnit(*slotUnit_)) borrowedOwnerId_.clear();
    // The roster keeps null units from the user data, so an entry may carry none.
    if (!entry.Unit) return;
    // The team service shows its own box when it refuses the fighter.
    const TeamService* teams = ServiceLocator::Find<TeamService>();
    if (!teams || !teams->ValidateTeam({entry.Unit})) return;
    TakeTeam(entry.Unit);
}

void LiveEventMatchSetupScreen::OnSupportChosen(UnitListView::Entry& entry) {
    // The tap is ignored when a lender's id is recorded and the slot holds a unit not flagged as
    // borrowed.
    if (!borrowedOwnerId_.empty() && slotUnit_ && !slotUnit_->get_IsBorrowed()) return;
    if (!entry.Unit) return;
    ServerApiFacade* facade = ServerApiFacade::Instance();
    if (!facade) {
        SystemDialog::ShowDefaultError();
        return;
    }
    const platform::Ref<LiveEventMatchSetupScreen> self(this);
    // The unit is copied out of the entry because the answer may come after this call has
    // returned, when the entry reference can no longer be relied on.
    const std::shared_ptr<OwnedUnitModel> unit = entry.Unit;
    facade->CanUseBorrowedFighter(
        {unit},
        [self, unit](bool usable) {
            if (!self) return;
            if (!usable) {
                SystemDialog::Show(LiveEventNames::kSupportGoneTitle, LiveEventNames::kSupportGoneMessage,
                                   LiveEventNames::kButtonText);
                return;
            }
            // The lender is recorded only once the server has confirmed that the fighter can be
            // used, so a refusal or an error leaves the slot, team and lender as they were.
            self->borrowedOwnerId_ = unit->get_OwnerId();
            self->TakeTeam(unit);
        },
        [](const std::string& error) { SystemDialog::ShowError(error); });
}

// Moves the fight panels to their deselected state, then runs a chain: set the mode's team, save
// it, start the event, and redraw from the result. Each server step begins in the success callback
// of the one before, so a failed save never starts the event.
void LiveEventMatchSetupScreen::SaveTeamAndSubmit(const std::shared_ptr<OwnedUnitModel>& unit) {
    PlayPanel(FightPanelA, false);
    PlayPanel(FightPanelB, true);
    LiveEventService* service = ServiceLocator::Find<LiveEventService>();
    if (!service) {
        SystemDialog::ShowDefaultError();
        return;
    }
    // The save takes the mode's team as the team service holds it: the chosen fighter.
    if (TeamService* teams = ServiceLocator::Find<TeamService>()) {
        const Members members{unit};
        teams->SetTeamMembers(LiveEventService::kEventMode, &members);
    }
    const platform::Ref<LiveEventMatchSetupScreen> self(this);
    const platform::Ref<LiveEventService> events(service);
    const auto showError = [](const std::string& error) { SystemDialog::ShowError(error); };
    service->SaveEventTeam(
        [self, events, unit] {
            if (!self || !events) return;
            const Members submitted{unit};
            events->StartEvent(
                &submitted, self->Event(),
                [self, events] {
                    if (!self || !events) return;
                    // The team is read back from the service after the start, so the view and the
                    // list show what the service holds and not the tapped unit.
                    const Members team = events->GetEventTeam();
                    self->PlayerUnit = team.empty() ? nullptr : team.front();
                    if (self->PlayerView) self->PlayerView->SetUnit(self->PlayerUnit);
                    if (self->UnitList)
                        self->UnitList->Fill(team, [self, team] {
                            if (self) self->team_ = team;
                        });
                    else
                        self->team_ = team;
                    self->ShowComparison();
                },
                [events](const std::string& error) {
                    // The submit failed after the save: the team is saved once more, silently.
                    if (events) events->SaveEventTeam([] {}, [](const std::string&) {});
                    SystemDialog::ShowError(error);
                });
        },
        showError);
}

// Settles the fighter, stage and round time, then lets the base build the match and finishes it in
// the base's callback. A missing fighter shows a dialog and calls neither onDone nor onError; a
// missing stage does call onError.
void LiveEventMatchSetupScreen::BuildMatchSetup(const std::function<void()>& onDone,
                                                const ErrorCallback& onError) {
    // The unit in the player view wins over the stored one, which is used only when no view is
    // bound.
    PlayerUnit = PlayerView ? PlayerView->get_Unit() : PlayerUnit;
    if (!PlayerUnit) {
        SystemDialog::Show(LiveEventNames::kNoFighterTitle, LiveEventNames::kNoFighterMessage,
                           LiveEventNames::kButtonText);
        return;
    }
    const std::shared_ptr<LiveEventModel> event = Event();
    const LiveEventFight* fight = event ? event->get_CurrentFight() : nullptr;
    const std::shared_ptr<LiveEventFightDefinition> definition = fight ? fight->get_Definition() : nullptr;
    std::string stage = definition ? definition->get_StageRef() : std::string();
    // The current fight's own stage comes first. A random one is picked only when there is no
    // fight, no definition or an empty stage reference.
    if (stage.empty()) {
        const std::shared_ptr<StageDefinition> picked = PickRandomStage();
        if (!picked) {
            DebugLog::LogError(LiveEventNames::kNoStage);
            if (onError) onError(LiveEventNames::kNoStageMessage);
            return;
        }
        stage = picked->StageRef;
    }
    // Set before the base build starts, so the stage is already in place when the base does its
    // work.
    set_StageRef(stage);
    // The time is worked out here and captured by value, so the callback does not depend on the
    // fight still being current.
    const float roundTime = definition ? definition->get_RoundTime() : kRoundTime;
    const platform::Ref<LiveEventMatchSetupScreen> self(this);
    MatchSetupScreenBase::BuildMatchSetup(
        [self, event, roundTime, onDone] {
            if (!self) return;
            BattlePlayerControllers& match = *self->Match;
            match.set_RoundTime(roundTime);
            match.set_LiveEvent(event);
            match.set_MatchType(BattlePlayerControllers::kLiveEventMatch);
            // Entry 1 is the opponent; a match with fewer than two entries keeps its names.
            if (match.Entries.size() > 1 && match.Entries[1]) {
                BattlePlayerEntry& opponent = *match.Entries[1];
                const auto& unit = opponent.get_Unit();
                if (unit && unit->get_Definition()) opponent.set_DisplayName(unit->get_Definition()->Key);
            }
            // Event fighters carry no deck of their own: each fights with its character's deck.
            for (const std::shared_ptr<BattlePlayerEntry>& entry : match.Entries) {
                const auto& unit = entry ? entry->get_Unit() : nullptr;
                // A deck that is already set is kept; only an entry without one gets the deck of
                // its character.
                if (unit && !entry->get_Deck() && unit->get_Definition())
                    entry->set_Deck(BattleSceneController::BuildFighterDeck(unit->get_Definition()->CharacterId));
            }
            if (onDone) onDone();
        },
        onError);
}

// Gives the opponent the event's CPU settings once the base has finished its controllers. The
// strength comes from the event's definition and the overrides from its current fight, so the
// strength is set even when there is no fight.
void LiveEventMatchSetupScreen::OnControllersBuilt() {
    MatchSetupScreenBase::OnControllersBuilt();
    if (Match->Entries.size() < 2 || !Match->Entries[1]) return;
    BattlePlayerEntry& opponent = *Match->Entries[1];
    const std::shared_ptr<LiveEventModel> event = Event();
    if (!event) return;
    if (const auto& definition = event->get_Definition())
        opponent.set_CpuStrength(std::clamp(definition->get_OpponentFactor(), 0.0f, 1.0f));
    // Without a current fight the opponent keeps the CPU settings its set-up gave it.
    const LiveEventFight* fight = event->get_CurrentFight();
    if (!fight || !fight->get_Definition()) return;
    opponent.set_CpuActionSetOverride(fight->get_Definition()->get_CpuActionSet());
    opponent.set_CpuManagementGroupOverride(fight->get_Definition()->get_CpuManagementGroup());
}

// Pairs rows with fights by position and stops at the shorter list: with three rows and two
// fights, the third row gets no definition here. Rows of another view type and null fights are
// skipped.
void LiveEventMatchSetupScreen::SetFightItems(const UnitListView::ItemViews& views) {
    const std::shared_ptr<LiveEventModel> event = Event();
    if (!event) return;
    const auto& fights = event->get_Fights();
    for (std::size_t i = 0; i < views.size() && i < fights.size(); ++i) {
        const platform::Ref<LiveEventFightItem> item = views[i].as<LiveEventFightItem>();
        if (item && fights[i]) item->set_FightDefinition(fights[i]->get_Definition());
    }
}
