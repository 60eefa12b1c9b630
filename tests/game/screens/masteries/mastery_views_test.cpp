// The mastery page's views on the built layout: the tier rows' availability table, connectors and
// highlights of the tree, the option list's buttons under the lock rule and its callbacks, and the
// tier and held-masteries panels, pips and the row spawner.
#include <gtest/gtest.h>

#include "game/data/owned_mastery.h"
#include "game/screens/masteries/mastery_names.h"
#include "platform/core/behaviour.h"
#include "platform/ui/image.h"
#include "tests/game/screens/masteries/mastery_page_fixture.h"

namespace {

using namespace mastery_testing;

// Reads the component's own enabled flag, not whether its object is active. A null reference gives
// false, so an EXPECT_FALSE also passes for a missing image.
bool On(const Ref<platform::Behaviour>& behaviour) { return behaviour && behaviour->enabled(); }
// Reads activeSelf and ignores the parents, so it tells what the view decided for this element
// even while a panel above it is hidden.
bool Shown(const Ref<platform::Component>& component) {
    return component && component->gameObject().activeSelf();
}

class MasteryViewsTest : public MasteryPageTest {
protected:
    // Hands out the stored definition itself, so a test can change its rarity, kind or value in
    // place. The fixture refills the store for each test, which keeps such changes from reaching
    // the next one.
    std::shared_ptr<MasteryDefinition> Node(int id) const { return MasterDataStore::Instance().Masteries.TryGet(id); }
    // Replaces the whole held list and redraws the page. Repeating an id raises its rank. Changes
    // made through Node to what the page shows belong before this call, as the redraw picks them
    // up.
    void Hold(std::vector<std::string> ids) {
        fighter->SetMasteries(ids, fighter->get_MasterySource());
        page->ShowUnit();
    }
    // Finds the tree's view of a node; views without a node are skipped, and an id not in the tree
    // gives null.
    Ref<MasteryNodeView> ViewOf(int id) const {
        for (const auto& view : page->Tree->Nodes())
            if (view->Node() && view->Node()->Id == id) return view;
        return nullptr;
    }
    void OpenRow(int tier) {
        // A failed ASSERT leaves only this helper, so the calling test runs on with the panel
        // closed.
        ASSERT_EQ(driver.Tap(RowPath(tier)).ToString(), "done");
        Settle();
    }
};

// The fighter's rarity is 1, so a root group requiring 0 or 1 is reachable and one requiring 2 is
// not. Rows 1-12 stay unavailable in each round because the tier before them has nothing held.
TEST_F(MasteryViewsTest, WithoutMasteriesOnlyRootRowsAreAvailableWhereTheRarityReaches) {
    ASSERT_EQ(fighter->get_Rarity(), 1);
    for (const auto& [required, rootAvailable] : {std::pair{0, true}, std::pair{1, true}, std::pair{2, false}}) {
        Node(1)->RequiredRarity = required;
        Hold({});
        EXPECT_EQ(Row(0)->get_IsAvailable(), rootAvailable) << required;
        for (int tier = 1; tier <= 12; ++tier) EXPECT_FALSE(Row(tier)->get_IsAvailable()) << required << "/" << tier;
    }
}

// Here t is the highest tier with something held, and the columns a, b and c are the three locked
// centres. With t = 0, row 0 is open, row 1 is the upcoming one, and row 2 is locked since it
// needs t = 1. Row 1 shows its available and upcoming backgrounds together.
TEST_F(MasteryViewsTest, FreeRowsFollowTheTable) {
    Hold({"5"});  // t = 0
    struct Case {
        int tier;
        bool available, upcoming, locked, a, b, c;
    };
    const std::vector<Case> cases{
        {0, true, false, false, true, true, false},
        {1, true, true, false, true, false, false},
        {2, false, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        const Ref<MasteryTierRowView> row = Row(c.tier);
        EXPECT_EQ(row->get_IsAvailable(), c.available) << c.tier;
        EXPECT_EQ(On(row->AvailableBackground), c.available) << c.tier;
        EXPECT_EQ(On(row->UpcomingBackground), c.upcoming) << c.tier;
        EXPECT_EQ(On(row->LockedBackground), c.locked) << c.tier;
        EXPECT_EQ(On(row->LockedCenters[0]), c.a) << c.tier;
        EXPECT_EQ(On(row->LockedCenters[1]), c.b) << c.tier;
        EXPECT_EQ(On(row->LockedCenters[2]), c.c) << c.tier;
        for (const auto& center : row->UnlockedCenters) EXPECT_FALSE(On(center)) << c.tier;
        EXPECT_FALSE(Shown(row->RankBadge)) << c.tier;
    }
    // A held group makes its row the held case: kind 0's centre and the rank.
    Hold({"1", "1"});
    // Group 1 itself is now held, twice, which gives the badge its rank of 2. Before, only its
    // option 5 was held, and that left the row without a badge.
    EXPECT_TRUE(On(Row(0)->AvailableBackground));
    EXPECT_FALSE(On(Row(0)->LockedCenters[0]));
    EXPECT_TRUE(On(Row(0)->UnlockedCenters[0]));
    EXPECT_FALSE(On(Row(0)->UnlockedCenters[1]));
    EXPECT_TRUE(Shown(Row(0)->RankBadge));
    EXPECT_EQ(Row(0)->RankText->text(), "2");
}

// Builds a connector from group 1 to group 2 by hand, then changes which ends are held. With 2
// alone the line stays hidden, with 1 and 2 it appears, and dropping 1 again does not hide it.
TEST_F(MasteryViewsTest, AConnectorShowsOnceBothEndsAreHeldAndStays) {
    const Ref<MasteryNodeView> parent = ViewOf(1);
    const Ref<MasteryNodeView> child = ViewOf(2);
    ASSERT_TRUE(parent && child);
    ASSERT_EQ(parent->ShownChildren.size(), 2u);  // 2 and 20
    Ref<GameObject> line = GameObject::Create("Connector");
    line->transform().SetParent(&parent->transform(), false);
    Ref<MasteryConnector> connector = line->AddComponent<MasteryConnector>();
    connector->Target = child;
    parent->ChildViews.push_back(connector);
    // Starts hidden, so the first expectation shows that holding one end does not switch it on.
    line->SetActive(false);

    Hold({"2"});
    EXPECT_FALSE(line->activeSelf());
    EXPECT_TRUE(Shown(child->RankBadge));
    Hold({"1", "2"});
    EXPECT_TRUE(line->activeSelf());
    Hold({"2"});
    EXPECT_TRUE(line->activeSelf());
}

// The list holds the three selected centres, then the three unselected ones. A highlighted Skill
// node lights the selected centre at index 1, which is the second entry.
TEST_F(MasteryViewsTest, TheHighlightSwitchesTheCentresOfItsKindOnly) {
    const Ref<MasteryNodeView> view = ViewOf(1);
    const auto allCentres = [&view] {
        std::vector<bool> on;
        for (const auto& image : view->SelectedCenters) on.push_back(On(image));
        for (const auto& image : view->UnselectedCenters) on.push_back(On(image));
        return on;
    };
    Node(1)->NodeKind = MasteryNodeKind::Skill;
    view->SetHighlight(true);
    EXPECT_EQ(allCentres(), (std::vector<bool>{false, true, false, false, false, false}));
    EXPECT_TRUE(On(view->SelectedBackground));
    EXPECT_FALSE(On(view->NormalBackground));
    Node(1)->NodeKind = MasteryNodeKind::Passive;
    // Passive has no centre of its own, so the centres keep their earlier state, including the lit
    // selected one, while the backgrounds still swap.
    view->SetHighlight(false);
    EXPECT_EQ(allCentres(), (std::vector<bool>{false, true, false, false, false, false}));
    EXPECT_FALSE(On(view->SelectedBackground));
    EXPECT_TRUE(On(view->NormalBackground));
}

// Two separate reasons lock group 2: a required rarity of 3 against the fighter's 1, and an empty
// tier 0. In both, the held marker and rank text still tell the truth about option 9: rank 1 in
// the first case, the placeholder in the second.
TEST_F(MasteryViewsTest, ALockedGroupOffersNoButtonsButShowsWhatIsHeld) {
    struct Case {
        const char* name;
        std::vector<std::string> held;
        int required;
    };
    // Rarity 3 above the fighter's 1; or the tier before missing (t = -1).
    for (const Case& c : {Case{"RarityTooLow", {"9"}, 3}, Case{"TierMissing", {}, 0}}) {
        // The second case sets the requirement back to 0, so its lock can come only from the
        // missing tier.
        Node(2)->RequiredRarity = c.required;
        Hold(c.held);
        OpenRow(1);
        const Ref<MasteryOptionItemView> option = Option(9);
        ASSERT_TRUE(option) << c.name;
        EXPECT_FALSE(Shown(option->BuyButton)) << c.name;
        EXPECT_FALSE(Shown(option->UpgradeButton)) << c.name;
        EXPECT_FALSE(Shown(option->SwitchButton)) << c.name;
        EXPECT_FALSE(Shown(option->Button)) << c.name;
        EXPECT_EQ(Shown(option->HeldMarker), !c.held.empty()) << c.name;
        EXPECT_EQ(Shown(option->NotHeldMarker), c.held.empty()) << c.name;
        EXPECT_EQ(option->RankText->text(), c.held.empty() ? MasteryNames::kNotHeldRank : "1") << c.name;
        ASSERT_EQ(driver.Tap("UI/MasteryPage/TierPanel/CloseButton").ToString(), "done");
    }
}

// Holds an option of tier 1 but none of tier 0. Upgrade needs the option itself and switch needs
// another option of the same tier, so each of the three offers buy.
TEST_F(MasteryViewsTest, WithoutTheTierTakenEveryOptionOffersBuy) {
    Hold({"9"});
    OpenRow(0);
    for (int id : {3, 5, 7}) {
        EXPECT_TRUE(Shown(Option(id)->BuyButton)) << id;
        EXPECT_FALSE(Shown(Option(id)->UpgradeButton)) << id;
        EXPECT_FALSE(Shown(Option(id)->SwitchButton)) << id;
    }
}

// Guards against a refresh adding a click listener on top of the existing ones: if each did, the
// three refreshes would make one tap send several requests.
TEST_F(MasteryViewsTest, OneClickAfterThreeRefreshesRequestsOnce) {
    OpenRow(0);
    for (int i = 0; i < 3; ++i) page->OptionList->Refresh();
    int requests = 0;
    // Replaces the page's own handler, so no confirmation opens. An upgrade tap arrives through
    // BuyRequested as well, as it has no callback of its own here.
    page->OptionList->BuyRequested = [&requests](MasteryOptionItemView*) { ++requests; };
    ASSERT_EQ(driver.Tap(OptionPath(5, "UpgradeButton")).ToString(), "done");
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(page->OptionList->SelectedOption, Option(5));
}

// The list must check its callbacks before calling them. Selection does not depend on them: 7
// becomes the selected option, 5 does not, and with the switch handler gone no confirmation opens.
TEST_F(MasteryViewsTest, AClickWithoutCallbacksOnlySelects) {
    OpenRow(0);
    page->OptionList->OptionSelected = nullptr;
    page->OptionList->SwitchRequested = nullptr;
    ASSERT_EQ(driver.Tap(OptionPath(7, "SwitchButton")).ToString(), "done");
    tick(2);
    EXPECT_EQ(page->OptionList->SelectedOption, Option(7));
    EXPECT_TRUE(Option(7)->Selected().get_Value());
    EXPECT_FALSE(Option(5)->Selected().get_Value());
    EXPECT_TRUE(stack->OpenDialogs().empty());
}

// Both groups of tier 1 ask for more than the fighter's rarity of 1. The stars show 4, from group
// 20, not 3 from group 2. Holding 5 takes tier 0, so the tier notice stays off and rarity is the
// one reason for the lock.
TEST_F(MasteryViewsTest, TheTierPanelShowsTheLastRarityRequirementAboveTheFighters) {
    Node(2)->RequiredRarity = 3;
    Node(20)->RequiredRarity = 4;
    Hold({"5"});
    OpenRow(1);
    EXPECT_EQ(page->TierPanel->RequiredRarityStars->get_Count(), 4);
    EXPECT_TRUE(page->TierPanel->RarityNotice->activeSelf());
    EXPECT_FALSE(page->TierPanel->TierNotice->activeSelf());
    EXPECT_TRUE(page->TierPanel->LockOverlay->enabled());
    EXPECT_EQ(page->TierPanel->LockGraphic->color(), page->TierPanel->LockedLook);
    ASSERT_EQ(driver.Tap("UI/MasteryPage/TierPanel/CloseButton").ToString(), "done");
    // Tier 3 with t = 0: the tier notice alone.
    OpenRow(3);
    EXPECT_FALSE(page->TierPanel->RarityNotice->activeSelf());
    EXPECT_TRUE(page->TierPanel->TierNotice->activeSelf());
}

// Follow-ups are held masteries beyond the root: of 1, 2 and 20, group 1 is left out. They are
// counted by kind, so making 20 Special puts it under the third text while 2 stays under the
// first.
TEST_F(MasteryViewsTest, HeldMasteriesCountFollowUpsByKind) {
    Hold({});
    const Ref<HeldMasteriesPanel> held = page->HeldPanel;
    held->Refresh(nullptr);
    EXPECT_TRUE(held->FollowUps(nullptr).empty());
    for (const auto& text : held->CountTexts) EXPECT_EQ(text->text(), "x0");

    Node(20)->NodeKind = MasteryNodeKind::Special;
    Hold({"1", "2", "20", "20"});
    held->Refresh(nullptr);
    // Mastery 20 is held at rank 2 but counts once: two follow-ups, and x1 in each of the two
    // texts.
    EXPECT_EQ(held->FollowUps(nullptr).size(), 2u);
    EXPECT_EQ(held->CountTexts[0]->text(), "x1");
    EXPECT_EQ(held->CountTexts[2]->text(), "x1");
    EXPECT_TRUE(held->ListA->gameObject().activeSelf());
    EXPECT_FALSE(held->DetailItem->gameObject().activeSelf());
    // With a selected node: that node is left out and shown in detail, its value at its rank.
    held->Refresh(Node(20).get());
    // Leaving out 20 as the selected node leaves just 2, and the panel changes from ListA to ListB
    // with the detail item.
    EXPECT_EQ(held->FollowUps(Node(20).get()).size(), 1u);
    EXPECT_FALSE(held->ListA->gameObject().activeSelf());
    EXPECT_TRUE(held->ListB->gameObject().activeSelf());
    EXPECT_TRUE(held->DetailItem->gameObject().activeSelf());
    EXPECT_EQ(held->DetailItem->RankText->text(), "2");
    // (2 - 1) x 2 + 1
    EXPECT_EQ(held->DetailItem->NodeValueText->text(), Node(20)->FormatValue(3.0f));
    EXPECT_EQ(held->DetailItem->MaxRankText->text(), "3");
    // The group name is that of group 1, which node 20 requires.
    EXPECT_EQ(held->DetailItem->GroupNameText->text(), "m1");
    // Not held: rank 1 with the placeholder rank.
    held->Refresh(Node(7).get());
    EXPECT_EQ(held->DetailItem->RankText->text(), MasteryNames::kNotHeldRank);
    EXPECT_EQ(held->DetailItem->NodeValueText->text(), Node(7)->FormatValue(2.0f));
}

// Both classes take the index of the last element rather than a quantity: 0 means one, and -1
// means none.
TEST_F(MasteryViewsTest, PipsAndTheRowSpawnerCountFromZero) {
    Ref<GameObject> object = GameObject::Create("Pips");
    Ref<MasteryRankPips> pips = object->AddComponent<MasteryRankPips>();
    for (int i = 0; i < 3; ++i) {
        Ref<MasteryRankPip> pip = GameObject::Create("Pip")->AddComponent<MasteryRankPip>();
        pip->Image = pip->gameObject().AddComponent<platform::Image>();
        // Listed among the pip's behaviours, the image is disabled along with the pip when it goes
        // unlit, besides changing its sprite.
        pip->Behaviours.push_back(pip->Image);
        pip->LitSprite = "lit";
        pip->UnlitSprite = "unlit";
        pips->RankPips.push_back(pip);
    }
    const auto lit = [&pips] {
        std::vector<std::string> sprites;
        for (const auto& pip : pips->RankPips) sprites.push_back(pip->Image->sprite());
        return sprites;
    };
    pips->SetCount(0);
    EXPECT_EQ(lit(), (std::vector<std::string>{"lit", "unlit", "unlit"}));
    EXPECT_FALSE(pips->RankPips[1]->Image->enabled());
    pips->SetCount(-1);
    EXPECT_EQ(lit(), (std::vector<std::string>{"unlit", "unlit", "unlit"}));

    Ref<PrefabRowSpawner> spawner = GameObject::Create("Spawner")->AddComponent<PrefabRowSpawner>();
    // The template stands outside the parent, so the child count covers copies alone.
    spawner->Template = GameObject::Create("Row")->AddComponent<platform::Image>();
    spawner->Parent = &GameObject::Create("Rows")->transform();
    // Each call adds count + 1 copies and keeps the earlier ones: -1 adds none, 0 adds one, and 2
    // adds three for a total of 4.
    for (const auto& [count, copies] : {std::pair{-1, 0}, std::pair{0, 1}, std::pair{2, 4}}) {
        spawner->Spawn(count);
        EXPECT_EQ(spawner->Parent->childCount(), copies) << count;
    }
}

// One row is reused through the whole table, so each case also checks that the images of the case
// before were switched off.
TEST_F(MasteryViewsTest, SummaryRowsFollowTheKindTable) {
    Ref<HeldMasterySummaryRow> row = GameObject::Create("Summary")->AddComponent<HeldMasterySummaryRow>();
    const auto image = [](const char* name) -> Ref<platform::Behaviour> {
        return GameObject::Create(name)->AddComponent<platform::Image>();
    };
    row->ValueText = GameObject::Create("Value")->AddComponent<platform::Text>();
    row->ImageA = image("A");
    row->ImageB = image("B");
    row->ImageC = image("C");
    row->GeneralIcon = image("General");
    for (int j = 0; j < 3; ++j) {
        row->SecondaryIcons.push_back(image("Secondary"));
        row->ClassIcons.push_back(image("Class"));
    }
    // Writes the enabled flags as bits: images A, B, C and the general icon, then the secondary
    // icons, then the class icons. For example, 0000 000 010 means only the class icon at index 1
    // is on.
    const auto state = [&row] {
        std::string bits;
        for (const auto& b : {row->ImageA, row->ImageB, row->ImageC, row->GeneralIcon}) bits += On(b) ? '1' : '0';
        bits += ' ';
        for (const auto& b : row->SecondaryIcons) bits += On(b) ? '1' : '0';
        bits += ' ';
        for (const auto& b : row->ClassIcons) bits += On(b) ? '1' : '0';
        return bits;
    };
    struct Case {
        MasteryNodeKind kind;
        int fighterClass;
        const char* bits;
    };
    const std::vector<Case> cases{
        {MasteryNodeKind::Stat, 1, "0100 000 000"},
        {MasteryNodeKind::Skill, 1, "0001 000 000"},
        {MasteryNodeKind::Special, 1, "0000 000 010"},
        {MasteryNodeKind::Special, -1, "0001 000 000"},
        // Another kind leaves the images as the last row showed them.
        {MasteryNodeKind::Passive, 2, "0001 000 000"},
    };
    // The order matters: a Special node with class -1 falls back to the general icon, and the
    // Passive case after it expects that same icon still lit, with class 2 having no effect.
    for (const Case& c : cases) {
        Node(5)->NodeKind = c.kind;
        row->Show(OwnedMastery(Node(5)), c.fighterClass);
        EXPECT_EQ(state(), c.bits) << static_cast<int>(c.kind) << "/" << c.fighterClass;
    }
    // A multiplier is shown as a percentage: 0.25 x 100 gives 25, followed by the suffix.
    Node(5)->BonusKind = BonusKind::Multiplier;
    Node(5)->Value = 0.25f;
    row->Show(OwnedMastery(Node(5)), 1);
    EXPECT_EQ(row->ValueText->text(), std::string("25") + MasteryNames::kSummarySuffix);
}

}  // namespace
