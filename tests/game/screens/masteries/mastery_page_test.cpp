// The mastery page through the UI driver: tier rows and option buttons tapped by element path, the
// confirmations answered, the purchase sent to the local backend and its answer applied.
#include <gtest/gtest.h>

#include "game/screens/masteries/mastery_names.h"
#include "platform/core/behaviour.h"
#include "tests/game/screens/masteries/mastery_page_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using namespace mastery_testing;

// Looks at the whole parent chain, so a button in a hidden panel counts as inactive, and so does a
// null one.
bool Active(const platform::Ref<platform::Button>& button) { return button && button->gameObject().activeInHierarchy(); }

// Follows one visit from tree to panel and back. The panel and the tree are exclusive, so the
// close button has to restore the tree before another row can be tapped.
TEST_F(MasteryPageTest, ATierRowTapOpensItsPanelWithTheGroupsOptions) {
    EXPECT_FALSE(page->get_IsTierPanelActive());
    ASSERT_EQ(driver.Tap(RowPath(0)).ToString(), "done");
    Settle();
    EXPECT_TRUE(page->get_IsTierPanelActive());
    EXPECT_FALSE(page->Tree->gameObject().activeSelf());
    EXPECT_EQ(page->TierPanel->NameText->text(), "m1");
    ASSERT_TRUE(Option(3) && Option(5) && Option(7));
    // 3 and 5 held: the tier is taken.
    EXPECT_TRUE(Active(Option(5)->UpgradeButton));
    EXPECT_TRUE(Active(Option(7)->SwitchButton));
    EXPECT_FALSE(Active(Option(7)->BuyButton));
    ASSERT_EQ(driver.Tap("UI/MasteryPage/TierPanel/CloseButton").ToString(), "done");
    EXPECT_FALSE(page->get_IsTierPanelActive());
    EXPECT_TRUE(page->Tree->gameObject().activeSelf());
    // Placing the next tier sends the last one's node views back to the tree's container.
    ASSERT_EQ(driver.Tap(RowPath(1)).ToString(), "done");
    EXPECT_EQ(page->TierPanel->Slots[0]->transform().GetChild(0).gameObject().name(), "TierNode0");
    EXPECT_EQ(page->TierPanel->Slots[1]->transform().childCount(), 1);
    // Tier 1 has two groups, 2 and 20, so two views are away in the slots. Had group 1's view
    // stayed behind in the panel, three would be missing.
    EXPECT_EQ(page->Tree->ItemContainer->transform().childCount(), static_cast<int>(page->Tree->Nodes().size()) - 2);
}

// Each case holds one set of masteries and tries the option of one tier. With option 110 held,
// tier 11 offers option 111 and the confirmed purchase goes out. With 111 held, tier 12 still
// shows its button and confirmation, yet nothing is sent.
TEST_F(MasteryPageTest, BuyingFollowsTheTierRules) {
    struct Case {
        const char* name;
        std::vector<std::string> held;
        int tier;
        bool tapped;  // the buy button is there to tap
        std::size_t sent;
    };
    const std::vector<Case> cases{
        {"NothingHeldBuysARootGroup", {}, 0, true, 1},
        {"NothingHeldLeavesTierOneLocked", {}, 1, false, 0},
        {"TierElevenIsBought", {std::to_string(OptionOfTier(10))}, 11, true, 1},
        {"TierTwelveIsNeverBought", {std::to_string(OptionOfTier(11))}, 12, true, 0},
    };
    for (const Case& c : cases) {
        // Purchases counts the whole log, so without clearing, the first case's call would be
        // counted again in the later ones.
        backend->ClearCallLog();
        fighter->SetMasteries(c.held, fighter->get_MasterySource());
        page->ShowUnit();
        ASSERT_EQ(driver.Tap(RowPath(c.tier)).ToString(), "done") << c.name;
        Settle();
        const auto result = driver.Tap(OptionPath(OptionOfTier(c.tier), "BuyButton"));
        EXPECT_EQ(result.ToString() == "done", c.tapped) << c.name << ": " << result.ToString();
        if (c.tapped) {
            EXPECT_TRUE(Answer(true)) << c.name;
        }
        tick(4);
        EXPECT_EQ(Purchases(), c.sent) << c.name;
        // Brings the tree back, which the next case needs for its row tap.
        ASSERT_EQ(driver.Tap("UI/MasteryPage/TierPanel/CloseButton").ToString(), "done") << c.name;
    }
}

// Calls the confirmation handler directly, since a locked group shows no buy button to tap. This
// reaches the check that stands behind the button: group 2 requires group 1, and nothing is held.
TEST_F(MasteryPageTest, WithNothingHeldOnlyRootGroupsPassTheConfirmation) {
    fighter->SetMasteries({}, fighter->get_MasterySource());
    page->ShowUnit();
    ASSERT_EQ(driver.Tap(RowPath(1)).ToString(), "done");
    Settle();
    // The group is locked for the fighter, so even a confirmed purchase sends nothing.
    page->OnBuyConfirmed(true, Option(9).get());
    tick(4);
    EXPECT_EQ(Purchases(), 0u);
}

// The two refusals come at different moments. Three copies of 5 make rank 3, the maximum, and the
// tap itself brings the message with no confirmation opened. Without skill points the confirmation
// still opens, and the message follows the yes.
TEST_F(MasteryPageTest, MaxRankAndMissingSkillPointsEndInOneButtonDialogs) {
    fighter->SetMasteries({"5", "5", "5"}, fighter->get_MasterySource());
    page->ShowUnit();
    ASSERT_EQ(driver.Tap(RowPath(0)).ToString(), "done");
    Settle();
    ASSERT_EQ(driver.Tap(OptionPath(5, "UpgradeButton")).ToString(), "done");
    tick(2);
    EXPECT_EQ(boxes, (std::vector<std::string>{MasteryNames::kMaxRankMessage}));
    EXPECT_TRUE(stack->OpenDialogs().empty());

    fighter->SetMasteries({"3"}, fighter->get_MasterySource());
    fighter->set_SkillPoints(0);
    // The panel is still open from the first half, so the row tap below relies on ShowUnit having
    // brought the tree back.
    page->ShowUnit();
    ASSERT_EQ(driver.Tap(RowPath(0)).ToString(), "done");
    Settle();
    ASSERT_EQ(driver.Tap(OptionPath(3, "UpgradeButton")).ToString(), "done");
    ASSERT_TRUE(Answer(true));
    // The first half's message is still in boxes, hence the look at the last entry.
    EXPECT_EQ(boxes.back(), MasteryNames::kNoSkillPointsMessage);
    EXPECT_EQ(Purchases(), 0u);
}

// Option 7 costs 100, so 99 must be refused and 100 accepted. The refused round has to come first:
// it leaves 5 held and the switch button in place, while the accepted one makes 7 the held option.
TEST_F(MasteryPageTest, ASwitchNeedsTheCostInTheClassCurrency) {
    for (const auto& [balance, sent] : {std::pair{99, 0u}, std::pair{100, 1u}}) {
        backend->ClearCallLog();
        boxes.clear();
        // Sets the balance in the client's wallet, under the currency of the fighter's class;
        // NoBalances does not overwrite it.
        mainData->get_Wallet()->get_Balances().set_Item(FighterDefinition::ClassCurrencyCodes().at(FighterClass::Striker),
                                                        balance);
        ASSERT_EQ(driver.Tap(RowPath(0)).ToString(), "done");
        Settle();
        ASSERT_EQ(driver.Tap(OptionPath(7, "SwitchButton")).ToString(), "done") << balance;
        ASSERT_TRUE(Answer(true)) << balance;
        tick(4);
        EXPECT_EQ(Purchases(), sent) << balance;
        // A refusal shows one box and a sent purchase none: 1 - 0 = 1 at 99, 1 - 1 = 0 at 100.
        EXPECT_EQ(boxes.size(), 1u - sent) << balance;
        ASSERT_EQ(driver.Tap("UI/MasteryPage/TierPanel/CloseButton").ToString(), "done");
    }
    // The local backend charged the switch and the answer replaced 5 by 7 (3 kept).
    EXPECT_EQ(RanksOf(), (Ranks{{3, 1}, {7, 1}}));
}

// Tier 1 is open because 3 and 5 of tier 0 are held. The answer adds 9 after them, and the list
// has to be settled again before option 9 is looked up.
TEST_F(MasteryPageTest, ABuyAgainstTheLocalBackendIsApplied) {
    ASSERT_EQ(driver.Tap(RowPath(1)).ToString(), "done");
    Settle();
    ASSERT_EQ(driver.Tap(OptionPath(9, "BuyButton")).ToString(), "done");
    ASSERT_TRUE(Answer(true));
    tick(4);
    EXPECT_EQ(Purchases(), 1u);
    EXPECT_EQ(RanksOf(), (Ranks{{3, 1}, {5, 1}, {9, 1}}));
    // Compared with the fighter's current points, so it checks that the panel was refreshed after
    // the answer, whatever the new number is.
    EXPECT_EQ(page->TierPanel->SkillPointText->text(), std::to_string(fighter->get_SkillPoints()));
    // Now held: the option offers its upgrade.
    Settle();
    EXPECT_TRUE(Active(Option(9)->UpgradeButton));
}

// Feeds answers straight to the handler, without the backend. The id 4242 parses but has no
// definition, while x does not parse; in both cases the ids around it must survive.
TEST_F(MasteryPageTest, TheAnswerReplacesTheMasteriesWhole) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        Ranks ranks;
    };
    const std::vector<Case> cases{
        {"RepeatsAreRanks", {"5", "5", "7"}, {{5, 2}, {7, 1}}},
        {"UnknownIdIsDropped", {"5", "4242", "7"}, {{5, 1}, {7, 1}}},
        {"NotANumberIsSkipped", {"x", "5", "7"}, {{5, 1}, {7, 1}}},
    };
    for (const Case& c : cases) {
        // Mastery 3 is in none of the answers, so a handler that merged instead of replacing would
        // leave it in the ranks.
        fighter->SetMasteries({"3"}, fighter->get_MasterySource());
        page->OnPurchaseSucceeded(c.ids, 5);
        EXPECT_EQ(RanksOf(), c.ranks) << c.name;
    }
}

// Holding 9 opens tier 2 on the client, so the purchase leaves the page and the refusal comes from
// the backend. The fighter's ranks must stay as they were.
TEST_F(MasteryPageTest, ARefusedPurchaseOnlyLogs) {
    // The backend's world has no option 102: it refuses.
    fighter->SetMasteries({std::to_string(OptionOfTier(1))}, fighter->get_MasterySource());
    page->ShowUnit();
    ASSERT_EQ(driver.Tap(RowPath(2)).ToString(), "done");
    Settle();
    // Created just before the purchase, so errors logged during the setup do not enter the count.
    platform::testing::LogCapture logs;
    ASSERT_EQ(driver.Tap(OptionPath(OptionOfTier(2), "BuyButton")).ToString(), "done");
    ASSERT_TRUE(Answer(true));
    tick(4);
    EXPECT_EQ(Purchases(), 1u);
    EXPECT_EQ(logs.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(stack->OpenDialogs().empty());
    EXPECT_EQ(RanksOf(), (Ranks{{9, 1}}));
}

}  // namespace
