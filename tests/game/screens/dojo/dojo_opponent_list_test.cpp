// The dojo opponent list and its items: the attack team with its power and the defence reward preview,
// one item per opponent with its defenders, grade, rank reward icon and reward, the item and resume
// buttons of an attack in progress, the hand-over of a tapped opponent, and the store offer after a
// failed reload.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/dojo_opponent_model.h"
#include "game/screens/dojo/dojo_fight_setup_screen.h"
#include "game/screens/dojo/dojo_opponent_list_view.h"
#include "game/screens/dojo/dojo_reward_preview.h"
#include "game/screens/fighters/team_power_view.h"
#include "game/ui/animated_number_text.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/unit_list_view.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/game/screens/dojo/dojo_picker_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

using dojo_screens::Child;
using dojo_screens::Preview;

// Builds the list and an item template by hand, so each test can read the parts of a finished
// item. Tests put opponents straight into the service state and then call Refresh.
class DojoOpponentListTest : public DojoScreensTest {
protected:
    DojoOpponentListTest() {
        const Ref<GameObject> root = GameObject::Create("OpponentList");
        list = root->AddComponent<DojoOpponentListView>();
        list->ContentParent = &Child<platform::RectTransform>(root, "Content")->transform();
        list->TeamList = Child<UnitListView>(root, "Team");
        list->TeamPower = Child<TeamPowerView>(root, "Power");
        list->TeamPower->PowerText = Child<platform::Text>(root, "PowerText");
        list->RewardPreview = Preview(root);
        list->FightSetup = Child<DojoFightSetupScreen>(root, "FightSetup");

        const Ref<DojoOpponentItemView> item = Child<DojoOpponentItemView>(root, "ItemTemplate");
        // The item's own object serves as parent for its parts, which keeps them together under
        // the template.
        const Ref<GameObject> itemObject(&item->gameObject());
        item->NameText = Child<platform::Text>(itemObject, "Name");
        item->GradeText = Child<platform::Text>(itemObject, "Grade");
        item->RankRewardIcon = Child<platform::Image>(itemObject, "RankIcon");
        item->RewardPreview = Preview(itemObject);
        item->TeamContainer = &Child<platform::RectTransform>(itemObject, "Team")->transform();
        // This template sits beside the team container, not inside it, so it does not add to the
        // child count the tests compare with the number of fighters.
        item->UnitItemTemplate = Child<UnitDetailView>(itemObject, "UnitTemplate");
        item->UnitItemTemplate->gameObject().SetActive(false);
        item->Button = Child<platform::Button>(itemObject, "Open");
        item->ResumeButton = Child<platform::Button>(itemObject, "Resume");
        list->SetTemplate(item);
        // Built at once: the test reads the items right after each fill.
        root->SetActive(false);
        AddRewardBand(1, 0, 100000, "any");
        // The same three figures that Opponent writes into each model: 4 fights, 3 wins, 9000
        // damage. The expected rewards of the player and of the opponents therefore differ only by
        // team power.
        AnswerStats(4, 3, 9000);
    }

    // The number of fighters can be set below the team size, to show that an item follows its own
    // opponent and not the parameter.
    std::shared_ptr<DojoOpponentModel> Opponent(const std::string& name, int rating, int fighters = kTeamSize) {
        auto opponent = std::make_shared<DojoOpponentModel>();
        opponent->DisplayName = name;
        opponent->Rating = rating;
        opponent->DefendingWins = 3;
        opponent->TeamDefendingFights = 4;
        opponent->TeamDefendingDamages = 9000;
        for (int i = 0; i < fighters; ++i) opponent->Fighters.push_back(Unit(OwnedUnitModel::Borrowed, name));
        return opponent;
    }
    void SetOpponents(std::vector<std::shared_ptr<DojoOpponentModel>> opponents) {
        // Writes the list into the state directly, so no request is sent and Refresh finds the
        // opponents ready.
        challenges.get_State().set_Opponents(
            std::make_shared<std::vector<std::shared_ptr<DojoOpponentModel>>>(std::move(opponents)));
    }
    static bool Shown(const Ref<platform::Button>& button) { return button->gameObject().activeSelf(); }

    Ref<DojoOpponentListView> list;
};

TEST_F(DojoOpponentListTest, WithoutAnAttackTeamRefreshShowsNothingNew) {
    SetOpponents({Opponent("a", 10)});
    // Opened first because a full refresh closes it. If it is still open afterwards, the refresh
    // stopped before changing anything, although an opponent was waiting in the state.
    list->FightSetup->gameObject().SetActive(true);
    list->Refresh();
    EXPECT_EQ(list->get_Count(), 0);
    EXPECT_TRUE(list->FightSetup->gameObject().activeSelf());
}

TEST_F(DojoOpponentListTest, RefreshShowsTheTeamItsPowerTheDefencePreviewAndOneItemPerOpponent) {
    const ChallengeService::Team team = OwnTeam();
    challenges.SetTeam(team);
    // The second opponent has two fighters instead of three, so the item's count cannot come from
    // the team size.
    SetOpponents({Opponent("a", 10), Opponent("b", 20, 2)});
    list->FightSetup->gameObject().SetActive(true);
    list->Refresh();
    const int power = OwnedUnitModel::GetTeamPower(team);
    EXPECT_EQ(list->TeamList->GetSelectedItems(), team);
    EXPECT_EQ(list->TeamPower->get_Fighters(), team);
    // The expected amount comes from the same function the preview offers, so this checks which
    // numbers are passed in, not the formula itself.
    EXPECT_EQ(list->RewardPreview->Amount->text(),
              std::to_string(DojoRewardPreview::ComputeReward(4, 3, 9000, power)));
    EXPECT_FALSE(list->FightSetup->gameObject().activeSelf());

    ASSERT_EQ(list->get_Count(), 2);
    const Ref<DojoOpponentItemView> second = list->ItemAt(1);
    EXPECT_EQ(second->NameText->text(), "b");
    EXPECT_EQ(second->Fighters.size(), 2u);
    EXPECT_EQ(second->TeamContainer->childCount(), 2);

    // The statistics failing hides the preview.
    transport.failures[ChallengeService::kCountsFunction] = "down";
    // The statistics have to be asked for again on each refresh; an amount kept from the first
    // answer would still stand here. The amount falls to 0 and the icon is switched off.
    list->Refresh();
    EXPECT_EQ(list->RewardPreview->Amount->text(), "0");
    EXPECT_FALSE(list->RewardPreview->Icon->enabled());
}

TEST_F(DojoOpponentListTest, AnItemShowsItsGradeItsLowestOrderRankIconAndItsDefenceReward) {
    challenges.SetTeam(OwnTeam());
    const std::shared_ptr<DojoOpponentModel> opponent = Opponent("a", 150);
    const int power = OwnedUnitModel::GetTeamPower(opponent->Fighters);
    // The band reaches one below and one above the team's power, so it is sure to contain it, and
    // the grade must read 6.
    AddPowerBand(1, power - 1, power + 1, 6);
    // Rating 150 lies inside the first two rows, and order 2 beats order 4, which gives icon_low.
    // The third row has the lowest order, 1, but begins at exactly 150, and a row's lower limit
    // does not belong to it.
    AddRankRow(1, 100, 200, 4, "reward_high");
    AddRankRow(2, 100, 200, 2, "reward_low");
    AddRankRow(3, 150, 300, 1, "reward_band");
    SetOpponents({opponent});
    list->Refresh();
    const Ref<DojoOpponentItemView> item = list->ItemAt(0);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GradeText->text(), "6");
    EXPECT_EQ(item->RankRewardIcon->sprite(), "icon_low");
    EXPECT_EQ(item->RewardPreview->Amount->text(),
              std::to_string(DojoRewardPreview::ComputeReward(4, 3, 9000, power)));

    // No band and no rank row: grade 0 and the icon as it was.
    MasterDataStore::Instance().PowerBands.Clear();
    // The rating 100 equals the lower limit of two rows and lies below the third, so no row
    // applies. The item shares this model and needs no new one.
    opponent->Rating = 100;
    // A marker value: it shows that the item leaves the icon alone when no row applies, where
    // clearing it would give an empty name.
    item->RankRewardIcon->setSprite("kept");
    item->OnDataChanged();
    EXPECT_EQ(item->GradeText->text(), "0");
    EXPECT_EQ(item->RankRewardIcon->sprite(), "kept");
}

TEST_F(DojoOpponentListTest, WhileAnAttackIsInProgressOnlyItsItemOffersTheResumeButton) {
    challenges.SetTeam(OwnTeam());
    const auto idle = Opponent("idle", 10);
    const auto attacked = Opponent("attacked", 10);
    SetOpponents({idle, attacked});
    list->Refresh();
    // Before the attack the open button is offered and the resume button is not, so the changes
    // below can only come from BeginAttack and the refresh of the items.
    EXPECT_TRUE(Shown(list->ItemAt(0)->Button));
    EXPECT_FALSE(Shown(list->ItemAt(1)->ResumeButton));

    attacked->BeginAttack();
    // Reads the models again for the items already in the list, so indices 0 and 1 still mean the
    // same opponents.
    list->RefreshItems();
    // The idle opponent loses its button as well, so no second attack can be opened from the list
    // while one is running.
    EXPECT_FALSE(Shown(list->ItemAt(0)->Button));
    EXPECT_FALSE(Shown(list->ItemAt(1)->Button));
    EXPECT_FALSE(Shown(list->ItemAt(0)->ResumeButton));
    EXPECT_TRUE(Shown(list->ItemAt(1)->ResumeButton));
}

TEST_F(DojoOpponentListTest, ATappedOrResumedOpponentGoesToTheFightSetUp) {
    challenges.SetTeam(OwnTeam());
    const auto first = Opponent("first", 10);
    const auto second = Opponent("second", 10);
    SetOpponents({first, second});
    list->Refresh();
    // Shown, so that the buttons take clicks.
    list->gameObject().SetActive(true);
    tick();
    int chosen = 0;
    // Counts the hand-overs. Opening and resuming both have to report through this one callback,
    // so it ends at 2.
    list->set_OpponentChosen([&chosen] { ++chosen; });
    list->ItemAt(1)->Button->Click();
    EXPECT_EQ(list->FightSetup->get_Opponent(), second);
    EXPECT_EQ(chosen, 1);

    // The attack begins on the opponent that was not tapped, so the resume button has to replace
    // the second opponent in the set-up with the first.
    first->BeginAttack();
    list->RefreshItems();
    list->ItemAt(0)->ResumeButton->Click();
    EXPECT_EQ(list->FightSetup->get_Opponent(), first);
    EXPECT_EQ(chosen, 2);

    list->FightSetup->gameObject().SetActive(true);
    // The answer tells whether there was an open set-up to close: true the first time, false once
    // it is hidden.
    EXPECT_TRUE(list->CloseFightSetup());
    EXPECT_FALSE(list->CloseFightSetup());
}

TEST_F(DojoOpponentListTest, AFailedReloadOffersTheStoreAndASuccessShowsTheNewOpponents) {
    challenges.SetTeam(OwnTeam());
    // Only the renewal is made to fail, so the dialog that follows belongs to that step.
    transport.failures[ChallengeService::kRenewFunction] = "no gems";
    list->ReloadOpponents();
    tick(2);
    EXPECT_EQ(OpenDialogs(), 1u);
    EXPECT_TRUE(boxes.empty());
    // Turns the offer down and so closes it; the check for no open dialogs at the end depends on
    // this.
    ASSERT_TRUE(Answer(false));

    transport.failures.clear();
    // The reload now succeeds with an empty list, so showing the new opponents means showing no
    // items.
    transport.answers[ChallengeService::kOpponentsFunction] = "[]";
    list->ReloadOpponents();
    // The failed attempt counts too: one call before the offer and one after it.
    EXPECT_EQ(transport.Count(ChallengeService::kRenewFunction), 2);
    EXPECT_EQ(list->get_Count(), 0);
    EXPECT_EQ(OpenDialogs(), 0u);
}

}  // namespace
