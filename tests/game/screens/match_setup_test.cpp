// The match set-up base, the unit list and the unit picker: the two-entry record stored with the
// match host, the selection rules, the debug result, the battle transition, the class filter and
// rarity order, and the picker's own and borrowed fighters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/main_data_service.h"
#include "game/backend/services/server_api_facade.h"
#include "game/battle/game_manager.h"
#include "game/data/battle_result.h"
#include "game/data/fighter_definition.h"
#include "game/data/rarity_definition.h"
#include "game/framework/service_locator.h"
#include "game/screens/match_setup_screen_base.h"
#include "game/ui/animated_panel_group.h"
#include "game/ui/team_dialog.h"
#include "game/ui/unit_list_view.h"
#include "game/ui/view_stack_manager.h"
#include "game/ui/unit_picker_panel.h"
#include "platform/core/build_info.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/team_story_fixture.h"
#include "tests/game/screens/match_fighters.h"
#include "tests/game/services/preview_fakes.h"

namespace {

using platform::GameObject;
using platform::Ref;
using Members = UnitListView::Members;

using match_fighters::Member;

// Answers the friend list and the cooling-down friends from the test's lists.
class ListedFriends : public ServerApiFacade {
public:
    // Answers before returning, so a test sees the loaded candidates without ticking; the error
    // callback is never used.
    void GetFriends(ListCallback onList, ErrorCallback) override { onList(friends); }
    void GetCoolingDownFriends(ListCallback onList, ErrorCallback) override { onList(coolingDown); }
    FriendEntry::List friends;
    FriendEntry::List coolingDown;
};

// The entry's player id and the fighter's owner are the same text: Friend("p1") gives owner "p1"
// and unit "p1-fighter". Each friend brings fighter 40, so only the owner and the unit id tell
// them apart.
std::shared_ptr<FriendEntry> Friend(const std::string& id) {
    auto entry = std::make_shared<FriendEntry>();
    entry->set_PlayerId(id);
    auto unit = Member(40, 1, "Striker");
    unit->SetOwner(id, id + "-fighter");
    entry->set_Unit(unit);
    return entry;
}

// Builds the screen from bare objects instead of the shipped prefab, so the tests call its methods
// directly. A recording host takes the place of the battle and shows what the screen stored or
// started.
class MatchSetupTest : public TeamStoryTest {
protected:
    MatchSetupTest() {
        // Rows for rarities 0 to 3, enough for each fighter made in these tests.
        match_fighters::AddRarities(3);
        ServiceLocator::Register(api);
        ServiceLocator::Register(host);
        const Ref<GameObject> object = GameObject::Create("Setup");
        screen = object->AddComponent<MatchSetupScreenBase>();
        // The screen's list and two views are set by hand, as no prefab fills them here.
        screen->UnitList = GameObject::Create("List")->AddComponent<UnitListView>();
        screen->PlayerView = GameObject::Create("Player")->AddComponent<UnitDetailView>();
        screen->OpponentView = GameObject::Create("Opponent")->AddComponent<UnitDetailView>();
        profile = GameObject::Create("Main")->AddComponent<MainDataService>();
        // The name expected on the player's entry of the match record.
        profile->get_Profile().set_Value("Hero");
        ServiceLocator::Register(profile);
    }
    // The debug-build override is global, so it is taken back here even when a test stops early at
    // a failed assertion.
    ~MatchSetupTest() override { platform::BuildInfo::setDebugBuildForTests(std::nullopt); }

    preview_fakes::RecordingMatchHost host;
    Ref<MatchSetupScreenBase> screen;
    Ref<MainDataService> profile;
};

TEST_F(MatchSetupTest, TwoFightersGiveARecordOfTwoEntriesFacingEachOther) {
    screen->PlayerUnit = Member(1, 1, "Striker");
    screen->OpponentUnit = Member(2, 1, "Grappler");
    screen->set_StageRef("s012");
    bool done = false;
    // Nothing is ticked before done is checked: with both fighters set, the callback has to run
    // within the call.
    screen->BuildMatchSetup([&] { done = true; }, [](const std::string& e) { FAIL() << e; });
    ASSERT_TRUE(done);
    // The host must hold the very record the screen keeps, not an equal copy.
    ASSERT_EQ(host.controllers, screen->Match);
    const BattlePlayerControllers& match = *host.controllers;
    ASSERT_EQ(match.Entries.size(), 2u);
    EXPECT_EQ(match.Entries[0]->get_PlayerIndex(), 0);
    EXPECT_EQ(match.Entries[1]->get_PlayerIndex(), 1);
    // Each entry points at the other, so the link is checked from both sides.
    EXPECT_EQ(match.Entries[0]->get_Opponent(), match.Entries[1].get());
    EXPECT_EQ(match.Entries[1]->get_Opponent(), match.Entries[0].get());
    EXPECT_EQ(match.Entries[0]->get_Unit(), screen->PlayerUnit);
    EXPECT_EQ(match.get_StageData(), "s012");
    EXPECT_FLOAT_EQ(match.get_RoundTime(), 99.0f);
    EXPECT_EQ(match.Entries[0]->get_DisplayName(), "Hero");
    // Only the player's side takes the profile name; this opponent has none and stays empty.
    EXPECT_EQ(match.Entries[1]->get_DisplayName(), "");
}

// Each row breaks one condition: a player at 0 health, no player, and no opponent. Each must give
// one error and leave the host without a record.
TEST_F(MatchSetupTest, APlayerWhoCannotFightOrIsUnsetStoresNothing) {
    struct Row {
        bool player;
        int playerHp;
        bool opponent;
    };
    for (const Row row : {Row{true, 0, true}, Row{false, 100, true}, Row{true, 100, false}}) {
        // Clears the record of the row before, so that a null afterwards belongs to this row.
        host.controllers.reset();
        screen->PlayerUnit = row.player ? Member(1, 1, "Striker", row.playerHp) : nullptr;
        screen->OpponentUnit = row.opponent ? Member(2, 1, "Striker") : nullptr;
        int errors = 0;
        screen->BuildMatchSetup([] { FAIL(); }, [&](const std::string&) { ++errors; });
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(host.controllers, nullptr);
    }
}

// Zero health is treated differently on the two sides: a player at 0 is refused, while an opponent
// at 0 is raised to its maximum, here 100.
TEST_F(MatchSetupTest, AnOpponentAtZeroHpStartsAtItsMaxHp) {
    screen->PlayerUnit = Member(1, 1, "Striker");
    screen->OpponentUnit = Member(2, 1, "Striker", 0);
    screen->BuildMatchSetup([] {}, [](const std::string& e) { FAIL() << e; });
    // The fighter itself is changed, not only the start value in the record.
    EXPECT_EQ(screen->OpponentUnit->get_Hp(), 100);
    EXPECT_EQ(host.controllers->Entries[1]->get_StartHp(), 100);
}

// A selection always reaches the view, but only a fighter able to fight replaces the player's
// choice. After selecting both, the view shows the second and the first stays chosen.
TEST_F(MatchSetupTest, AKnockedOutFighterIsShownButDoesNotBecomeThePlayersFighter) {
    const auto able = Member(1, 1, "Striker");
    const auto out = Member(2, 1, "Striker", 0);
    UnitListView::Entry first{able};
    UnitListView::Entry second{out};
    screen->OnUnitSelected(first);
    screen->OnUnitSelected(second);
    EXPECT_EQ(screen->PlayerUnit, able);
    EXPECT_EQ(screen->PlayerView->get_UnitModel(), out);
}

// The health check waits until both sides are set, so a player at 0 still passes while the
// opponent is missing.
TEST_F(MatchSetupTest, CanStartMatchIsTrueWhileAFighterIsUnset) {
    EXPECT_TRUE(screen->CanStartMatch());
    screen->PlayerUnit = Member(1, 1, "Striker", 0);
    EXPECT_TRUE(screen->CanStartMatch());
    screen->OpponentUnit = Member(2, 1, "Striker");
    EXPECT_FALSE(screen->CanStartMatch());
    // One box after three calls: the two that returned true showed no message.
    EXPECT_EQ(boxes.size(), 1u);
    // The flag and the health are both put right, as the fighter has to be fit again before the
    // last check.
    screen->PlayerUnit->set_IsKnockedOut(false);
    screen->PlayerUnit->set_Hp(100);
    EXPECT_TRUE(screen->CanStartMatch());
}

TEST_F(MatchSetupTest, DebugWinDoesNothingOutsideADevelopmentBuild) {
    // Removes the recording host, so that the real GameManager registered next is the one the
    // screen finds; the api has to be registered again after this.
    ServiceLocator::Clear();
    const Ref<GameManager> manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    ServiceLocator::Register(manager.get());
    ServiceLocator::Register(api);
    screen->PlayerUnit = Member(1, 1, "Striker");
    screen->OpponentUnit = Member(2, 1, "Striker");

    // Forces a release build first, while the manager is still untouched, so null results show
    // that the call did nothing.
    platform::BuildInfo::setDebugBuildForTests(false);
    screen->DebugWin();
    EXPECT_EQ(manager->get_PlayerControllers(), nullptr);
    EXPECT_EQ(manager->get_PendingResult(), nullptr);

    platform::BuildInfo::setDebugBuildForTests(true);
    screen->DebugWin();
    const std::shared_ptr<BattleResult> result = manager->get_PendingResult();
    ASSERT_NE(result, nullptr);
    // The winner is given as a player index; 0 is the player's own entry.
    EXPECT_EQ(result->get_Winner(), 0);
    EXPECT_TRUE(result->get_ShowPanel());
    // Only the range is checked, 1 to 9 with both ends allowed, not one exact value.
    EXPECT_GE(result->get_Settings()[2], 1);
    EXPECT_LE(result->get_Settings()[2], 9);
    // The result and the manager share one match record.
    EXPECT_EQ(result->get_Match(), manager->get_PlayerControllers());
    // The opponent is brought to 0 and the player keeps the full 100, in line with the winner.
    EXPECT_EQ(screen->OpponentUnit->get_Hp(), 0);
    EXPECT_EQ(screen->PlayerUnit->get_Hp(), 100);
    EXPECT_FALSE(screen->gameObject().activeSelf());
}

// No frame is ticked: the fixture gives the screen no panels to play out, so the start must be
// recorded within the call.
TEST_F(MatchSetupTest, TheTransitionStartsTheBattleOnceThePanelsHavePlayedOut) {
    screen->StartBattleTransition();
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0], "start 00");
}

// -- The unit list. --

class UnitListTest : public MatchSetupTest {
protected:
    // A list apart from the screen's own, so that filling it does not touch the set-up screen.
    Ref<UnitListView> list = GameObject::Create("Units")->AddComponent<UnitListView>();
    // The digit in each name is the rarity, so an expected order can be read from the names: a3
    // and c3 tie, and the source has a3 first.
    const std::shared_ptr<OwnedUnitModel> a3 = Member(1, 3, "Striker");
    const std::shared_ptr<OwnedUnitModel> b1 = Member(2, 1, "Grappler");
    const std::shared_ptr<OwnedUnitModel> c3 = Member(3, 3, "Grappler");
    const std::shared_ptr<OwnedUnitModel> d2 = Member(4, 2, "Striker");
    // Must stay below the four fighters, because members are initialised in the order they are
    // declared.
    const Members source{a3, b1, c3, d2};
};

// The source a3, b1, c3, d2 becomes a3, c3, d2, b1 without a filter: the two of rarity 3 keep
// their order, then 2, then 1. Filter 1 keeps the Strikers, 2 the Grapplers, and 3 matches nobody
// here.
TEST_F(UnitListTest, FightersComeHighestRarityFirstInSourceOrderAmongEquals) {
    struct Row {
        int fighterClass;
        Members expected;
    };
    for (const Row& row : {Row{-1, {a3, c3, d2, b1}}, Row{1, {a3, d2}}, Row{2, {c3, b1}}, Row{3, {}}}) {
        list->SetUnits(source, 0, nullptr, row.fighterClass);
        EXPECT_EQ(list->GetSelectedItems(), row.expected) << row.fighterClass;
        // Sorting and filtering work on the entries only; the source keeps its fighters and their
        // order, so a later filter can start from all of them.
        EXPECT_EQ(list->Source, source);
    }
    list->SetUnits(source, 2, nullptr, 3);  // the count still makes empty entries
    EXPECT_EQ(list->GetSelectedItems(), (Members{nullptr, nullptr}));
}

TEST_F(UnitListTest, TheCurrentFiltersTabChangesNothingAlsoWhenItTurnsOff) {
    const Ref<GameObject> tabs = GameObject::Create("Tabs");
    const Ref<GameObject> tabObject = GameObject::Create("Striker");
    // The list looks for its tabs under the FilterTabs transform, so the tab has to be a child of
    // it.
    tabObject->transform().SetParent(&tabs->transform());
    const Ref<UnitFilterTab> tab = tabObject->AddComponent<UnitFilterTab>();
    tab->FighterClass = 1;
    tab->Toggle = tabObject->AddComponent<platform::Toggle>();
    list->FilterTabs = Ref<platform::Transform>(&tabs->transform());
    // Comes after the tab and the toggle are in place, because Setup connects the tabs it finds.
    list->Setup();
    list->SetUnits(source, 4, nullptr, -1);

    // Changing the toggle in code raises its change event, which does the work of a tap.
    tab->Toggle->setIsOn(true);
    EXPECT_EQ(list->CurrentFilter, 1);
    // The count is the source's: two empty entries follow.
    EXPECT_EQ(list->GetSelectedItems(), (Members{a3, d2, nullptr, nullptr}));
    tab->Toggle->setIsOn(false);
    // Off does not mean unfiltered: the filter stays at 1 and the entries stay as they were.
    EXPECT_EQ(list->CurrentFilter, 1);
    EXPECT_EQ(list->GetSelectedItems(), (Members{a3, d2, nullptr, nullptr}));
}

TEST_F(UnitListTest, EmptyItemsGiveNullsAndTheConfirmButtonOpensNothing) {
    list->ConfirmButton = GameObject::Create("Confirm")->AddComponent<platform::Button>();
    // The button has to be assigned before Setup, which connects its click.
    list->Setup();
    list->SetUnits({}, 3, nullptr, -1);
    EXPECT_EQ(list->GetSelectedItems(), (Members{nullptr, nullptr, nullptr}));
    list->ConfirmButton->Click();
    EXPECT_TRUE(ViewStackManager::Instance()->OpenDialogs().empty());
    // A dialog could still be loading and so be missing from the open ones; this check makes sure
    // that none was asked for.
    EXPECT_FALSE(ViewStackManager::Instance()->IsLoading(ITeamDialog::kPrefabName));
}

// -- The unit picker. --

class UnitPickerTest : public MatchSetupTest {
protected:
    // The picker works with three lists: the team's slots, the player's own fighters and the ones
    // to borrow. Friends are registered before the first tick, so the service is there when the
    // picker starts.
    UnitPickerTest() {
        picker = GameObject::Create("Picker")->AddComponent<UnitPickerPanel>();
        picker->TeamList = GameObject::Create("Team")->AddComponent<UnitListView>();
        picker->OwnedList = GameObject::Create("Owned")->AddComponent<UnitListView>();
        picker->BorrowList = GameObject::Create("Borrow")->AddComponent<UnitListView>();
        picker->BorrowTabButton = GameObject::Create("BorrowTab")->AddComponent<platform::Button>();
        picker->OwnTabButton = GameObject::Create("OwnTab")->AddComponent<platform::Button>();
        friends.friends = {Friend("p1"), Friend("p2")};
        ServiceLocator::Register(friends);
        tick();  // Start hooks the lists
    }
    // Taps the slot and picks the borrowed fighter of that index.
    void Borrow(int slot, int candidate) {
        // The slot comes first, because the borrowed fighter goes into the slot chosen last.
        picker->TeamList->Choose(picker->TeamList->Items[static_cast<std::size_t>(slot)]);
        picker->BorrowList->Choose(picker->BorrowList->Items[static_cast<std::size_t>(candidate)]);
    }
    Ref<UnitPickerPanel> picker;
    ListedFriends friends;
};

// The team holds one copy of a fighter and the player owns a second. Both are left out of the
// offer, so the comparison is by fighter and not by unit id.
TEST_F(UnitPickerTest, AFighterOfTheTeamIsNeverOfferedAgainInAnyCopy) {
    const auto own = AddOwned("own-1");
    AddOwned("own-2");  // another copy of the same fighter
    const auto other = Member(7, 1, "Striker");
    api.UserData->Units.Add(other);
    picker->Open(Members{own}, 3, false);
    picker->FillOwnedList();
    EXPECT_EQ(picker->OwnedList->GetSelectedItems(), (Members{other}));
}

// Slot 0 holds the player's own fighter and slots 1 and 2 are empty. The first loan goes to 1, the
// second is refused at 0 and accepted at 2, and the owner on record changes from p1 to p2.
TEST_F(UnitPickerTest, ASecondBorrowedFighterMayOnlyTakeAnEmptySlotOrTheBorrowedOnesAndNotALockedOwners) {
    picker->AllowBorrowing = true;
    const auto own = AddOwned("own-1");
    picker->Open(Members{own}, 3, false);
    picker->LoadBorrowCandidates();
    ASSERT_EQ(picker->BorrowList->Items.size(), 2u);
    Borrow(1, 0);
    EXPECT_EQ(picker->BorrowedOwnerId, "p1");
    Borrow(0, 1);  // the own fighter's slot: refused
    EXPECT_EQ(picker->TeamList->Items[0].Unit, own);
    Borrow(2, 1);  // an empty slot: taken
    EXPECT_EQ(picker->TeamList->Items[2].Unit, friends.friends[1]->get_Unit());
    EXPECT_EQ(picker->BorrowedOwnerId, "p2");

    // The same p1 entry is now cooling down: it is still listed as candidate 0, but its owner is
    // locked.
    friends.coolingDown = {friends.friends[0]};
    // Opening again starts from the given team, so the loan from p2 is gone and the refused one
    // leaves no owner.
    picker->Open(Members{own}, 3, false);
    picker->LoadBorrowCandidates();
    Borrow(1, 0);
    EXPECT_EQ(picker->TeamList->Items[1].Unit, nullptr);
    EXPECT_EQ(picker->BorrowedOwnerId, OwnedUnitModel::kNoOwner);
}

TEST_F(UnitPickerTest, ARefreshedEntryAlreadyAmongTheCandidatesIsListedOnce) {
    picker->AllowBorrowing = true;
    // p2 is in both lists and p3 only in the second: the candidates become p1, p2 and p3, while
    // the locked owners are p2 and p3.
    friends.coolingDown = {friends.friends[1], Friend("p3")};
    picker->Open(Members{}, 1, false);
    picker->LoadBorrowCandidates();
    ASSERT_EQ(picker->Candidates.size(), 3u);
    EXPECT_EQ(picker->Candidates[2]->get_PlayerId(), "p3");
    EXPECT_EQ(picker->LockedOwners.size(), 2u);
}

// Borrowing needs the allow flag set and the call's disable flag clear; the three rows are the
// other combinations.
TEST_F(UnitPickerTest, WithBorrowingOffTheBorrowTabNeverShows) {
    struct Row {
        bool allow;
        bool disabled;
    };
    for (const Row row : {Row{false, false}, Row{true, true}, Row{false, true}}) {
        picker->AllowBorrowing = row.allow;
        picker->Open(Members{AddOwned("own")}, 2, row.disabled);
        EXPECT_FALSE(picker->BorrowTabButton->gameObject().activeSelf());
        picker->LoadBorrowCandidates();
        // Chooses the empty second slot, where a loan could go if borrowing were on, and then asks
        // for the list directly.
        picker->TeamList->Choose(picker->TeamList->Items[1]);
        picker->ShowBorrowList();
        EXPECT_FALSE(picker->BorrowTabButton->gameObject().activeSelf());
        // The service has two friends to offer, so an empty list shows that they were not loaded.
        EXPECT_TRUE(picker->BorrowList->Items.empty());
    }
}

// The team comes back as long as the slot count: one fighter in three slots gives the fighter and
// two nulls, so a position still tells the slot.
TEST_F(UnitPickerTest, ConfirmPassesOneEntryPerSlot) {
    const auto own = AddOwned("own-1");
    Members confirmed;
    picker->set_OnConfirmed([&](const Members& team) { confirmed = team; });
    picker->Open(Members{own}, 3, false);
    picker->Confirm();
    EXPECT_EQ(confirmed, (Members{own, nullptr, nullptr}));
}

}  // namespace
