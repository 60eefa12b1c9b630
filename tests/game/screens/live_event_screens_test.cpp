// The live-event screens: the event cards and panels, the fight set-up with its own and borrowed
// fighters, the live-event team picker, the live-event page's states, and the story chapter start's
// borrowed-fighter check. The team service is a recording fake with scripted answers; the friend list
// comes through a transport the test answers.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/live_event_service.h"
#include "game/backend/services/server_api_facade.h"
#include "game/backend/services/story_service.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/battle/fighter_auto_service.h"
#include "game/data/battle_result.h"
#include "game/data/live_event_fight_definition.h"
#include "game/data/master_param.h"
#include "game/data/resource_cache.h"
#include "game/data/stage_definition.h"
#include "game/framework/random_source.h"
#include "game/screens/match/match_names.h"
#include "game/screens/live_events/live_event_data.h"
#include "game/screens/live_events/live_event_fight_item.h"
#include "game/screens/live_events/live_event_list_item.h"
#include "game/screens/live_events/live_event_match_setup_screen.h"
#include "game/screens/live_events/live_event_names.h"
#include "game/screens/live_events/live_event_panel.h"
#include "game/screens/live_events/live_event_screen.h"
#include "game/screens/live_events/live_event_team_picker.h"
#include "game/screens/live_events/live_event_types.h"
#include "game/screens/live_events/result_follow_up_panel.h"
#include "game/screens/story/story_names.h"
#include "game/screens/story/story_team_picker.h"
#include "game/battle_fx/rewards/result_reward_view.h"
#include "game/ui/screen_component_types.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/text_asset.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_driver.h"
#include "tests/game/backend/team_story_fixture.h"
#include "tests/game/data/server_date_text.h"
#include "tests/game/ui/dialog_root.h"

namespace {

using Json = nlohmann::ordered_json;
using platform::GameObject;
using platform::Ref;
using Members = TeamService::Members;
// A friend's coolDownEnd in milliseconds since 1970. This value lies ahead of the clock for the
// whole run, so such a friend counts as cooling down, while an end of 0 has long passed and leaves
// the friend free to lend a fighter.
constexpr long long kFarFuture = 4102444800000;  // 2100
constexpr int kEventId = 5;

// The event team as a server would keep it; each save answers from the script (an empty text succeeds,
// any other fails with it), and succeeds once the script has run out.
class ScriptedTeams : public TeamService {
public:
    // Mode 2 is the event team here. Every other mode answers an empty team, so a screen that read
    // under the wrong mode would show up as an empty team in the checks.
    Members GetTeam(int mode) override { return mode == 2 ? eventTeam : Members{}; }
    // This only stages the members: eventTeam stays as it was until a save succeeds. A null list
    // or another mode leaves the earlier pending team in place.
    void SetTeamMembers(int mode, const Members* members) override {
        if (mode == 2 && members) pending = *members;
    }
    // Takes one answer from the front of the script for each save, whatever the mode, and calls
    // back before it returns. That lets a test check the outcome on the line after the action,
    // without a tick.
    void SaveTeam(int mode, DoneCallback onSaved, ErrorCallback onError) override {
        // Counted before the answer is known, so failed saves count as well. Tests rely on this to
        // tell how many attempts an action made.
        ++saves;
        std::string answer;
        if (!script.empty()) {
            answer = script.front();
            script.pop_front();
        }
        // A scripted failure leaves before the commit below, so eventTeam still holds the last
        // team that was saved and pending keeps the refused one. With the script {"", "no"} the
        // first save commits and the second reports "no".
        if (!answer.empty()) {
            if (onError) onError(answer);
            return;
        }
        if (mode == 2) eventTeam = pending;
        if (onSaved) onSaved();
    }
    // What the last successful mode 2 save stored. Tests compare against it to see what really
    // reached the service, as opposed to what a screen shows.
    Members eventTeam;
    Members pending;
    std::deque<std::string> script;
    int saves = 0;
};

// Shared ground for the screen tests: one event definition with four fights, one stage, two reward
// items and one friend who is free to lend. Panel builds a card for an event, OpenSetup builds a
// fight set-up on such a card, and Choose then acts as the player picking from one of its lists.
// Tests change the definition, the friends or the save script before they open a screen, because
// the screens read them while opening or choosing.
class LiveEventScreensTest : public TeamStoryTest {
protected:
    LiveEventScreensTest() {
        // The sample documents load from the source tree; nothing is made before the restart.
        restart(testing_ui::WithSampleResources(options()));
        MasterDataStore& store = MasterDataStore::Instance();
        LiveEventRow row;
        row.id = kEventId;
        row.name = "Spring Cup";
        // Deliberately above 1, so the fight set-up test can see the opponent's CPU strength being
        // limited to 1.0.
        row.floatA = 1.7f;
        row.textA = "Four rounds";
        row.shownCount = 4;
        row.rewardItemIds = {"gold", "gem"};
        definition = std::make_shared<LiveEventDefinition>(row);
        store.LiveEvents.Set(kEventId, definition);
        for (int i = 0; i < 4; ++i) {
            LiveEventFightRow fight;
            fight.id = 50 + i;
            fight.eventId = kEventId;
            // Gives round times 45, 46, 47 and 48. Each fight has its own, so a check for 46
            // proves that the second fight was used.
            fight.floatA = 45.0f + static_cast<float>(i);
            fight.opponentFighterId = 1;
            fight.valueA = 3;
            fight.floatC = 2.0f;
            // Gives "s010" to "s013". None of them is in the stage table, which holds just "s001",
            // so a match's stage tells whether it came from the fight or from the random pick.
            fight.stageRef = "s01" + std::to_string(i);
            fights.push_back(std::make_shared<LiveEventFightDefinition>(fight));
        }
        StageRow stage;
        stage.id = 1;
        stage.stageRef = "s001";
        store.Stages.Set(1, std::make_shared<StageDefinition>(stage));
        for (const char* id : {"gold", "gem"}) {
            auto item = std::make_shared<CatalogItemDefinition>(id);
            item->IconName = std::string("icon_") + id;
            item->DisplayName = std::string("Name of ") + id;
            store.CatalogItems.Set(id, item);
        }
        // Each load replaces the sprites that were there before. The reward test depends on this
        // when it loads one icon to make the other one unavailable.
        ResourceCache::LoadSprites(std::vector<std::string>{"icon_gold", "icon_gem"});
        // Point limits of the reward tiers. An event with 0 points is below 100 and therefore in
        // tier 0, which is the tier the reward checks are worked out for.
        SetThresholds({100.0f, 200.0f});

        ServiceLocator::Register(api);
        ServiceLocator::Register<TeamService>(scripted);
        ServiceLocator::Register(random);
        service = GameObject::Create("Services")->AddComponent<LiveEventService>();
        // The event service gets the same scripted team service as the screens. A submit therefore
        // also uses up a script answer and raises the save count, which the counts in the saving
        // test include.
        service->Init(caller, scripted);
        ServiceLocator::Register<LiveEventService>(service);
        facade.Init(api);
        facade.Transport = &transport;
        ServiceLocator::Register(facade);
        SetFriends({Friend("friend-0", 0)});
    }
    // The sprite cache is static and would outlive the fixture, so it is emptied here to keep one
    // test's icons out of the next.
    ~LiveEventScreensTest() override { ResourceCache::Reset(); }

    static void SetThresholds(std::vector<float> values) {
        MasterDataStore::Instance().GameParameters.Set(
            LiveEventModel::kThresholdsKey,
            std::make_shared<MasterParam<float>>(LiveEventModel::kThresholdsKey, std::move(values)));
    }
    // Builds one friend as the server's list carries it. The fighter's instance id is made from
    // the friend's id, such as "friend-0-fighter", so two friends lend units that can be told
    // apart although the product is the same.
    static Json Friend(const std::string& id, long long coolDownEnd) {
        return {{"playerId", id},
                {"name", "Name of " + id},
                {"level", 7},
                {"coolDownEnd", coolDownEnd},
                {"fighter", {{"productid", kFighterItem}, {"instanceid", id + "-fighter"}}}};
    }
    // Scripts the answer and drops the friend list the facade may already hold. Call it before
    // opening a screen or choosing a support; a candidate list that is already built does not come
    // from the new answer.
    void SetFriends(const std::vector<Json>& friends) {
        transport.answers[ServerApiFacade::kFriendsFunction] = Json(friends).dump();
        facade.InvalidateFriends();
    }
    // An event of the four fights, from `start` seconds on the test clock, with `played` of them played.
    std::shared_ptr<LiveEventModel> Event(int played = 0, long long start = -1, int fightCount = 4) {
        // Turns seconds on the test clock into the date text a server record carries. The default
        // start of -1 lies just before the clock's zero, so such an event is already running, and
        // the end at 100000 is far beyond what the tests tick through.
        const auto at = [](long long seconds) {
            return ServerDateText(UnixTime::Date{} + std::chrono::seconds(seconds));
        };
        // The id takes the number of events made so far, so it is unique as long as each event is
        // added to the list below. The definition is shared by all events of a test: changing its
        // rewards or key affects every one of them.
        auto event = std::make_shared<LiveEventModel>(
            LiveEventRecord{"event-" + std::to_string(events.size()), kEventId, at(start), at(100000)},
            definition);
        // The index is unchecked and there are four fights, so fightCount must be from 0 to 4.
        // With 0 the event has neither fights nor opponents.
        for (int i = 0; i < fightCount; ++i) event->AddFight(fights[static_cast<std::size_t>(i)]);
        // The number played is also the index of the current fight: 1 makes fights[1] current,
        // with stage "s011" and 46 seconds. When it equals the number of fights, there is no
        // current fight left.
        event->set_FightsPlayed(played);
        events.push_back(event);
        return event;
    }
    // Builds an event card in code, with the parts it draws into already in place. No list drives
    // the card, so the data is set and the change announced by hand at the end, after every field
    // has been filled.
    Ref<LiveEventPanel> Panel(const std::shared_ptr<LiveEventModel>& event) {
        const Ref<GameObject> object = GameObject::Create("Panel");
        const Ref<LiveEventPanel> panel = object->AddComponent<LiveEventPanel>();
        panel->Button = object->AddComponent<platform::Button>();
        panel->OpponentView = GameObject::Create("Opponent")->AddComponent<UnitDetailView>();
        panel->UpcomingRewardIcon = object->AddComponent<platform::Image>();
        panel->UpcomingRewardName = GameObject::Create("Upcoming")->AddComponent<platform::Text>();
        panel->CurrentRewardIcon = GameObject::Create("CurrentIcon")->AddComponent<platform::Image>();
        panel->CurrentRewardName = GameObject::Create("Current")->AddComponent<platform::Text>();
        panel->SetData(data.MakeOne(event));
        panel->OnDataChanged();
        return panel;
    }
    // Reads the candidates of the set-up opened last. The checked at() throws if the friend list
    // gave fewer candidates than the test expects, instead of reading past the end.
    std::shared_ptr<OwnedUnitModel> Support(std::size_t index) const {
        return setup->get_SupportCandidates().at(index)->get_Unit();
    }
    // The fight set-up of the event, opened as the live-event page opens it.
    void OpenSetup(const std::shared_ptr<LiveEventModel>& event, bool supports = true) {
        // Inactive until it opens, as on its page: it wakes with its fields set.
        const Ref<GameObject> object = GameObject::Create("Setup");
        object->SetActive(false);
        // Each call makes a new screen and points setup at it, so a test can open several in turn.
        // Support and later checks then work on the latest one.
        setup = object->AddComponent<LiveEventMatchSetupScreen>();
        // Set before Open, because opening decides from it whether the friend list is requested at
        // all.
        setup->SupportsEnabled = supports;
        setup->UnitList = GameObject::Create("Team")->AddComponent<UnitListView>();
        setup->RosterList = GameObject::Create("Roster")->AddComponent<UnitListView>();
        setup->SupportList = GameObject::Create("Supports")->AddComponent<UnitListView>();
        setup->PlayerView = GameObject::Create("Own")->AddComponent<UnitDetailView>();
        setup->OpponentView = GameObject::Create("Opponent")->AddComponent<UnitDetailView>();
        setup->SupportsButton = GameObject::Create("SupportsButton")->AddComponent<platform::Button>();
        setup->BackButton = GameObject::Create("BackButton")->AddComponent<platform::Button>();
        eventPanel = Panel(event);
        setup->Open(eventPanel, nullptr);
    }
    // Goes through the list's own Choose, so the screen hears of it the way it hears of a player's
    // choice. The entry carries just the unit; its other values keep their defaults.
    void Choose(const Ref<UnitListView>& list, const std::shared_ptr<OwnedUnitModel>& unit) {
        UnitListView::Entry entry{unit};
        list->Choose(entry);
    }

    ScriptedTeams scripted;
    CloudScriptCaller caller;
    // A fixed seed makes the random choices the same on every run.
    RandomSource random{7};
    ServerApiFacade facade;
    Ref<LiveEventService> service;
    std::shared_ptr<LiveEventDefinition> definition;
    std::vector<std::shared_ptr<LiveEventFightDefinition>> fights;
    std::vector<std::shared_ptr<LiveEventModel>> events;
    LiveEventDataSet data;
    Ref<LiveEventMatchSetupScreen> setup;
    Ref<LiveEventPanel> eventPanel;
};

// -- Cards --

TEST_F(LiveEventScreensTest, TheEnterButtonOpensOnTheFirstFrameAfterTheStartTime) {
    // The event starts at 1 second. The button must be closed before any tick, otherwise the loop
    // could not show it opening.
    const Ref<LiveEventPanel> panel = Panel(Event(0, 1));
    EXPECT_FALSE(panel->Button->interactable());
    bool opened = false;
    for (int frame = 1; frame <= 5; ++frame) {
        // The clock moves first, so the panel is judged against the time of the same frame. At
        // frame 4 it reads 4 x 0.25 = 1.0, equal to the start and still closed; at frame 5 it
        // reads 1.25.
        tick();
        panel->OnTick();
        // The clock reads 0.25 s a frame: frame 4 is the start itself, frame 5 the first after it.
        EXPECT_EQ(panel->Button->interactable(), frame >= 5) << frame;
        opened = panel->Button->interactable();
    }
    EXPECT_TRUE(opened);
    EXPECT_FALSE(panel->get_TimeLeftText().empty());
}

// Each row pairs a reward list with the sprites that are loaded. With a single reward the upcoming
// slot is still filled and the current one is cleared. If the upcoming reward has no sprite,
// drawing stops there and the current slot is not reached, while a current reward without a sprite
// just has its own slot cleared.
TEST_F(LiveEventScreensTest, TheRewardSlotsFollowTheTierRewardsAndTheirSprites) {
    struct Case {
        std::vector<std::string> rewards;
        std::vector<std::string> sprites;
        bool upcoming;
        bool current;
        // Whether drawing gets as far as the current slot. False means the slot keeps whatever it
        // showed before, which is different from being cleared.
        bool currentTouched;
    };
    // Points 0: tier 0, so the upcoming reward is tier 1's and the current one tier 0's.
    for (const Case& row : {Case{{"gold", "gem"}, {"icon_gold", "icon_gem"}, true, true, true},
                            Case{{"gold"}, {"icon_gold"}, true, false, true},
                            Case{{"gold", "gem"}, {"icon_gold"}, false, false, false},
                            Case{{"gold", "gem"}, {"icon_gem"}, true, false, true}}) {
        definition->RewardItemIds = row.rewards;
        ResourceCache::LoadSprites(row.sprites);
        const Ref<LiveEventPanel> panel = Panel(Event());
        // Marks the current slot as enabled with the text "before". Without these marks, a slot
        // that was cleared and one that was left alone could not be told apart.
        panel->CurrentRewardIcon->setEnabled(true);
        panel->CurrentRewardName->setText("before");
        panel->DrawRewards();
        EXPECT_EQ(panel->UpcomingRewardIcon->enabled(), row.upcoming) << row.rewards.size() << row.sprites[0];
        EXPECT_EQ(panel->UpcomingRewardName->text().empty(), !row.upcoming);
        // An untouched slot is still enabled by the line above, so the icon is expected on if the
        // reward is shown or if drawing never got there. For the third row that is false ||
        // !false, which is true.
        EXPECT_EQ(panel->CurrentRewardIcon->enabled(), row.current || !row.currentTouched);
        EXPECT_EQ(panel->CurrentRewardName->text() == "before", !row.currentTouched);
        if (row.current) {
            EXPECT_EQ(panel->CurrentRewardName->text(), "Name of gold");
        }
    }
}

// Refresh must not overwrite the view when there is no opponent to put in it. The second panel is
// the counterpart: with four fights the view takes the first opponent as soon as the data is
// announced.
TEST_F(LiveEventScreensTest, AnEventWithoutFightsLeavesTheOpponentViewAsItWas) {
    const Ref<LiveEventPanel> panel = Panel(Event(0, -1, 0));
    const auto shown = std::make_shared<OwnedUnitModel>();
    panel->OpponentView->SetUnit(shown);
    panel->Refresh();
    EXPECT_TRUE(panel->Opponents.empty());
    EXPECT_EQ(panel->OpponentView->get_Unit(), shown);

    const Ref<LiveEventPanel> full = Panel(Event());
    EXPECT_EQ(full->Opponents.size(), 4u);
    EXPECT_EQ(full->OpponentView->get_Unit(), full->Opponents.front());
}

// Either name is accepted on each call, so the outcome does not hang on the random seed. The
// amounts have to be the same all twenty times.
TEST_F(LiveEventScreensTest, SampleDataIsOneOfTheTwoNamesAndTheSixFixedAmounts) {
    const Ref<LiveEventPanel> panel = Panel(Event());
    for (int i = 0; i < 20; ++i) {
        panel->FillSampleData();
        EXPECT_TRUE(panel->get_DisplayName() == LiveEventNames::kSampleNameA ||
                    panel->get_DisplayName() == LiveEventNames::kSampleNameB);
        const std::array<std::int32_t, 6> expected{1300, 1500, 300, 8000, 500, 700};
        EXPECT_EQ(panel->get_Reward()->Amounts, expected);
    }
}

// The featured name starts as "kept" because a fighter that cannot be found must leave the label
// alone rather than blank it. The countdown is then drawn by a tick of the card.
TEST_F(LiveEventScreensTest, TheListCardShowsItsEventAndKeepsTheCountdownBetweenFrames) {
    const Ref<GameObject> object = GameObject::Create("Card");
    const Ref<LiveEventListItem> item = object->AddComponent<LiveEventListItem>();
    item->EventName = object->AddComponent<platform::Text>();
    item->FeaturedFighterName = GameObject::Create("Fighter")->AddComponent<platform::Text>();
    item->TimeLeft = GameObject::Create("Time")->AddComponent<platform::Text>();
    item->FeaturedFighterName->setText("kept");
    item->SetData(data.MakeOne(Event()));
    item->OnDataChanged();
    EXPECT_EQ(item->EventName->text(), "Spring Cup");
    EXPECT_EQ(item->FeaturedFighterName->text(), "kept");  // fighter 0 is not in the table
    item->OnTick();
    // No time passes between the tick and this line, so the label and the text worked out now
    // belong to the same moment and must agree.
    EXPECT_EQ(item->TimeLeft->text(), item->get_TimeLeftText());
    EXPECT_FALSE(item->TimeLeft->text().empty());

    // Data of another kind: no event, nothing drawn.
    const Ref<LiveEventListItem> other = GameObject::Create("Other")->AddComponent<LiveEventListItem>();
    // A game object instead of event data. The change and the tick after it have to cope with
    // having no event, and with labels that were never assigned.
    other->SetData(object);
    other->OnDataChanged();
    other->OnTick();
    EXPECT_EQ(other->GetEvent(), nullptr);
}

// -- Fight set-up --

TEST_F(LiveEventScreensTest, WithACurrentFightTheBuildGivesTheLiveEventSettings) {
    // One fight played makes the second one current. Its row explains the numbers below: 45 + 1 =
    // 46 seconds and stage "s01" + "1".
    const auto event = Event(1);
    OpenSetup(event);
    // The build takes the own fighter from this view, so placing it here is enough and no team has
    // to be saved first.
    setup->PlayerView->SetUnit(AddOwned("own-1"));
    bool done = false;
    setup->BuildMatchSetup([&] { done = true; }, [](const std::string& e) { FAIL() << e; });
    // Checked apart from the error callback: a build that called neither callback would otherwise
    // go unnoticed, and the match read below would not be filled.
    ASSERT_TRUE(done);
    const BattlePlayerControllers& match = *setup->Match;
    EXPECT_EQ(match.get_MatchType(), 2);
    EXPECT_FLOAT_EQ(match.get_RoundTime(), 46.0f);
    EXPECT_EQ(match.get_LiveEvent(), event);
    EXPECT_EQ(match.get_StageData(), "s011");
    ASSERT_EQ(match.Entries.size(), 2u);
    const BattlePlayerEntry& opponent = *match.Entries[1];
    EXPECT_EQ(opponent.get_DisplayName(), "hero");
    EXPECT_FLOAT_EQ(opponent.get_CpuStrength(), 1.0f);  // 1.7 clamped
    EXPECT_EQ(opponent.GetCpuActionSet(), 2);
    EXPECT_EQ(opponent.GetCpuManagementGroup(), 3);
    // Entry 0 is the player and entry 1 the opponent. The entries point at each other by raw
    // pointer, so the match has to keep both alive.
    EXPECT_EQ(opponent.get_Opponent(), match.Entries[0].get());
}

// All four fights are played, so there is no current fight to give the stage, the round time or
// the CPU settings. The build still succeeds with its fallbacks.
TEST_F(LiveEventScreensTest, WithEveryFightPlayedTheBuildTakesARandomStageAndRoundTime99) {
    OpenSetup(Event(4));
    setup->PlayerView->SetUnit(AddOwned("own-1"));
    bool done = false;
    setup->BuildMatchSetup([&] { done = true; }, [](const std::string& e) { FAIL() << e; });
    ASSERT_TRUE(done);
    const BattlePlayerControllers& match = *setup->Match;
    // The stage table holds a single stage, so even a random pick has a certain result.
    EXPECT_EQ(match.get_StageData(), "s001");
    EXPECT_FLOAT_EQ(match.get_RoundTime(), 99.0f);
    // With no fight to supply them, the overrides stay at -1.
    EXPECT_EQ(match.Entries[1]->get_CpuActionSetOverride(), -1);
    EXPECT_EQ(match.Entries[1]->get_CpuManagementGroupOverride(), -1);
    EXPECT_FLOAT_EQ(match.Entries[1]->get_CpuStrength(), 1.0f);
}

TEST_F(LiveEventScreensTest, WithoutAStageOrAnOwnFighterTheBuildStopsOnItsDocumentedPath) {
    // An event with every fight played is used on purpose. A current fight would bring its own
    // stage, and the build would not depend on the table that is cleared further down.
    OpenSetup(Event(4));
    // No own fighter: the dialog, and the caller is not told.
    int errors = 0;
    // The two stops report differently. Having no own fighter is the player's matter and ends in a
    // dialog with neither callback run; having no stage goes to the error callback.
    setup->BuildMatchSetup([] { FAIL(); }, [&](const std::string&) { ++errors; });
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(boxes, std::vector<std::string>{LiveEventNames::kNoFighterTitle});

    // No stage to pick from: an error to the caller and nothing stored.
    MasterDataStore::Instance().Stages.Clear();
    setup->PlayerView->SetUnit(AddOwned("own-1"));
    std::string error;
    setup->BuildMatchSetup([] { FAIL(); }, [&](const std::string& e) { error = e; });
    EXPECT_EQ(error, LiveEventNames::kNoStageMessage);
    // A failed build must not leave half a match behind: neither entries nor a stage may remain
    // after the error.
    EXPECT_TRUE(setup->Match->Entries.empty());
    EXPECT_TRUE(setup->get_StageRef().empty());
}

// A friend who is cooling down is still listed, in the order the server gave. The refusal comes
// later, when the fighter is chosen. One request serves the whole list.
TEST_F(LiveEventScreensTest, TwoFriendsOneCoolingDownGiveTwoSupportCandidates) {
    SetFriends({Friend("friend-0", 0), Friend("friend-1", kFarFuture)});
    OpenSetup(Event());
    ASSERT_EQ(setup->get_SupportCandidates().size(), 2u);
    EXPECT_EQ(setup->get_SupportCandidates()[0]->get_PlayerId(), "friend-0");
    EXPECT_EQ(setup->get_SupportCandidates()[1]->get_PlayerId(), "friend-1");
    EXPECT_EQ(transport.Count(ServerApiFacade::kFriendsFunction), 1);
}

// Follows the slot through two choices. The owner id is set together with the borrowed fighter and
// must go when an own fighter replaces it, or the team would name an owner whose fighter is no
// longer in it.
TEST_F(LiveEventScreensTest, TheBorrowedOwnerFollowsTheFighterInTheSlot) {
    AddOwned("own-1");
    OpenSetup(Event());
    Choose(setup->SupportList, Support(0));
    EXPECT_EQ(setup->get_BorrowedOwnerId(), "friend-0");
    EXPECT_EQ(setup->get_SlotUnit(), Support(0));
    // Reads the fake's stored team, so this shows that the choice was saved and not just
    // displayed.
    EXPECT_EQ(scripted.eventTeam, Members{Support(0)});

    // An own fighter chosen over the borrowed one clears the owner.
    const auto own = api.UserData->Units.get_Item(0);
    Choose(setup->RosterList, own);
    EXPECT_TRUE(setup->get_BorrowedOwnerId().empty());
    EXPECT_EQ(setup->get_SlotUnit(), own);
    EXPECT_EQ(setup->get_Team(), Members{own});
}

TEST_F(LiveEventScreensTest, ASupportChosenOverAnOwnFighterWhileAnOwnerIsSetIsIgnored) {
    SetFriends({Friend("friend-0", 0), Friend("friend-1", 0)});
    const auto own = AddOwned("own-1");
    OpenSetup(Event());
    Choose(setup->SupportList, Support(0));
    // Brings about the state the test needs: an own fighter in the slot while friend-0 is still
    // recorded as owner. Choosing through the roster would clear the owner, so the entry is handed
    // to the screen directly with both flags set.
    UnitListView::Entry entry{own, true, true};
    setup->OnUnitSelected(entry);  // the own fighter back in the slot, the owner still set
    // Both counts are taken just before the choice. If they are unchanged afterwards, the screen
    // ignored the support without a save and without asking the server anything.
    const int saves = scripted.saves;
    const std::size_t sent = transport.sent.size();
    Choose(setup->SupportList, Support(1));
    EXPECT_EQ(setup->get_SlotUnit(), own);
    EXPECT_EQ(setup->get_BorrowedOwnerId(), "friend-0");
    EXPECT_EQ(scripted.saves, saves);
    EXPECT_EQ(transport.sent.size(), sent);
}

// The refusal has to come before anything is changed. The slot, the team and the owner therefore
// stay empty and no save is attempted.
TEST_F(LiveEventScreensTest, ASupportWhoseOwnerIsCoolingDownShowsTheDialogAndKeepsTheTeam) {
    SetFriends({Friend("friend-0", kFarFuture)});
    OpenSetup(Event());
    Choose(setup->SupportList, Support(0));
    EXPECT_EQ(boxes, std::vector<std::string>{LiveEventNames::kSupportGoneTitle});
    EXPECT_TRUE(setup->get_Team().empty());
    EXPECT_EQ(setup->get_SlotUnit(), nullptr);
    EXPECT_TRUE(setup->get_BorrowedOwnerId().empty());
    EXPECT_EQ(scripted.saves, 0);
}

TEST_F(LiveEventScreensTest, WithSupportsDisabledTheSupportsButtonNeverShows) {
    OpenSetup(Event(), false);
    EXPECT_FALSE(setup->SupportsButton->gameObject().activeSelf());
    // Called directly because the button that normally leads here is hidden. The screen has to
    // check the setting itself and stay on the roster.
    setup->ShowSupports();
    EXPECT_FALSE(setup->SupportsButton->gameObject().activeSelf());
    EXPECT_TRUE(setup->RosterList->gameObject().activeSelf());
    EXPECT_FALSE(setup->SupportList->gameObject().activeSelf());
    EXPECT_TRUE(setup->get_SupportCandidates().empty());
    // With supports off the friend list is not even requested, which the count on the transport
    // shows.
    EXPECT_EQ(transport.Count(ServerApiFacade::kFriendsFunction), 0);

    // With supports on, the button shows and switches the lists.
    OpenSetup(Event(), true);
    EXPECT_TRUE(setup->SupportsButton->gameObject().activeSelf());
    setup->SupportsButton->Click();
    EXPECT_TRUE(setup->SupportList->gameObject().activeSelf());
    EXPECT_TRUE(setup->BackButton->gameObject().activeSelf());
}

TEST_F(LiveEventScreensTest, AnEmptyTeamPutsTheComparisonInTheMiddle) {
    OpenSetup(Event());
    // A value other than the middle is set first, so the 0.5 below must come from ShowDetails and
    // cannot be left over.
    setup->SetComparison(0.9f);
    setup->ShowDetails(setup->get_Opponents());
    EXPECT_FLOAT_EQ(setup->get_Comparison(), 0.5f);
    EXPECT_EQ(setup->OpponentView->get_Unit(), setup->get_Opponents().front());
    EXPECT_EQ(setup->get_Opponents().front()->get_Hp(), setup->get_Opponents().front()->get_MaxHp());
}

// A preset is found by the event definition's StoreKey. An empty key and a key with no preset both
// leave the opponent's controller as it is; a matching key replaces it and raises the apply count.
TEST_F(LiveEventScreensTest, OnlyThePresetOfTheEventsKeyBecomesTheOpponentsController) {
    const Ref<FighterAutoService> autoPlay =
        GameObject::Create("Services")->AddComponent<FighterAutoService>();
    ServiceLocator::Register(autoPlay);
    FighterAutoController preset;
    preset.set_DeckId(9);
    // The asset's name, not its content, becomes the key of the preset. The deck id 9 is a mark
    // that lets the test recognise the preset again after it has gone through its text form.
    platform::TextAsset asset("rival", preset.ToRecordText());
    autoPlay->LoadPresets({&asset});
    ASSERT_EQ(autoPlay->get_Presets().count("rival"), 1u);

    struct Case {
        const char* key;
        bool applied;
    };
    for (const Case row : {Case{"", false}, Case{"somebody", false}, Case{"rival", true}}) {
        SCOPED_TRACE(row.key);
        // Changed before the set-up opens. The definition is shared, so the next event made by
        // Event() carries the new key.
        definition->StoreKey = row.key;
        OpenSetup(Event());
        const std::shared_ptr<OwnedUnitModel> opponent = setup->get_Opponents().front();
        const auto own = std::make_shared<FighterAutoController>();
        // A controller of the test's own goes in first. If the same object is still there
        // afterwards, nothing was applied.
        opponent->get_AutoController().set_Value(own);
        // Read after opening, since opening may already have applied the preset. The check below
        // is for a rise of exactly one from here.
        const int applied = setup->get_ApplyCount();
        setup->ShowDetails(setup->get_Opponents());
        if (!row.applied) {
            EXPECT_EQ(opponent->get_AutoController().get_Value(), own);
            EXPECT_EQ(setup->get_ApplyCount(), applied);
            continue;
        }
        EXPECT_EQ(opponent->get_AutoController().get_Value(), autoPlay->get_Presets().at("rival"));
        EXPECT_EQ(opponent->get_AutoController().get_Value()->get_DeckId(), 9);
        EXPECT_EQ(setup->get_ApplyCount(), applied + 1);
        // The preset supplies the opponent's input.
        EXPECT_EQ(opponent->get_AutoController().get_Value()->get_Mode(), FighterAutoController::kReplay);
    }
}

TEST_F(LiveEventScreensTest, SavingAndSubmittingTakeTheirDocumentedPaths) {
    const auto own = AddOwned("own-1");
    OpenSetup(Event());
    // Save, submit and the team shown.
    Choose(setup->RosterList, own);
    // One choice makes two saves through the scripted service: the team save and then the submit.
    // The script is empty, so both succeed.
    EXPECT_EQ(scripted.saves, 2);
    EXPECT_EQ(setup->PlayerView->get_Unit(), own);
    EXPECT_TRUE(boxes.empty());

    // A failed submit saves once more, silently, then shows the error.
    scripted.script = {"", "the submit failed", "the silent save failed too"};
    // The three answers are used in order: "" lets the save pass, the second fails the submit and
    // the third fails the silent save. That takes the count from 2 to 5.
    Choose(setup->RosterList, own);
    EXPECT_EQ(scripted.saves, 5);
    // Two of the three saves failed, but there is a single dialog, since the silent save does not
    // report its own failure.
    EXPECT_EQ(boxes, std::vector<std::string>{SystemDialog::kErrorTitle});

    // A failed first save shows its error and submits nothing.
    boxes.clear();
    scripted.script = {"the save failed"};
    Choose(setup->RosterList, own);
    // Just one more attempt, from 5 to 6. The failed save ends the chain before the submit and
    // before any silent save.
    EXPECT_EQ(scripted.saves, 6);
    EXPECT_EQ(boxes, std::vector<std::string>{SystemDialog::kErrorTitle});
}

TEST_F(LiveEventScreensTest, TheFightRowsTakeTheFightsOfTheirIndex) {
    OpenSetup(Event());
    std::vector<Ref<LiveEventFightItem>> rows;
    UnitListView::ItemViews views;
    for (int i = 0; i < 2; ++i) {
        rows.push_back(GameObject::Create("Row")->AddComponent<LiveEventFightItem>());
        rows.back()->RoundTimeLabel = rows.back()->gameObject().AddComponent<platform::Text>();
        views.push_back(rows.back());
    }
    // A view that is not a fight row. Setting the fights has to pass over it while the two real
    // rows keep the fights of their positions.
    views.push_back(GameObject::Create("Plain")->AddComponent<UnitDetailView>());
    setup->SetFightItems(views);
    EXPECT_EQ(rows[0]->get_FightDefinition(), fights[0]);
    EXPECT_EQ(rows[1]->get_FightDefinition(), fights[1]);
    // The second fight lasts 46.0 seconds and is shown as a whole number after the prefix.
    EXPECT_EQ(rows[1]->RoundTimeLabel->text(), std::string(LiveEventNames::kRoundTimePrefix) + "46");
}

TEST_F(LiveEventScreensTest, AFightRowsIntegerStateShowsTheOverlayForStateOneOnly) {
    const Ref<LiveEventFightItem> row = GameObject::Create("Row")->AddComponent<LiveEventFightItem>();
    row->Overlay = GameObject::Create("Overlay")->AddComponent<platform::Image>();
    // State 1 comes first, so the overlay is known to be shown before the next states have to hide
    // it again. The values 2 and -1 show that other numbers count as hidden too.
    for (const auto& [state, shown] :
         std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
        SCOPED_TRACE(state);
        row->SetState(state);
        EXPECT_EQ(row->Overlay->gameObject().activeSelf(), shown);
    }
}

// Exercises the path from a cell through the list to the screen: the tap marks the entry, puts the
// fighter in the slot, and saves and submits the team.
TEST_F(LiveEventScreensTest, ATapOnARosterCellMakesItsFighterTheTeam) {
    OpenSetup(Event());
    const auto own = AddOwned("own-1");
    std::vector<Ref<UnitDetailView>> cells;
    for (int i = 0; i < 2; ++i) {
        cells.push_back(GameObject::Create("Cell")->AddComponent<UnitDetailView>());
        setup->RosterList->Cells.push_back(cells.back());
    }
    // The rows are filled by hand because the fighter was added after the screen opened. Row 0 is
    // left empty for the second tap, and -1 leaves no row selected.
    setup->RosterList->SetUnits({nullptr, own}, 2, nullptr, -1);
    cells[1]->OnClick();
    EXPECT_TRUE(setup->RosterList->Items[1].Selected);
    EXPECT_EQ(setup->get_SlotUnit(), own);
    EXPECT_EQ(setup->get_Team(), Members{own});
    EXPECT_EQ(service->GetEventTeam(), Members{own});  // saved and submitted
    cells[0]->OnClick();  // an empty row chooses nothing
    EXPECT_EQ(setup->get_Team(), Members{own});
}

TEST_F(LiveEventScreensTest, AStartWithoutAnOpponentShowsTheErrorAndHandsNothingOver) {
    OpenSetup(Event(0, -1, 0));
    setup->PlayerView->SetUnit(AddOwned("own-1"));
    // Forgets dialogs from the steps above, so the one expected below must come from the start
    // itself.
    boxes.clear();
    setup->StartMatch();
    EXPECT_EQ(boxes, std::vector<std::string>{MatchNames::kMatchErrorTitle});
}

// -- Team picker --

class LiveEventTeamPickerTest : public LiveEventScreensTest {
protected:
    // Gives the picker all the objects it switches or draws into, before any test opens it. The
    // four picked objects begin active, so each false check later shows that opening or backing
    // out really hid one.
    LiveEventTeamPickerTest() {
        const Ref<GameObject> object = GameObject::Create("Picker");
        picker = object->AddComponent<LiveEventTeamPicker>();
        for (auto* field : {&picker->PickedOnA, &picker->PickedOff, &picker->PickedOnB, &picker->PickedOnC})
            *field = GameObject::Create("Picked");
        picker->SelectionRoot = GameObject::Create("Selection");
        picker->SelectionPanel = picker->SelectionRoot->AddComponent<AnimatedPanel>();
        picker->ProgressGauge = GameObject::Create("Gauge")->AddComponent<GaugeBar>();
        picker->OpponentView = GameObject::Create("Opponent")->AddComponent<UnitDetailView>();
        picker->RewardIcon = object->AddComponent<platform::Image>();
        picker->RewardName = GameObject::Create("Reward")->AddComponent<platform::Text>();
        picker->EventName = GameObject::Create("Name")->AddComponent<platform::Text>();
    }
    Ref<LiveEventTeamPicker> picker;
};

TEST_F(LiveEventTeamPickerTest, OneOfFourFightsPlayedShowsTheGaugeAtAQuarter) {
    const auto event = Event(1);
    picker->set_EventPanel(Panel(event));
    // A list with one team, even an empty one, counts as having units and opens in the picked
    // state. Passing no list at all opens the not-picked state instead.
    picker->Open({std::make_shared<Members>()}, 1, 0);
    EXPECT_FLOAT_EQ(picker->ProgressGauge->get_MaxValue(), 100.0f);
    // One of four fights played is 1 / 4 of the gauge's maximum of 100, hence 25.
    EXPECT_FLOAT_EQ(picker->ProgressGauge->get_Value(), 25.0f);
    EXPECT_EQ(picker->OpponentView->get_Unit(), event->get_CurrentFight()->get_Opponent());
    EXPECT_EQ(picker->EventName->text(), "Spring Cup");
    EXPECT_EQ(picker->RewardName->text(), "Name of gold");
    EXPECT_TRUE(picker->PickedOnA->activeSelf());
    EXPECT_FALSE(picker->PickedOff->activeSelf());
}

TEST_F(LiveEventTeamPickerTest, OpeningWithoutAUnitListShowsOnlyTheNotPickedObject) {
    picker->set_EventPanel(Panel(Event(4)));
    // A unit is shown beforehand, so the null check below proves that opening cleared the view.
    picker->OpponentView->SetUnit(std::make_shared<OwnedUnitModel>());
    definition->RewardItemIds.clear();
    picker->Open({}, 0, 0);
    EXPECT_TRUE(picker->PickedOff->activeSelf());
    for (const auto* object : {&picker->PickedOnA, &picker->PickedOnB, &picker->PickedOnC})
        EXPECT_FALSE((*object)->activeSelf());
    // Every fight played: no opponent, no reward.
    EXPECT_EQ(picker->OpponentView->get_Unit(), nullptr);
    EXPECT_FALSE(picker->RewardIcon->enabled());
    EXPECT_TRUE(picker->RewardName->text().empty());
}

// The result of Back tells the caller who handled it. With the selection hidden it is false and
// the picker stays as it was; with the selection shown it is true, the selection closes and the
// picker goes to its not-picked state.
TEST_F(LiveEventTeamPickerTest, BackClosesAShownSelectionOnly) {
    picker->set_EventPanel(Panel(Event()));
    picker->Open({std::make_shared<Members>()}, 1, 0);
    EXPECT_FALSE(picker->SelectionRoot->activeSelf());
    EXPECT_FALSE(picker->Back());
    EXPECT_TRUE(picker->PickedOnA->activeSelf());

    // Shows the selection directly, without the tap on a slot that would normally open it.
    picker->SelectionRoot->SetActive(true);
    EXPECT_TRUE(picker->Back());
    EXPECT_FALSE(picker->SelectionRoot->activeSelf());
    EXPECT_TRUE(picker->PickedOff->activeSelf());
}

// -- The live-event page --

class LiveEventPageTest : public LiveEventScreensTest {
protected:
    // Wires a page to the set-up that OpenSetup has just built, so setup and page->SetupScreen are
    // the same screen in these tests. The fields and the visibility callback are in place before
    // Prepare and Bind run.
    LiveEventPageTest() {
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterLiveEventTypes(platform::TypeRegistry::instance());
        const Ref<GameObject> object = GameObject::Create("LiveEventScreen");
        object->SetActive(false);  // an inactive list builds its items at once
        page = object->AddComponent<LiveEventScreen>();
        page->ListObject = GameObject::Create("List");
        const Ref<GameObject> itemTemplate = GameObject::Create("PanelTemplate");
        itemTemplate->SetActive(false);
        page->SetTemplate(itemTemplate->AddComponent<LiveEventPanel>());
        page->DetailPanel = GameObject::Create("Detail")->AddComponent<LiveEventPanel>();
        page->ResultView = GameObject::Create("Result")->AddComponent<ResultRewardView>();
        page->FollowUpPanel = GameObject::Create("FollowUp")->AddComponent<ResultFollowUpPanel>();
        OpenSetup(Event());
        page->SetupScreen = setup;
        // Records every report in order. Tests can then check that entering reports once and that
        // a refused Back reports nothing.
        page->SetVisibilityCallback([this](bool hidden) { visibility.push_back(hidden); });
        page->Prepare();
        page->Bind(api.UserData.get());
    }
    // Replaces the service's events with new ones. Each comes from Event(), so afterwards the last
    // count entries of events are the same objects in the same order, which is what events.end() -
    // 2 relies on.
    void SetServiceEvents(int count) {
        std::vector<std::shared_ptr<LiveEventModel>> list;
        for (int i = 0; i < count; ++i) list.push_back(Event());
        service->get_Events().Clear();
        for (const auto& e : list) service->get_Events().Add(e);
    }

    Ref<LiveEventScreen> page;
    std::vector<bool> visibility;
};

// State 0 is the list, 1 the fight set-up and 2 the result. An unfinished current event leads to
// the set-up, a finished one with rewards to the result, and a finished one without rewards to the
// list. With no current event the list shows even if rewards are there.
TEST_F(LiveEventPageTest, EnteringChoosesTheStateFromTheCurrentEventAndTheRewards) {
    struct Case {
        bool current;
        bool completed;
        bool rewards;
        int state;
    };
    SetServiceEvents(3);
    for (const Case& row : {Case{true, false, false, 1}, Case{true, true, true, 2},
                            Case{true, true, false, 0}, Case{false, false, true, 0}}) {
        // Puts every case on the same starting state, so a state kept from the previous row cannot
        // pass for the right answer.
        page->SetState(0);
        std::shared_ptr<LiveEventModel> current = row.current ? Event() : nullptr;
        if (current) current->set_IsCompleted(row.completed);
        service->set_CurrentEvent(current);
        page->set_LastRewards(row.rewards ? std::make_shared<RewardSummary>() : nullptr);
        // Clears the result kept from an earlier row, which could otherwise still lead to the
        // result state.
        if (!row.rewards) page->ClearResult();
        // Emptied last, because the steps above may report as well and just the reports of
        // Activate are wanted.
        visibility.clear();
        page->Activate();
        EXPECT_EQ(page->get_State(), row.state) << row.current << row.completed << row.rewards;
        // Entering reports true exactly once, whichever state it ends in.
        EXPECT_EQ(visibility, std::vector<bool>{true});
        EXPECT_EQ(page->ListObject->activeSelf(), row.state == 0);
        EXPECT_EQ(setup->gameObject().activeSelf(), row.state == 1);
        EXPECT_EQ(page->ResultView->gameObject().activeSelf(), row.state == 2);
        if (row.state == 0) {
            EXPECT_EQ(page->get_Count(), 3);
        }
    }
}

// No card has put the event under way in the large panel: the set-up still opens for it.
TEST_F(LiveEventPageTest, TheSetUpOpensForTheEventUnderWayWithItsOpponent) {
    const auto current = Event(1);
    service->set_CurrentEvent(current);
    page->Activate();
    ASSERT_EQ(page->get_State(), 1);
    EXPECT_EQ(page->DetailPanel->GetEvent(), current);
    EXPECT_EQ(setup->get_EventPanel(), page->DetailPanel);
    // Stops the test here if there are no opponents, as front() on an empty list in the next line
    // would be undefined.
    ASSERT_FALSE(setup->get_Opponents().empty());
    EXPECT_EQ(setup->OpponentUnit, setup->get_Opponents().front());
}

// In the list there is nothing to go back from, so Back answers false and reports no change. From
// the set-up and the result it answers true and returns to the list.
TEST_F(LiveEventPageTest, BackReturnsToTheListFromTheOtherStatesOnly) {
    EXPECT_FALSE(page->Back());
    EXPECT_EQ(page->get_State(), 0);
    EXPECT_TRUE(visibility.empty());
    for (const int state : {1, 2}) {
        page->SetState(state);
        EXPECT_TRUE(page->Back());
        EXPECT_EQ(page->get_State(), 0);
    }
}

TEST_F(LiveEventPageTest, SettingTheLastResultRefreshesEveryListPanelAndNoneDoesNot) {
    SetServiceEvents(2);
    // Takes the two events just given to the service, so the page and the service hold the same
    // ones.
    page->SetEvents({events.end() - 2, events.end()});
    ASSERT_EQ(page->get_Count(), 2);
    // Collects the reward pointers, not their contents. A refreshed panel makes a new summary
    // object, so a changed pointer shows the refresh even if the amounts are equal.
    const auto rewardsOf = [this] {
        std::vector<std::shared_ptr<RewardSummary>> rewards;
        for (const auto& panel : page->Items()) rewards.push_back(panel->get_Reward());
        return rewards;
    };
    const auto before = rewardsOf();
    page->set_LastResult(nullptr);
    EXPECT_EQ(rewardsOf(), before);
    // An empty result is enough: being non-null is what triggers the refresh.
    page->set_LastResult(std::make_shared<BattleResult>(nullptr, BattleResult::Settings{}));
    const auto after = rewardsOf();
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_NE(after[i], before[i]) << i;
}

TEST_F(LiveEventPageTest, AChangedEventListRefreshesThePanelsAndShowsTheFirstInDetail) {
    SetServiceEvents(2);
    page->SetEvents({events.end() - 2, events.end()});
    // Leaves the list before the service changes. The new event must refresh the cards and the
    // detail panel without throwing the player out of the set-up.
    page->SetState(1);
    service->get_Events().Add(Event());  // while the fight set-up is open
    EXPECT_EQ(page->get_State(), 1);
    EXPECT_EQ(page->DetailPanel->GetEvent(), page->ItemAt(0)->GetEvent());
}

TEST_F(LiveEventPageTest, ContinueWithoutPendingDataWaitsForTheFollowUpPanelsOwnControl) {
    page->set_LastResult(std::make_shared<BattleResult>(nullptr, BattleResult::Settings{}));
    page->SetState(2);
    EXPECT_EQ(page->ResultView->get_ShowCount(), 1);
    // Continuing hides the result, uses up the last result and opens the follow-up panel, but the
    // page stays in state 2. The move to the list happens when the panel completes.
    page->OnContinue();
    EXPECT_FALSE(page->ResultView->gameObject().activeSelf());
    EXPECT_TRUE(page->FollowUpPanel->gameObject().activeSelf());
    EXPECT_EQ(page->get_State(), 2);
    EXPECT_EQ(page->get_LastResult(), nullptr);
    page->FollowUpPanel->Complete();
    EXPECT_EQ(page->get_State(), 0);
    EXPECT_TRUE(page->ListObject->activeSelf());
}

TEST_F(LiveEventPageTest, ThePageActionSavesTheEventTeamAndAFailureGoesToTheCaller) {
    // Written straight into the fake's stored team, so the page action has something to list and
    // save and no set-up step has used the script.
    scripted.eventTeam = {AddOwned("own-1")};
    EXPECT_EQ(page->GetActionItems(), scripted.eventTeam);
    int done = 0;
    std::string error;
    page->RunPageAction([&] { ++done; }, [&](const std::string& e) { error = e; });
    EXPECT_EQ(done, 1);
    scripted.script = {"no"};
    page->RunPageAction([&] { ++done; }, [&](const std::string& e) { error = e; });
    // Still 1: the failed save ran the error callback in place of the success one.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(error, "no");
}

// -- The shipped documents, tapped through the UI root's event system --

class LiveEventDocumentTapsTest : public LiveEventScreensTest {
protected:
    // Loads the UI root from its document. The component types are registered first, since the
    // document can only build components whose types the registry knows.
    LiveEventDocumentTapsTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        RegisterScreenComponentTypes(registry);
        // The registry is shared by the whole process and may already know this type from an
        // earlier test, so it is registered only if it is not found.
        if (!registry.find<UnitDetailView>()) UnitDetailView::RegisterType(registry);
        RegisterLiveEventTypes(registry);
        root = platform::Object::Instantiate(platform::Resources::Load<GameObject>("UI/UI"));
        // The paths used by the taps begin at this name, as in "UI/LiveEventPage/Setup".
        root->setName("UI");
    }
    // Puts a copy of a document under the UI root with a known name, makes it active and lets one
    // frame pass, so it has been through a tick before it is looked up or tapped.
    Ref<GameObject> Place(const char* prefab, const char* name) {
        const Ref<GameObject> object = platform::Object::Instantiate(
            platform::Resources::Load<GameObject>(prefab), &root->transform(), false);
        object->setName(name);
        object->SetActive(true);
        tick(1, kTapFrame);
        return object;
    }
    // The driver reports how the tap went, and anything but "done" fails with the path in the
    // message. The assertion ends this helper alone; the test goes on to its next line.
    void Tap(const std::string& path) { ASSERT_EQ(driver.Tap(path).ToString(), "done") << path; }
    // True if the object and all its parents are active. A path that leads to nothing counts as
    // not shown, so a false result means more when the same path is also seen to be true at
    // another point in the test.
    static bool Shown(const std::string& path) {
        const GameObject* object = platform::UiDriver::Resolve(path);
        return object && object->activeInHierarchy();
    }

    static constexpr float kTapFrame = 1.0f / 60.0f;
    Ref<GameObject> root;
    // The driver moves time on through this callback, one frame of 1/60 second at a time, so taps
    // run on the same clock as the tests' own ticks.
    platform::UiDriver driver{[this] { tick(1, kTapFrame); }};
};

TEST_F(LiveEventDocumentTapsTest, TheSetUpsSupportsShowFromItsButtonAndACoolingDownOwnersFighterIsRefused) {
    SetFriends({Friend("friend-0", 0), Friend("friend-1", kFarFuture)});
    const Ref<GameObject> page = Place("Prefabs/LiveEventPage", "LiveEventPage");
    const GameObject* object = platform::UiDriver::Resolve("UI/LiveEventPage/Setup");
    ASSERT_TRUE(object);
    setup = object->GetComponent<LiveEventMatchSetupScreen>();
    ASSERT_TRUE(setup);
    eventPanel = Panel(Event());
    // Opened from code with a card built by the fixture, because no event has been chosen on the
    // page itself.
    setup->Open(eventPanel, nullptr);
    tick(1, kTapFrame);
    ASSERT_TRUE(setup->SupportsEnabled);
    ASSERT_EQ(setup->get_SupportCandidates().size(), 2u);
    EXPECT_FALSE(Shown("LiveEventPage/Setup/Supports"));

    Tap("LiveEventPage/Setup/SupportsButton");
    EXPECT_TRUE(Shown("LiveEventPage/Setup/Supports"));
    EXPECT_FALSE(Shown("LiveEventPage/Setup/Roster"));
    EXPECT_FALSE(Shown("LiveEventPage/Setup/SupportsButton"));

    // The second friend is cooling down: the fixed dialog, and the team stays empty.
    Tap("LiveEventPage/Setup/Supports/UnitItem1");
    EXPECT_EQ(boxes, std::vector<std::string>{LiveEventNames::kSupportGoneTitle});
    EXPECT_TRUE(setup->get_Team().empty());
    EXPECT_EQ(scripted.saves, 0);

    // The first friend is free. After the refusal above, this shows that the screen still accepts
    // another choice and that the list keeps the friends' order.
    Tap("LiveEventPage/Setup/Supports/UnitItem0");
    EXPECT_EQ(setup->get_BorrowedOwnerId(), "friend-0");
    EXPECT_EQ(setup->get_Team(), Members{Support(0)});
    EXPECT_EQ(service->GetEventTeam(), Members{Support(0)});  // saved and submitted

    Tap("LiveEventPage/Setup/RosterButton");
    EXPECT_TRUE(Shown("LiveEventPage/Setup/Roster"));
    EXPECT_FALSE(Shown("LiveEventPage/Setup/Supports"));
    EXPECT_TRUE(Shown("LiveEventPage/Setup/SupportsButton"));
    (void)page;
}

TEST_F(LiveEventDocumentTapsTest, ThePickersSlotOpensTheSelectionWhoseFightersTakeTheSlotUntilConfirmed) {
    constexpr const char* kSlot = "LiveEventTeamPicker/Team/UnitItem0";
    constexpr const char* kSelection = "LiveEventTeamPicker/Selection";
    const auto own = AddOwned("own-1");
    Place("Prefabs/LiveEventTeamPicker", "LiveEventTeamPicker");
    const Ref<LiveEventTeamPicker> picker =
        platform::UiDriver::Resolve("UI/LiveEventTeamPicker")->GetComponent<LiveEventTeamPicker>();
    ASSERT_TRUE(picker);
    std::vector<Members> confirmed;
    picker->set_OnConfirmed([&](const Members& team) { confirmed.push_back(team); });
    picker->set_EventPanel(Panel(Event(1)));
    picker->Open({std::make_shared<Members>()}, 1, 0);
    // The friends' fighters are loaded by a separate call after opening. The borrowed list used
    // near the end of this test is filled from it.
    picker->LoadBorrowCandidates();
    tick(1, kTapFrame);
    EXPECT_EQ(picker->EventName->text(), "Spring Cup");
    EXPECT_FLOAT_EQ(picker->ProgressGauge->get_Value(), 25.0f);
    EXPECT_TRUE(Shown("LiveEventTeamPicker/PickedTitle"));
    EXPECT_FALSE(Shown("LiveEventTeamPicker/PickHint"));
    EXPECT_FALSE(Shown(kSelection));

    // The slot opens the selection on the own fighters; one of them takes the slot and closes it.
    Tap(kSlot);
    EXPECT_TRUE(Shown(kSelection));
    EXPECT_TRUE(Shown("LiveEventTeamPicker/Selection/Owned"));
    Tap("LiveEventTeamPicker/Selection/Owned/UnitItem0");
    EXPECT_FALSE(Shown(kSelection));
    // The fighter is in the slot now but has not been handed on: confirmed gets its first entry
    // from the tap on the confirm button.
    EXPECT_EQ(picker->TeamList->GetSelectedItems(), Members{own});

    Tap("LiveEventTeamPicker/ConfirmArea/ConfirmButton");
    ASSERT_EQ(confirmed, std::vector<Members>{Members{own}});
    EXPECT_TRUE(Shown("LiveEventTeamPicker/PickHint"));
    EXPECT_FALSE(Shown("LiveEventTeamPicker/PickedTitle"));

    // The own fighter is in the team now, so the slot opens on the supports: the friend's fighter
    // takes the slot as a borrowed one.
    Tap(kSlot);
    EXPECT_TRUE(Shown("LiveEventTeamPicker/PickedTitle"));
    EXPECT_TRUE(Shown("LiveEventTeamPicker/Selection/Borrowed"));
    EXPECT_TRUE(Shown("LiveEventTeamPicker/Selection/OwnTab"));
    Tap("LiveEventTeamPicker/Selection/Borrowed/UnitItem0");
    EXPECT_EQ(picker->BorrowedOwnerId, "friend-0");
    // Still one entry: the borrowed fighter took the place of the own one and was not added beside
    // it.
    ASSERT_EQ(picker->TeamList->Items.size(), 1u);
    ASSERT_TRUE(picker->TeamList->Items[0].Unit);
    EXPECT_EQ(picker->TeamList->Items[0].Unit->get_OwnerId(), "friend-0");

    // Back closes a shown selection; with it hidden the back action is the caller's.
    Tap(kSlot);
    Tap("LiveEventTeamPicker/Selection/BackButton");
    EXPECT_FALSE(Shown(kSelection));
    EXPECT_TRUE(Shown("LiveEventTeamPicker/PickHint"));
    EXPECT_FALSE(picker->Back());
    // Neither borrowing nor going back confirms anything, so the single team from the confirm
    // button is all that was handed over.
    EXPECT_EQ(confirmed.size(), 1u);
}

// -- The story chapter start's borrowed fighter --

TEST_F(LiveEventScreensTest, TheStoryChapterStartChecksABorrowedFightersOwner) {
    const Ref<StoryTeamPicker> picker = GameObject::Create("Story")->AddComponent<StoryTeamPicker>();
    picker->TeamList = picker->gameObject().AddComponent<UnitListView>();
    std::vector<std::string> errors;
    // Runs a chapter start with a team of one. The errors are cleared each time, so every check
    // below is about the latest start.
    const auto start = [&](const std::shared_ptr<OwnedUnitModel>& unit) {
        errors.clear();
        picker->TeamList->Fill({unit}, nullptr);
        // Marks the entry as selected, which makes it part of the team the start works with.
        picker->TeamList->Items[0].Selected = true;
        picker->StartChapter([] {}, [&](const std::string& e) { errors.push_back(e); });
    };
    // Own fighters: no friend request; the start goes on (and stops only for want of a story service).
    start(AddOwned("own-1"));
    EXPECT_EQ(transport.Count(ServerApiFacade::kFriendsFunction), 0);
    // This error comes from a later step than the owner check, so it also shows that an own
    // fighter passed that check.
    EXPECT_EQ(errors, std::vector<std::string>{StoryService::kNoTeams});
    EXPECT_TRUE(boxes.empty());

    // A borrowed fighter whose owner is cooling down is refused.
    SetFriends({Friend("friend-0", kFarFuture)});
    start(Unit(OwnedUnitModel::Borrowed, "friend-0"));
    EXPECT_EQ(transport.Count(ServerApiFacade::kFriendsFunction), 1);
    // The refusal is shown as a dialog and the caller's error callback stays silent. The count of
    // 1 above shows that a borrowed fighter did cause a friend request.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(boxes, std::vector<std::string>{StoryNames::kTeamNotFoundTitle});
}

}  // namespace
