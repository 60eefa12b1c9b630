// The dojo screen controller: the parts each state shows, where the attack button and Enter lead, back
// navigation towards the home with its backdrop, and the result handed to the fight set-up.
#include "game/screens/dojo/dojo_screen_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/reward_summary.h"
#include "game/battle/game_manager.h"
#include "game/battle_fx/rewards/result_reward_view.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/screens/dojo/dojo_attack_team_picker.h"
#include "game/screens/dojo/dojo_defence_team_picker.h"
#include "game/screens/dojo/dojo_fight_setup_screen.h"
#include "game/screens/dojo/dojo_opponent_list_view.h"
#include "game/screens/dojo/dojo_team_picker_host.h"
#include "game/screens/home/versus_names.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/game/screens/dojo/dojo_fight_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// The result container: keeps the reward it was sent.
class RewardReceiver : public BaseBehaviour {
public:
    // Keeps the shared pointer itself, so a test can check that the very same summary arrived.
    void SetReward(std::shared_ptr<RewardSummary> reward) { received = std::move(reward); }
    std::shared_ptr<RewardSummary> received;
};

// Wires a controller to bare objects for its parts and records what it reports: the state changes
// through the callback and the backdrop changes through the message hub. The team, the opponent
// and the challenge service come from the base fixture. The parts have no parent, so each one is
// shown or hidden by its own flag alone.
class DojoScreenControllerTest : public dojo_fight::DojoFightTest {
protected:
    DojoScreenControllerTest() {
        // RewardReceiver is local to these tests, so the controller cannot name its type. The
        // registry entry publishes SetReward under its name, which is how a reward can reach it.
        // The fixture is built anew for each test while the registry is shared, hence the check
        // before adding.
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        if (!registry.find<RewardReceiver>())
            registry.add<RewardReceiver>("RewardReceiver")
                .base<BaseBehaviour>()
                .method("SetReward", &RewardReceiver::SetReward);
        controller = GameObject::Create("Dojo")->AddComponent<DojoScreenController>();
        // The host stands for the home part: state 0 shows it, and Back and Enter lead to it.
        controller->PickerHost = GameObject::Create("Home")->AddComponent<DojoTeamPickerHost>();
        controller->PickerHost->AttackPicker = GameObject::Create("AttackPicker")->AddComponent<DojoAttackTeamPicker>();
        controller->PickerHost->DefencePicker =
            GameObject::Create("DefencePicker")->AddComponent<DojoDefenceTeamPicker>();
        controller->OpponentList = GameObject::Create("Opponents")->AddComponent<DojoOpponentListView>();
        controller->OpponentList->FightSetup = GameObject::Create("FightSetup")->AddComponent<DojoFightSetupScreen>();
        controller->ResultReward = GameObject::Create("ResultReward")->AddComponent<ResultRewardView>();
        receiver = GameObject::Create("ResultContainer")->AddComponent<RewardReceiver>();
        controller->ResultContainer = receiver;
        controller->AttackButton = GameObject::Create("AttackButton")->AddComponent<platform::Button>();
        // The callback stores the flag of each change, so a test can count the notifications as
        // well as read them.
        controller->set_StateChanged([this](bool changed) { changes.push_back(changed); });
        MessageHub::AddListener<int>(VersusNames::kBackdropEvent, {this, &DojoScreenControllerTest::OnBackdrop});
        tick(1);
    }

    // Keeps the indexes in the order they were sent. Tests clear the list just before the step
    // they check, as setting up a state may send some too.
    void OnBackdrop(const int& index) { backdrops.push_back(index); }

    // Which of container, reward, home, opponent list and fight set-up are active.
    std::vector<bool> Parts() const {
        return {receiver->gameObject().activeSelf(), controller->ResultReward->gameObject().activeSelf(),
                controller->PickerHost->gameObject().activeSelf(),
                controller->OpponentList->gameObject().activeSelf(),
                controller->OpponentList->FightSetup->gameObject().activeSelf()};
    }
    // Takes the first members of the base fixture's team, so the size must not be larger than that
    // team.
    void SetTeamOf(std::size_t size) { UseTeam(dojo_fight::Members(team.begin(), team.begin() + static_cast<long>(size))); }
    // Turns every part on first, so that a part found hidden afterwards was hidden by the state
    // and not left over from the case before.
    void ShowAll() {
        for (GameObject* object : {&receiver->gameObject(), &controller->ResultReward->gameObject(),
                                   &controller->PickerHost->gameObject(), &controller->OpponentList->gameObject(),
                                   &controller->OpponentList->FightSetup->gameObject()})
            object->SetActive(true);
    }
    // The list holds one entry that shares the fixture's opponent, so a test can change the
    // opponent later and the controller sees it without a new list.
    void AddOpponent() {
        challenges.get_State().set_Opponents(
            std::make_shared<std::vector<std::shared_ptr<DojoOpponentModel>>>(1, opponent));
    }

    Ref<DojoScreenController> controller;
    Ref<RewardReceiver> receiver;
    std::vector<bool> changes;
    std::vector<int> backdrops;
};

TEST_F(DojoScreenControllerTest, EachStateShowsAndHidesItsParts) {
    struct Case {
        int state;
        std::vector<bool> parts;
    };
    // Container, reward, home, opponent list, fight set-up; the opponent list leaves the container.
    const std::vector<Case> cases = {
        {0, {false, false, true, false, false}}, {1, {false, false, false, false, false}},
        {2, {false, false, false, false, false}}, {3, {true, false, false, true, false}},
        {4, {false, false, false, false, true}}, {5, {false, true, false, false, false}},
        {6, {true, true, true, true, true}},
    };
    // State 6 leaves all five parts as ShowAll left them, and state 3 does the same for the
    // container. Starting from parts that are all on is what makes this visible.
    for (const Case& c : cases) {
        ShowAll();
        controller->SetState(c.state);
        EXPECT_EQ(Parts(), c.parts) << c.state;
        EXPECT_EQ(controller->get_State(), c.state);
    }
    // One entry for each of the seven cases, all true: each SetState reports its change exactly
    // once.
    EXPECT_EQ(changes, std::vector<bool>(cases.size(), true));
}

TEST_F(DojoScreenControllerTest, TheAttackButtonOpensThePickerForATeamOneShortAndTheListForAFullOne) {
    struct Case {
        const char* name;
        int teamSize;
        int state;
    };
    // The size -1 sets no team at all. Nothing clears the team between the cases, so this one has
    // to run first. Two of three members still lead to the picker in state 1; only the full three
    // lead to the opponent list in state 3.
    const std::vector<Case> cases = {{"no team", -1, 1}, {"one short", 2, 1}, {"full", 3, 3}};
    for (const Case& c : cases) {
        if (c.teamSize >= 0) SetTeamOf(static_cast<std::size_t>(c.teamSize));
        // Each click starts from the home, so the state reached does not depend on the case
        // before.
        controller->SetState(0);
        ASSERT_TRUE(controller->AttackButton->Click()) << c.name;
        EXPECT_EQ(controller->get_State(), c.state) << c.name;
    }
}

TEST_F(DojoScreenControllerTest, BackWalksTowardsTheHomeAndLeavesFromItAfterBackdropOne) {
    struct Case {
        int from;
        bool handled;
        int to;
    };
    // The fight set-up in state 4 goes back one step to the list in state 3, and states 1, 2, 3
    // and 5 go straight to the home. At the home Back returns false, which leaves the step to the
    // caller. The unknown state 9 is not handled either and stays as it is.
    const std::vector<Case> cases = {{4, true, 3}, {1, true, 0}, {2, true, 0}, {3, true, 0},
                                     {5, true, 0}, {0, false, 0}, {9, false, 9}};
    for (const Case& c : cases) {
        controller->SetState(c.from);
        // Cleared after the state is set, so the list holds only what Back sends: index 1 when
        // leaving from the home, and nothing in the other cases.
        backdrops.clear();
        EXPECT_EQ(controller->Back(), c.handled) << c.from;
        EXPECT_EQ(controller->get_State(), c.to) << c.from;
        EXPECT_EQ(backdrops, c.from == 0 ? std::vector<int>{1} : std::vector<int>{}) << c.from;
    }
}

TEST_F(DojoScreenControllerTest, EnterResumesAFightInProgressShowsAFinishedFightsRewardOrGoesHome) {
    struct Case {
        const char* name;
        bool inProgress;
        bool changed;
        bool withTeam;
        bool withReward;
        int state;
    };
    // The finished flag decides before the progress flag: the second row has both set and shows
    // the reward in state 5. Without a reward, or without an attack team, Enter ends at the home
    // even though the opponent is marked as in progress.
    const std::vector<Case> cases = {
        {"attack in progress", true, false, true, false, 4},
        {"finished fight with its reward", true, true, true, true, 5},
        {"finished fight without a reward", true, true, true, false, 0},
        {"no attack team", true, false, false, false, 0},
        {"no attack", false, false, true, false, 0},
    };
    AddOpponent();
    for (const Case& c : cases) {
        // The team, the flags and the reward all carry over from the case before, so each one is
        // set again. The third case, for example, needs the null reward to drop the summary that
        // the second one left.
        ClearTeam();
        if (c.withTeam) UseTeam(team);
        opponent->IsInProgress = c.inProgress;
        opponent->Finished->set_Value(c.changed);
        controller->SetReward(c.withReward ? std::make_shared<RewardSummary>() : nullptr);
        // State 1 is neither of the states expected below, so reaching 0 shows that Enter went
        // home and did not just leave the state alone.
        controller->SetState(1);
        backdrops.clear();
        EXPECT_TRUE(controller->Enter()) << c.name;
        EXPECT_EQ(controller->get_State(), c.state) << c.name;
        ASSERT_FALSE(backdrops.empty()) << c.name;
        // Only the first index is checked: Enter has to send backdrop 2 before anything else it
        // may send on the way.
        EXPECT_EQ(backdrops.front(), 2) << c.name;
    }
}

TEST_F(DojoScreenControllerTest, ADojoResultWaitsForTheFightSetUpAndTheRewardReachesTheContainer) {
    auto match = std::make_shared<BattlePlayerControllers>();
    // The opponent on the match is what marks the result as one of the dojo. The second result
    // below has a match without one, and the fight set-up must not receive it.
    match->set_DojoOpponent(opponent);
    auto result = std::make_shared<BattleResult>(match, BattleResult::Settings{});
    controller->SetResult(result);
    EXPECT_EQ(controller->OpponentList->FightSetup->get_PendingResult(), result);
    // Cleared by hand, so the null found after the second SetResult means that nothing was handed
    // over.
    controller->OpponentList->FightSetup->set_PendingResult(nullptr);
    controller->SetResult(std::make_shared<BattleResult>(std::make_shared<BattlePlayerControllers>(),
                                                         BattleResult::Settings{}));
    EXPECT_EQ(controller->OpponentList->FightSetup->get_PendingResult(), nullptr);

    auto reward = std::make_shared<RewardSummary>();
    controller->SetReward(reward);
    // The container receives the reward as soon as it is set; the reward view gets it when state 5
    // is entered.
    EXPECT_EQ(receiver->received, reward);
    controller->SetState(5);
    EXPECT_EQ(controller->ResultReward->get_Summary(), reward);
    // Closing drops the result and the reward together, so a later Enter has no old reward to
    // show.
    controller->CloseResultToInventory();
    EXPECT_EQ(controller->get_Result(), nullptr);
    EXPECT_EQ(controller->get_Reward(), nullptr);
    EXPECT_FALSE(controller->ResultReward->gameObject().activeSelf());
}

TEST_F(DojoScreenControllerTest, TheFinishedDojoFightsEventsHandItsResultAndRewardToTheNextEntry) {
    using Currencies = DojoScreenController::Currencies;
    controller->ResultReward->Kind = ResultRewardView::kDojoKind;
    controller->ResultReward->ValueText = GameObject::Create("Value")->AddComponent<platform::Text>();
    // With a team of one, the single attack record set below covers the whole team.
    UseTeam(dojo_fight::Members(team.begin(), team.begin() + 1));
    AddOpponent();
    auto dojoMatch = std::make_shared<BattlePlayerControllers>();
    dojoMatch->set_MatchType(BattlePlayerControllers::kDojoMatch);
    dojoMatch->set_DojoOpponent(opponent);
    const auto dojoResult = std::make_shared<BattleResult>(dojoMatch, BattleResult::Settings{});
    const auto dojoReward = std::make_shared<RewardSummary>();
    // As a won fight of a team of one ends: its reward, the challenge's results, then its result.
    MessageHub::Broadcast<std::shared_ptr<RewardSummary>, std::int32_t, Currencies, std::int32_t>(
        ApiService::kFightRewardsEvent, dojoReward, BattlePlayerControllers::kDojoMatch, Currencies{}, 0);
    SetResults({AttackRecord{"own0", 0}});
    // Here the opponent is no longer in progress when it is finished, a pair that the table of the
    // Enter test does not have. Enter must still lead to the reward.
    opponent->IsInProgress = false;
    opponent->Finished->set_Value(true);
    MessageHub::Broadcast<std::shared_ptr<BattlePlayerControllers>, std::shared_ptr<BattleResult>>(
        GameManager::kBattleResultEvent, dojoMatch, dojoResult);
    // A later fight of another mode leaves them.
    auto other = std::make_shared<BattlePlayerControllers>();
    // The reward event tells the mode by a number, the result event by the match it carries. Both
    // are sent for the other mode, so that each listener has to turn its own away.
    other->set_MatchType(BattlePlayerControllers::kLiveEventMatch);
    MessageHub::Broadcast<std::shared_ptr<RewardSummary>, std::int32_t, Currencies, std::int32_t>(
        ApiService::kFightRewardsEvent, std::make_shared<RewardSummary>(),
        BattlePlayerControllers::kLiveEventMatch, Currencies{}, 0);
    MessageHub::Broadcast<std::shared_ptr<BattlePlayerControllers>, std::shared_ptr<BattleResult>>(
        GameManager::kBattleResultEvent, other,
        std::make_shared<BattleResult>(other, BattleResult::Settings{}));

    // The comparisons are by pointer: the dojo's own objects must still be there after the second
    // pair of events, not equal copies or the later ones.
    EXPECT_EQ(controller->get_Result(), dojoResult);
    EXPECT_EQ(controller->get_Reward(), dojoReward);
    EXPECT_EQ(receiver->received, dojoReward);
    EXPECT_TRUE(controller->Enter());
    EXPECT_EQ(controller->get_State(), DojoScreenController::kResultReward);
    EXPECT_EQ(controller->ResultReward->get_Summary(), dojoReward);
    // One record in a team of one gives "1 / 0". The view fills this text because its kind was set
    // to the dojo kind above.
    EXPECT_EQ(controller->ResultReward->ValueText->text(), "1 / 0");
}

}  // namespace
