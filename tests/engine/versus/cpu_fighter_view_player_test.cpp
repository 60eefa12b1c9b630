// The CPU's view of a real fighter reads the fighter's own fields and its opponent link.
#include "versus/cpu_fighter_view_player.h"

#include <gtest/gtest.h>

#include <memory>

#include "cpu_fake_fighter_view.h"
#include "fighter/player_character.h"
#include "versus/cpu_player_input.h"

namespace {

// Builds one held skill for a hand. The category is unsigned here while the view's kind is signed,
// which is what lets 255 stand for kind -1 in a later test.
PlayerCharacter::SkillSlot slot(int32_t id, int32_t cost, uint8_t category, int32_t charge) {
    PlayerCharacter::SkillSlot held;
    held.skill.id = id;
    held.skill.cost = cost;
    held.skill.category = category;
    held.charge = charge;
    return held;
}

TEST(CpuFighterViewPlayer, ReadsTheFighterAndItsOpponent) {
    PlayerCharacter own(0);
    PlayerCharacter opp(1);
    own.opponent = &opp;
    own.setPosition({-1.5f, 0.0f, 0.0f, 1.0f});
    opp.setPosition({2.0f, 0.0f, 0.0f, 1.0f});
    // The view adds the barrier to the health: 150 + 50 = 200, and 200 of 400 gives the ratio 0.5.
    // Without the barrier the ratio would be 0.375.
    own.hp = 150.0f;
    own.barrier = 50.0f;
    own.maxHp = 400.0f;
    own.specialGauge = 100;
    own.specialGaugeMax = 100;
    own.characterId = 12;
    // Each fighter gets a different bit, so a view that read the wrong fighter's status would fail
    // the checks on 20 and 28.
    own.status->setBit(20, true);
    opp.status->setBit(28, true);

    const CpuFighterViewPlayer view(&own);
    EXPECT_TRUE(view.hasStatus());
    EXPECT_TRUE(view.checkStatus(20));
    EXPECT_FALSE(view.checkStatus(28));
    EXPECT_EQ(view.positionX(), -1.5f);
    EXPECT_EQ(view.health(), 200.0f) << "the bonus counts";
    EXPECT_EQ(view.healthRatio(), 0.5f);
    EXPECT_TRUE(view.isGaugeFull());
    EXPECT_EQ(view.characterId(), 12);
    EXPECT_EQ(view.wallDistance(), PlayerCharacter::kDefaultWallDistance);
    ASSERT_NE(view.opponent(), nullptr);
    EXPECT_TRUE(view.opponent()->checkStatus(28));
    // The distance has no sign: from -1.5 to 2.0 is 3.5, although the view's own fighter stands on
    // the left.
    EXPECT_EQ(CpuFighterView::distance(view, *view.opponent()), 3.5f);

    own.opponent = nullptr;
    EXPECT_EQ(view.opponent(), nullptr);
    EXPECT_FALSE(view.opponentOrAbsent().checkStatus(28));
}

TEST(CpuFighterViewPlayer, SlotsAreTheHandWithinTheSlotCount) {
    PlayerCharacter own(0);
    own.skillSlotCount = 3;
    // The fourth entry has enough charge (10 of 10), so only the slot count of 3 keeps it out. The
    // third is ready with more charge than it costs, 60 against 50.
    own.hand = {slot(5, 100, 2, 100), PlayerCharacter::SkillSlot{}, slot(7, 50, 1, 60), slot(9, 10, 0, 10)};
    const CpuFighterViewPlayer view(&own);
    ASSERT_EQ(view.skillSlotCount(), 3);
    EXPECT_TRUE(view.skillSlot(0).isReady());
    EXPECT_EQ(view.skillSlot(0).kind, 2);
    EXPECT_FALSE(view.skillSlot(1).active) << "an empty slot";
    EXPECT_TRUE(view.skillSlot(2).isReady());
    EXPECT_FALSE(view.skillSlot(3).active) << "beyond the slot count";
    EXPECT_EQ(view.firstReadySlotOfKind(1), 2);
    EXPECT_EQ(view.bestReadySlot(), 0) << "kind 2 comes before kind 1";
    // The empty slot 1 lies within the count and is enough to make this false, although slots 0
    // and 2 are ready.
    EXPECT_FALSE(view.allSlotsReady());

    // The count is held between 0 and the size of the hand: 9 becomes 4 and -2 becomes 0.
    own.skillSlotCount = 9;  // more than the hand holds
    EXPECT_EQ(view.skillSlotCount(), 4);
    own.skillSlotCount = -2;
    EXPECT_EQ(view.skillSlotCount(), 0);
}

TEST(CpuFighterViewPlayer, ANoneKindSlotComesFirst) {
    PlayerCharacter own(0);
    own.skillSlotCount = 2;
    // Both slots cost 1 and hold 1, so both are ready and only the kind decides. Category 255
    // reads as -1 and wins over kind 0.
    own.hand = {slot(5, 1, 0, 1), slot(6, 1, 255, 1)};
    const CpuFighterViewPlayer view(&own);
    EXPECT_EQ(view.bestReadySlot(), 1);
    EXPECT_EQ(view.skillSlot(1).kind, -1);
}

TEST(CpuFighterViewPlayer, WithoutAFighterItReadsAbsent) {
    const CpuFighterViewPlayer view(nullptr);
    EXPECT_FALSE(view.hasStatus());
    EXPECT_FALSE(view.checkStatus(20));
    EXPECT_EQ(view.healthRatio(), 0.0f);
    EXPECT_EQ(view.skillSlotCount(), 0);
    EXPECT_EQ(view.opponent(), nullptr);
}

// The CPU input a record builds plays the real fighter.
TEST(CpuFighterViewPlayer, ACpuInputOverARealFighterReadsItsStatus) {
    CpuTables tables;
    tables.commands = {command(1, 0x8)};
    // The record leaves its action set at -1, yet an input created with set 2 uses it: -1 fits any
    // set. With -1 frames the key stays down until the action is dropped.
    tables.actions = {actionRecord(1, 10, 1, -1)};
    tables.management = {managementRecord(1, 7, 100)};
    tables.parameters = {3.0f, 0, 0, 0};
    const auto data = tables.build();

    PlayerCharacter own(1);
    PlayerCharacter opp(0);
    own.opponent = &opp;
    CpuPlayerInput input(CPU_PLAYER_INPUT_CREATE_DESC{7, 2, &own, nullptr},
                         std::make_shared<CpuFighterViewPlayer>(&own), data);
    input.update();
    EXPECT_EQ(input.getKeyLevel(), 0u) << "the fighter is not free";
    // Bit 20 is what marks the fighter as free. The same input presses nothing before it is set
    // and 0x8 at the next update.
    own.status->setBit(20, true);
    input.update();
    EXPECT_EQ(input.getKeyLevel(), 0x8u);
}

}  // namespace
