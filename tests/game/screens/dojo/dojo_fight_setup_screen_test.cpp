// The dojo fight set-up: the result marks of both teams, fight n of m, and the dojo match it stores
// (type, opponent, the opponent entry's factor and overrides, the attack's start or resumption).
#include "game/screens/dojo/dojo_fight_setup_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/battle_player_controllers.h"
#include "game/ui/cards/card_widget_names.h"
#include "platform/ui/text.h"
#include "tests/game/screens/dojo/dojo_fight_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using ItemViews = UnitListView::ItemViews;

// The screen is put together by hand from bare components and no document is loaded, so the tests
// can set and read each part directly.
class DojoFightSetupScreenTest : public dojo_fight::DojoFightTest {
protected:
    DojoFightSetupScreenTest() {
        screen = GameObject::Create("FightSetup")->AddComponent<DojoFightSetupScreen>();
        screen->UnitList = GameObject::Create("Team")->AddComponent<UnitListView>();
        screen->OpponentList = GameObject::Create("Defenders")->AddComponent<UnitListView>();
        // One cell per fighter on each side, all starting at the unmarked alpha of 0.5. A cell the
        // screen never touches can then be told from one it cleared.
        for (int i = 0; i < kTeamSize; ++i) {
            screen->UnitList->Cells.push_back(Cell("TeamCell"));
            screen->OpponentList->Cells.push_back(Cell("DefenderCell"));
        }
        screen->PlayerView = GameObject::Create("Player")->AddComponent<UnitDetailView>();
        screen->OpponentView = GameObject::Create("Opponent")->AddComponent<UnitDetailView>();
        screen->FightCountText = GameObject::Create("Count")->AddComponent<platform::Text>();
        screen->set_Opponent(opponent);
    }

    // Per cell: "won", "lost", "none" (cleared) or "unmarked".
    static std::vector<std::string> Marks(const ItemViews& cells) {
        std::vector<std::string> marks;
        for (const Ref<UnitDetailView>& cell : cells) {
            const float win = cell->WinGroup->alpha;
            const float loss = cell->LossGroup->alpha;
            marks.push_back(win == 0.5f ? "unmarked" : win == 1.0f ? "won" : loss == 1.0f ? "lost" : "none");
        }
        return marks;
    }

    Ref<DojoFightSetupScreen> screen;
};

TEST_F(DojoFightSetupScreenTest, OnlyTheFirstMinOfItemsAndFightersAreMarked) {
    // All three fighters have a result, so a cell left unmarked below is due to the shorter list
    // and not to a missing record. Value 0 is a win for the attacker and 1 a loss.
    SetResults({{"own0", 0}, {"own1", 1}, {"own2", 0}});
    struct Case {
        std::size_t items;
        std::size_t units;
        std::vector<std::string> marks;
    };
    const std::vector<Case> cases = {
        {3, 2, {"won", "lost", "unmarked"}},
        {2, 3, {"won", "lost"}},
        {3, 0, {"unmarked", "unmarked", "unmarked"}},
    };
    for (const Case& c : cases) {
        ItemViews items;
        for (std::size_t i = 0; i < c.items; ++i) {
            // New cells for each case, so marks from the case before cannot show through.
            items.push_back(Cell("Item"));
            // Reads the team by item index, so a case may ask for at most the three items the team
            // can fill.
            items.back()->SetUnit(team[i]);
        }
        // Takes the first fighters of the team. With 3 items and 2 fighters only two cells are
        // marked, and own2's win is not shown. The cast gives the iterator the signed offset it
        // expects.
        const dojo_fight::Members units(team.begin(), team.begin() + static_cast<long>(c.units));
        screen->MarkResultsFor(items, units, true);
        EXPECT_EQ(Marks(items), c.marks) << c.items << " items, " << c.units << " fighters";
    }
}

TEST_F(DojoFightSetupScreenTest, ShowMarksWhoAttackedAndTheFightsAgainstEachDefender) {
    // own0 beat defender0, own1 lost to defender1; own2 has not fought.
    SetResults({{"own0", 0}, {"own1", 1}});
    opponent->IsInProgress = true;
    // Both indices count from zero, so 1 means the second fighter on each side.
    opponent->CurrentAttackerIndex = 1;
    opponent->CurrentFighterIndex = 1;
    UseTeam(team);
    screen->Show();
    // The two lists read the same records from opposite sides: own0's 0 is won here and lost for
    // defender0 below. The third pair has no record, and its marks are cleared to none, not left
    // at 0.5.
    EXPECT_EQ(Marks(screen->get_TeamItems()), (std::vector<std::string>{"won", "lost", "none"}));
    EXPECT_EQ(Marks(screen->get_OpponentItems()), (std::vector<std::string>{"lost", "won", "none"}));
    EXPECT_FALSE(screen->get_OpponentItems().front()->FirstSide);
    // The detail views and the selected items both have to follow the current indices, so each is
    // checked against the second fighter.
    EXPECT_EQ(screen->PlayerView->get_UnitModel(), team[1]);
    EXPECT_EQ(screen->OpponentView->get_UnitModel(), opponent->Fighters[1]);
    EXPECT_EQ(screen->OpponentUnit, opponent->Fighters[1]);
    EXPECT_TRUE(screen->UnitList->Items[1].Selected);
    EXPECT_FALSE(screen->UnitList->Items[0].Selected);
    EXPECT_TRUE(screen->OpponentList->Items[1].Selected);
    // Show has run once on a new screen, so a count of 2 would mean that it refreshes or animates
    // twice.
    EXPECT_EQ(screen->get_BroadcastCount(), 1);
    EXPECT_EQ(screen->get_ShowAnimations(), 1);
    // The text counts from one: index 1 reads as fight 2, out of a team size of 3.
    EXPECT_EQ(screen->FightCountText->text(), "Fight 2 of 3");
}

TEST_F(DojoFightSetupScreenTest, ADefendersMarkIsTheFightAgainstItEvenWhenTheListOrdersItByRarity) {
    // The list shows the rarest defender first: defender1, defender2, defender0.
    opponent->Fighters = {match_fighters::Member(20, 1, "Striker"), match_fighters::Member(21, 3, "Striker"),
                          match_fighters::Member(22, 2, "Striker")};
    // The first fight, against defender0, was won by the attacker; the second, against defender1, lost.
    SetResults({{"own0", 0}, {"own1", 1}});
    opponent->IsInProgress = true;
    opponent->CurrentAttackerIndex = 1;
    opponent->CurrentFighterIndex = 2;
    UseTeam(team);
    screen->Show();
    // Stops the test before the elements below are read from a list that is too short.
    ASSERT_EQ(screen->get_OpponentItems().size(), 3u);
    EXPECT_EQ(screen->get_OpponentItems()[0]->get_UnitModel(), opponent->Fighters[1]);
    // Read in list order: defender1 met fight 1, which the attacker lost, so it won; defender2 has
    // not fought; defender0 met fight 0 and lost. Marking by list position would give lost, won,
    // none instead.
    EXPECT_EQ(Marks(screen->get_OpponentItems()), (std::vector<std::string>{"won", "none", "lost"}));
}

TEST_F(DojoFightSetupScreenTest, ANewAttackCountsTheFirstFightOfTheTeamSize) {
    // The opponent stays as the fixture made it, with no attack in progress and no results.
    UseTeam(team);
    screen->Show();
    EXPECT_EQ(screen->FightCountText->text(), "Fight 1 of 3");
    EXPECT_EQ(Marks(screen->get_TeamItems()), (std::vector<std::string>{"none", "none", "none"}));
}

TEST_F(DojoFightSetupScreenTest, ResultLookupsAnswerMinusOneWithoutAResult) {
    // The stored value is 1, so an answer of 0 could not pass for a result that was found.
    SetResults({{"own0", 1}});
    EXPECT_EQ(screen->ResultForAttacker("own0"), 1);
    EXPECT_EQ(screen->ResultForAttacker("own1"), -1);
    EXPECT_EQ(screen->ResultAt(0), 1);
    // Only one record exists, so index 1 is the first one past the end. Minus one is used for a
    // missing result because 0 already means a win.
    EXPECT_EQ(screen->ResultAt(1), -1);
    EXPECT_EQ(screen->ResultAt(-1), -1);
    // The lookups have to cope with a screen that has no opponent and give the same answer as for
    // a missing record.
    screen->set_Opponent(nullptr);
    EXPECT_EQ(screen->ResultForAttacker("own0"), -1);
    EXPECT_EQ(screen->ResultAt(0), -1);
}

TEST_F(DojoFightSetupScreenTest, TheStoredMatchIsADojoMatchAndStartsOrResumesTheAttack) {
    struct Case {
        const char* name;
        bool inProgress;
        int attacker;
        int fighter;
        int attackerAfter;
    };
    // The new attack begins with attacker index 2 left on the model and must end at 0, while the
    // resumed one keeps its 1. The fighter index is unchanged in both.
    const std::vector<Case> cases = {
        {"new attack", false, 2, 0, 0},
        {"resumed attack", true, 1, 2, 1},
    };
    UseTeam(team);
    for (const Case& c : cases) {
        // Both cases use the same opponent, and the first leaves an attack in progress on it, so
        // all three fields are written again before Show reads them.
        opponent->IsInProgress = c.inProgress;
        opponent->CurrentAttackerIndex = c.attacker;
        opponent->CurrentFighterIndex = c.fighter;
        screen->Show();
        int done = 0;
        std::string error;
        // The count is checked right after the call with no tick between, so the build has to
        // finish within the call. The error text is kept only to explain a failure.
        screen->BuildMatchSetup([&] { ++done; }, [&](const std::string& e) { error = e; });
        ASSERT_EQ(done, 1) << c.name << ": " << error;
        const std::shared_ptr<BattlePlayerControllers> match = host.get_PlayerControllers();
        ASSERT_TRUE(match) << c.name;
        EXPECT_EQ(match->get_MatchType(), 1) << c.name;
        // Compares pointers: the match has to hold this very model, not a copy of it.
        EXPECT_EQ(match->get_DojoOpponent(), opponent) << c.name;
        EXPECT_EQ(match->get_StageData(), "s004") << c.name;
        ASSERT_EQ(match->Entries.size(), 2u) << c.name;
        // Entry 0 is the player's side and entry 1 the opponent's.
        const BattlePlayerEntry& other = *match->Entries[1];
        EXPECT_FLOAT_EQ(other.get_CpuStrength(), 0.5f) << c.name;
        EXPECT_EQ(other.get_CpuActionSetOverride(), 29) << c.name;
        EXPECT_EQ(other.get_CpuManagementGroupOverride(), 15) << c.name;
        EXPECT_EQ(other.get_DisplayName(), "Rival dojo") << c.name;
        EXPECT_EQ(other.get_Unit(), opponent->Fighters[static_cast<std::size_t>(c.fighter)]) << c.name;
        // The entry holds the attacker chosen when the match was built. For the new attack that is
        // team[2], even though the index on the model reads 0 afterwards.
        EXPECT_EQ(match->Entries[0]->get_Unit(), team[static_cast<std::size_t>(c.attacker)]) << c.name;
        EXPECT_TRUE(opponent->IsInProgress) << c.name;
        EXPECT_EQ(opponent->CurrentAttackerIndex, c.attackerAfter) << c.name;
        EXPECT_EQ(opponent->CurrentFighterIndex, c.fighter) << c.name;
    }
}

TEST_F(DojoFightSetupScreenTest, WithoutAnAttackTeamRefreshLeavesThePlayerSide) {
    const auto other = Fighter("other", 40);
    // This unit belongs to neither side, so if it is still there after the refresh, the player's
    // view was not written at all.
    screen->PlayerView->SetUnit(other);
    screen->Refresh();
    EXPECT_EQ(screen->PlayerView->get_UnitModel(), other);
    // The missing team holds back only the player's half; the opponent's half is still filled in.
    EXPECT_EQ(screen->OpponentView->get_UnitModel(), opponent->Fighters[0]);
}

TEST_F(DojoFightSetupScreenTest, TheActiveDeckEventRefreshesUntilTheScreenIsGone) {
    const int listeners = MessageHub::GetListenerCount(CardWidgetNames::kActiveDeckEvent);
    // Nothing calls the screen after this change, so the view can reach the third defender only
    // through the event.
    opponent->CurrentFighterIndex = 2;
    MessageHub::Broadcast<>(CardWidgetNames::kActiveDeckEvent);
    EXPECT_EQ(screen->OpponentView->get_UnitModel(), opponent->Fighters[2]);
    platform::Object::DestroyImmediate(&screen->gameObject());
    EXPECT_EQ(MessageHub::GetListenerCount(CardWidgetNames::kActiveDeckEvent), listeners - 1);
}

}  // namespace
