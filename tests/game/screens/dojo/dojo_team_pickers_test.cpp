// The dojo team pickers and their host: the rank reward tiers and power band reward of a team's power
// (bounds excluded), the defence progress gauges and the claim, the replacement of a defending team
// with progress, and back navigation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/screens/dojo/dojo_attack_team_picker.h"
#include "game/screens/dojo/dojo_defence_team_picker.h"
#include "game/screens/dojo/dojo_reward_preview.h"
#include "game/screens/dojo/dojo_team_picker_host.h"
#include "game/screens/dojo/reward_tier_list_view.h"
#include "game/ui/animated_number_text.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/unit_list_view.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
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

// Places both pickers under one host and fills in the parts they show, each as a child object with
// a single component. The fixture ends with the host initialised and neither picker open, so a
// test opens the one it needs through the host, or calls a picker directly.
class DojoTeamPickersTest : public DojoScreensTest {
protected:
    DojoTeamPickersTest() {
        const Ref<GameObject> hostObject = GameObject::Create("PickerHost");
        host = hostObject->AddComponent<DojoTeamPickerHost>();

        const Ref<GameObject> attackObject = GameObject::Create("AttackPicker");
        attackObject->transform().SetParent(&hostObject->transform());
        attack = attackObject->AddComponent<DojoAttackTeamPicker>();
        attack->TeamList = Child<UnitListView>(attackObject, "Team");
        attack->RewardTierList = Child<RewardTierListView>(attackObject, "Tiers");
        // The template is kept inactive, so it does not appear as an item itself; the list makes
        // its items from it when rows are shown.
        const Ref<RewardTierItemView> tier = Child<RewardTierItemView>(attackObject, "TierTemplate");
        tier->Icon = Child<platform::Image>(Ref<GameObject>(&tier->gameObject()), "Icon");
        tier->gameObject().SetActive(false);
        attack->RewardTierList->SetTemplate(tier);
        attack->RewardPreview = Preview(attackObject);
        attack->NoTeamObject = Child<platform::RectTransform>(attackObject, "NoTeam");
        attack->TeamObject = Child<platform::RectTransform>(attackObject, "HasTeam");

        const Ref<GameObject> defenceObject = GameObject::Create("DefencePicker");
        defenceObject->transform().SetParent(&hostObject->transform());
        defence = defenceObject->AddComponent<DojoDefenceTeamPicker>();
        defence->TeamList = Child<UnitListView>(defenceObject, "Team");
        // The loop goes over pointers to the picker's own fields, so assigning through them fills
        // in the picker. The gauges jump to their value, which lets the tests read them without
        // waiting for an animation.
        for (Ref<GaugeBar>* gauge : {&defence->CurrentGauge, &defence->PendingGauge, &defence->TotalGauge}) {
            *gauge = Child<GaugeBar>(defenceObject, "Gauge");
            (*gauge)->Instant = true;
        }
        defence->RewardIcon = Child<platform::Image>(defenceObject, "RewardIcon");
        defence->RewardIconCopy = Child<platform::Image>(defenceObject, "RewardIconCopy");
        defence->SelectionHint = Child<platform::RectTransform>(defenceObject, "Hint");
        defence->CurrentMarker = Child<platform::RectTransform>(defenceObject, "CurrentMarker");
        defence->PendingMarker = Child<platform::RectTransform>(defenceObject, "PendingMarker");
        defence->ClaimButton = Child<platform::Button>(defenceObject, "Claim");
        // A plain object without a component; the tests read its own active flag.
        defence->ClaimHint = GameObject::Create("ClaimHint");
        for (Ref<AnimatedNumberText>* text : {&defence->LevelText, &defence->PendingText, &defence->CurrentText}) {
            *text = Child<AnimatedNumberText>(defenceObject, "Count");
            (*text)->Instant = true;
        }

        host->AttackPicker = attack;
        host->DefencePicker = defence;
        // The pickers start before the host hides them.
        tick();
        host->Init();
    }

    // The tiers once their list has built (an active list adds one item a frame).
    std::vector<int> TierIds() {
        // Runs frames until the list is complete, but at most 20, so a list that never finishes
        // fails its test instead of hanging it. Items without a row are left out, and the order of
        // the list is kept.
        for (int i = 0; i < 20 && attack->RewardTierList->Building(); ++i) tick();
        std::vector<int> ids;
        for (const Ref<RewardTierItemView>& item : attack->RewardTierList->Items())
            if (item->get_Row()) ids.push_back(item->get_Row()->Id);
        return ids;
    }
    // The defending team saved on the server before the picker opens.
    ChallengeService::Team SaveDefence() {
        // Writes the team into the service's state directly. Nothing goes through the transport,
        // so the count of defence saves stays at 0 and the tests can count from there.
        ChallengeService::Team saved = OwnTeam();
        challenges.get_State().DefenceTeam = std::make_shared<DojoTeam>();
        challenges.get_State().DefenceTeam->set_Members(saved);
        return saved;
    }
    bool Claimable() const { return defence->ClaimButton->interactable(); }

    Ref<DojoTeamPickerHost> host;
    Ref<DojoAttackTeamPicker> attack;
    Ref<DojoDefenceTeamPicker> defence;
};

TEST_F(DojoTeamPickersTest, ATeamPowerOnABoundMatchesNoRankRowAndNoPowerBand) {
    const ChallengeService::Team team = OwnTeam();
    // The bounds are built around the team's real power, so the cases hold whatever power the test
    // fighters add up to.
    const int power = OwnedUnitModel::GetTeamPower(team);
    SaveDefence();
    AnswerStatus(0, 0, 100);
    struct Case {
        int min;
        int max;
        bool matches;
    };
    // The power sits on the lower bound, then on the upper bound, then one inside both. Only the
    // last one matches, for the rank row and the power band alike.
    const std::vector<Case> cases = {
        {power, power + 10, false}, {power - 10, power, false}, {power - 1, power + 1, true}};
    for (const Case& c : cases) {
        // Every case reuses id 1, so both tables are emptied first and only the bounds of the
        // current case are in force.
        MasterDataStore::Instance().DojoRankRewards.Clear();
        MasterDataStore::Instance().PowerBands.Clear();
        AddRankRow(1, c.min, c.max, 1);
        AddPowerBand(1, c.min, c.max, 4);
        // A marker value: if it is still there after Open, the picker left the icon alone because
        // no band matched. The copy has no marker and is expected to be empty, which holds only
        // while the matching case comes last.
        defence->RewardIcon->setSprite("unset");

        attack->ShowRankRewards(team);
        EXPECT_EQ(TierIds().size(), c.matches ? 1u : 0u) << c.min << ".." << c.max;
        defence->Open(team, kTeamSize, true);
        EXPECT_EQ(defence->RewardIcon->sprite(), c.matches ? "icon_band" : "unset") << c.min << ".." << c.max;
        EXPECT_EQ(defence->RewardIconCopy->sprite(), c.matches ? "icon_band" : "");
    }
}

TEST_F(DojoTeamPickersTest, MatchingRankRowsAreListedByOrderAndEqualOrdersKeepTheirTableOrder) {
    const ChallengeService::Team team = OwnTeam();
    const int power = OwnedUnitModel::GetTeamPower(team);
    AddRankRow(1, power - 1, power + 1, 5, "reward_high");
    AddRankRow(2, power - 1, power + 1, 1);
    // Has the lowest order but starts above the team's power, so it would lead the list if the
    // match were not checked.
    AddRankRow(3, power + 1, power + 9, 0);
    AddRankRow(4, power - 5, power + 5, 3);
    AddRankRow(5, power - 5, power + 5, 1);
    AnswerStats(4, 3, 9000);
    attack->ShowRankRewards(team);
    // Rows 2 and 5 share order 1 and keep their table order, then come row 4 with order 3 and row
    // 1 with order 5.
    EXPECT_EQ(TierIds(), (std::vector<int>{2, 5, 4, 1}));
    EXPECT_EQ(attack->RewardTierList->Items().front()->Icon->sprite(), "icon_low");
    EXPECT_EQ(attack->RewardTierList->Items().back()->Icon->sprite(), "icon_high");
}

TEST_F(DojoTeamPickersTest, TheAttackPickerPreviewsTheDefenceRewardAndShowsWhetherATeamIsSaved) {
    // A band this wide holds the reward without the test having to know the team's power.
    AddRewardBand(1, 1, 100000, "high");
    challenges.SetTeam({});
    const ChallengeService::Team team = OwnTeam();
    AnswerStats(4, 3, 9000);
    host->OpenAttackPicker();
    EXPECT_TRUE(attack->gameObject().activeSelf());
    EXPECT_FALSE(defence->gameObject().activeSelf());
    EXPECT_FALSE(attack->NoTeamObject->gameObject().activeSelf());
    EXPECT_TRUE(attack->TeamObject->gameObject().activeSelf());
    // The list has one entry for each of the three slots, although SetTeam was given no members.
    EXPECT_EQ(attack->TeamList->Items.size(), static_cast<std::size_t>(kTeamSize));

    attack->ShowRankRewards(team);
    const int power = OwnedUnitModel::GetTeamPower(team);
    // The expected amount comes from the same formula the preview uses, so this checks that the
    // fights, wins, damage and power reach it in the right places. The formula itself is checked
    // in the reward preview tests.
    EXPECT_EQ(attack->RewardPreview->Amount->text(),
              std::to_string(DojoRewardPreview::ComputeReward(4, 3, 9000, power)));
    EXPECT_EQ(attack->RewardPreview->Label->text(), "high");

    // Statistics that fail to load only hide the preview: no error box.
    transport.failures[ChallengeService::kCountsFunction] = "down";
    attack->ShowRankRewards(team);
    // The call before this one filled the label with "high", so an empty label means that the
    // failure cleared it.
    EXPECT_EQ(attack->RewardPreview->Label->text(), "");
    EXPECT_FALSE(attack->RewardPreview->Icon->enabled());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DojoTeamPickersTest, AConfirmedAttackTeamIsValidatedThenSavedAndReported) {
    int saved = 0;
    // Counts the reports, so the second half can show that a refused team is not reported either.
    attack->set_Saved([&saved] { ++saved; });
    const ChallengeService::Team team = OwnTeam();
    host->OpenAttackPicker();
    attack->Open(team, kTeamSize, false);
    attack->Confirm();
    // No frame runs between the confirmation and these checks: the transport answers within the
    // call.
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(transport.Count(TeamService::kSaveFunction), 1);

    // A team with an empty slot fails the team check: its box, and nothing is saved.
    attack->Open({team[0], team[1]}, kTeamSize, false);
    attack->Confirm();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(transport.Count(TeamService::kSaveFunction), 1);
    EXPECT_EQ(boxes.size(), 1u);
}

// One status of the defending team, its progress and the maximum, and whether replacing the team
// must be confirmed.
struct ReplaceCase {
    int current;
    int maximum;
    bool asks;
};

// Adds the parameter to the picker fixture, so each case runs as a test of its own with fresh
// pickers and services.
class DefenceReplacementTest : public DojoTeamPickersTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(DefenceReplacementTest, ATeamWithProgressAsksBeforeItIsReplaced) {
    const ReplaceCase c = GetParam();
    const ChallengeService::Team saved = SaveDefence();
    AnswerStatus(c.current, 0, c.maximum);
    transport.answers[ChallengeService::kDefenceSaveFunction] = R"({"teamId": "new"})";
    host->OpenDefencePicker();
    const ChallengeService::Team picked = {AddOwned("new-0"), AddOwned("new-1"), AddOwned("new-2")};
    // Opens the picker again with other fighters, as if the player had chosen them over the saved
    // team.
    defence->Open(picked, kTeamSize, true);
    defence->Confirm();
    // Gives a confirmation dialog two frames to open before the dialogs are counted.
    tick(2);
    EXPECT_EQ(OpenDialogs(), c.asks ? 1u : 0u);
    // When the picker asks, nothing may have been sent yet; otherwise the save has already gone
    // out.
    EXPECT_EQ(transport.Count(ChallengeService::kDefenceSaveFunction), c.asks ? 0 : 1);
    if (!c.asks) {
        EXPECT_EQ(challenges.get_State().DefenceTeam->get_Members(), picked);
        return;
    }
    // Cancelled: the saved team is back in the list and nothing was sent.
    ASSERT_TRUE(Answer(false));
    EXPECT_EQ(defence->TeamList->GetSelectedItems(), saved);
    EXPECT_EQ(transport.Count(ChallengeService::kDefenceSaveFunction), 0);

    // Cancelling put the saved team back into the list, so the new one has to be picked again
    // before the second try.
    defence->Open(picked, kTeamSize, true);
    defence->Confirm();
    ASSERT_TRUE(Answer(true));
    EXPECT_EQ(transport.Count(ChallengeService::kDefenceSaveFunction), 1);
    EXPECT_EQ(challenges.get_State().DefenceTeam->get_Members(), picked);
    // The id comes from the answer to the save, which shows that the server's reply was taken over
    // into the state.
    EXPECT_EQ(challenges.get_State().DefenceTeam->get_Id(), "new");
}

// The question needs progress above 0 and a maximum above 0: 0 of 1000 has nothing to lose, and 5
// of 0 does not count as progress. From 1 of 1000 up to 999 the picker asks.
INSTANTIATE_TEST_SUITE_P(Progress, DefenceReplacementTest,
                         ::testing::Values(ReplaceCase{0, 1000, false}, ReplaceCase{5, 0, false},
                                           ReplaceCase{1, 1000, true}, ReplaceCase{999, 1000, true}));

TEST_F(DojoTeamPickersTest, TheProgressFillsTheGaugesAndAFullTotalEnablesTheClaim) {
    SaveDefence();
    struct Case {
        int current;
        int pending;
        bool isMax;
        bool claimable;
    };
    // The maximum is 100. 60 + 40 reaches it and can be claimed, 59 + 40 stops at 99 and cannot,
    // and the flag from the server allows the claim at just 10.
    for (const Case& c : std::vector<Case>{{60, 40, false, true}, {59, 40, false, false}, {10, 0, true, true}}) {
        AnswerStatus(c.current, c.pending, 100, c.isMax);
        // Opening the picker again is what loads the new status, so the answer has to be in place
        // first.
        host->OpenDefencePicker();
        EXPECT_EQ(Claimable(), c.claimable) << c.current << "+" << c.pending;
        EXPECT_EQ(defence->ClaimHint->activeSelf(), c.claimable);
        EXPECT_FLOAT_EQ(defence->TotalGauge->get_Value(), static_cast<float>(c.current + c.pending));
        EXPECT_FLOAT_EQ(defence->CurrentGauge->get_Value(), static_cast<float>(c.current));
        // The markers sit at a share of the maximum: for 60 and 40 the current one starts at 0.6
        // and the pending one ends at 1.0, the sum of both.
        EXPECT_FLOAT_EQ(defence->CurrentMarker->anchorMin().x, c.current / 100.0f);
        EXPECT_FLOAT_EQ(defence->PendingMarker->anchorMax().x, (c.current + c.pending) / 100.0f);
        EXPECT_EQ(defence->PendingText->text(), std::to_string(c.pending));
        EXPECT_EQ(defence->LevelText->text(), "7");
    }
}

TEST_F(DojoTeamPickersTest, AClaimDisablesTheButtonUntilTheAnswerAndAFailureEnablesItAgain) {
    SaveDefence();
    AnswerStatus(100, 0, 100);
    host->OpenDefencePicker();
    ASSERT_TRUE(Claimable());
    // Held only from here on, so the status above was still answered at once and the claim alone
    // is left waiting.
    transport.hold = true;
    defence->ClaimButton->Click();
    EXPECT_FALSE(Claimable());
    // The failure can be set after the click, because the held request gets its outcome when it is
    // released.
    transport.failures[ChallengeService::kCollectFunction] = "refused";
    transport.ReleaseHeld();
    EXPECT_TRUE(Claimable());
    // Exactly one error box: a refused claim is reported to the player, unlike statistics that
    // fail to load.
    EXPECT_EQ(boxes, std::vector<std::string>{SystemDialog::kErrorTitle});
}

TEST_F(DojoTeamPickersTest, BackClosesTheSelectionOfTheShownPickerAndIsFalseWithNeither) {
    EXPECT_FALSE(host->Back());
    SaveDefence();
    AnswerStatus(0, 0, 100);
    host->OpenDefencePicker();
    EXPECT_TRUE(host->Back());
    // Init hides the pickers again, so Back has nothing to close, just as at the start of the
    // test.
    host->Init();
    EXPECT_FALSE(host->Back());
    challenges.SetTeam({});
    host->OpenAttackPicker();
    EXPECT_TRUE(host->Back());
}

}  // namespace

namespace {

// Loads the item from its document in place of the one built by hand, so the link from the view to
// its icon is the document's own. The assertions on the prefab stop the test before a null
// reference is used.
TEST_F(DojoTeamPickersTest, TheTierItemDocumentShowsItsRowsIcon) {
    const Ref<GameObject> prefab = platform::Resources::Load<GameObject>("Prefabs/DojoRewardTierItem");
    ASSERT_TRUE(prefab);
    const Ref<RewardTierItemView> item = prefab->GetComponent<RewardTierItemView>();
    ASSERT_TRUE(item);
    attack->RewardTierList->SetTemplate(item);
    const ChallengeService::Team team = OwnTeam();
    const int power = OwnedUnitModel::GetTeamPower(team);
    AddRankRow(1, power - 1, power + 1, 1, "reward_high");
    attack->ShowRankRewards(team);
    ASSERT_EQ(TierIds(), std::vector<int>{1});
    EXPECT_EQ(attack->RewardTierList->Items().front()->Icon->sprite(), "icon_high");
}

}  // namespace

namespace {

TEST_F(DojoTeamPickersTest, AClaimPlaysItsSequenceWhoseEndOffersTheInventoryEvenWhenOpenedBeforeItsFirstFrame) {
    SaveDefence();
    AnswerStatus(100, 0, 100);
    // A picker the host opens before its first frame has run.
    const Ref<GameObject> object = GameObject::Create("LatePicker");
    // Only the list, the button and the sequence are filled in. The gauges, markers and texts stay
    // unset, so opening and claiming must work without them.
    const Ref<DojoDefenceTeamPicker> late = object->AddComponent<DojoDefenceTeamPicker>();
    late->TeamList = Child<UnitListView>(object, "Team");
    late->ClaimButton = Child<platform::Button>(object, "Claim");
    late->ClaimSequence = Child<CutsceneSequence>(object, "ClaimSequence");
    // Six frames long, which leaves room within the limit of ten in the loop below.
    late->ClaimSequence->SetLength(6);
    late->ClaimSequence->gameObject().SetActive(false);
    host->DefencePicker = late;
    host->OpenDefencePicker();
    // The picker's first frame runs after it was opened, and it must not undo what opening set up:
    // the button has to be usable still.
    tick();
    ASSERT_TRUE(late->ClaimButton->interactable());

    // Reports the inventory and wallet refresh as done at once, so the claim does not wait for a
    // reply that no test code would send.
    api.set_RefreshInventoryThenWalletHandler(
        [](const std::any&, int, ApiService::DoneCallback onDone, ApiService::ErrorCallback) { onDone(); });
    late->ClaimButton->Click();
    EXPECT_FALSE(late->ClaimButton->interactable());
    EXPECT_TRUE(late->ClaimSequence->gameObject().activeSelf());
    EXPECT_TRUE(late->ClaimSequence->IsPlaying());
    // The sequence hides its own object at its end. The limit of ten frames turns a sequence that
    // never ends into a failed check instead of an endless loop.
    for (int i = 0; i < 10 && late->ClaimSequence->gameObject().activeSelf(); ++i) tick();
    EXPECT_FALSE(late->ClaimSequence->gameObject().activeSelf());
    // A dialog must be open for this answer to succeed, which shows that the end of the sequence
    // brought up the offer; it is declined here.
    EXPECT_TRUE(Answer(false));
}

}  // namespace
