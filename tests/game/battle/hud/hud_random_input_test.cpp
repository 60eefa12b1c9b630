// Engine values are not trusted: random values (negative, NaN, huge, out-of-range sides, slots and
// indices) go through every view and card-list operation for 10,000 frames; run under ASan and UBSan
// nothing may read out of bounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "battle_core_messages.h"
#include "game/battle/battle_types.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "platform/core/type_registry.h"
#include "tests/game/battle/hud/hud_test_rig.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// Feeds one long random stream of edge values into a fully wired HUD, with the view and both hands
// sharing one generator. The hands are reopened from time to time with a new capacity while cards
// keep being set, charged and removed at indices that often miss it. The run itself is the main
// check, with one assertion at the end on the gauge's range.
class HudRandomInputTest : public platform::testing::RuntimeTest {};

TEST_F(HudRandomInputTest, TenThousandFramesOfRandomValuesStayInBounds) {
    RegisterBattleTypes(platform::TypeRegistry::instance());
    // Animator logging is a static switch, turned off for the long run and back on after the loop.
    platform::Animator::SetLogging(false);
    const auto hud = platform::GameObject::Create("Hud")->AddComponent<BattleHudController>();
    // Each part gets a real object, so that valid random part numbers have something to switch.
    for (auto& part : hud->Parts) part = platform::GameObject::Create("Part");
    hud_rig::Fill(*hud);
    // The fixed seed makes the same build draw the same sequence each run, so a failure can be
    // repeated.
    std::mt19937 random(20261227);
    const auto anyInt = [&] {
        static constexpr int32_t kInts[] = {-1, 0, 1, 2, 3, 4, 5, 8, 9, 10, 21, 22, 99, 100, -100000,
                                            std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
        // About half the draws come from the edge list and the rest are raw 32-bit values; purely
        // raw draws would almost never hit a valid side or slot.
        return random() % 2 ? kInts[random() % std::size(kInts)] : static_cast<int32_t>(random());
    };
    const auto anyFloat = [&] {
        static constexpr float kFloats[] = {-1.0f, 0.0f, 0.3f, 1.0f, 1.2f, 1e30f, -1e30f,
                                            std::numeric_limits<float>::quiet_NaN(),
                                            std::numeric_limits<float>::infinity()};
        return kFloats[random() % std::size(kFloats)];
    };
    BattleHudView& view = *hud->View;
    for (int frame = 0; frame < 10000; ++frame) {
        const int side = anyInt();
        view.SetHpRatio(side, anyFloat());
        view.SetComboDamage(side, anyInt());
        view.SetComboHits(side, anyInt());
        view.SetWinMarks(side, anyInt());
        view.SetSkillReady(side, random() % 2 == 0);
        // The record lives on the stack for this one frame, and about one call in four passes null
        // instead of it.
        const BattleBuffInfo buff{anyInt(), anyInt(), anyInt(), anyInt()};
        view.SetBuff(side, anyInt(), random() % 4 == 0 ? nullptr : &buff);
        view.SetTime(anyFloat());
        view.SetGaugeFull(random() % 2 == 0);
        view.PlaySpecialCardUsed(anyInt());
        view.ShowDamageNumber(anyInt(), {anyFloat(), anyFloat(), anyFloat()});
        hud->SetPartActive(anyInt(), random() % 2 == 0);
        // Reopened 20 times in the run, starting at frame 0 so the hands are open before their
        // first card. The capacity is 0 to 11, which includes an empty hand.
        if (frame % 500 == 0) {
            hud->CardList->Init(anyInt() % 20, static_cast<int32_t>(random() % 12), 1);
            hud->OpponentCardList->Init(anyInt(), static_cast<int32_t>(random() % 12));
        }
        // The remainder keeps the sign, so the index runs from -11 to 11: often valid, sometimes
        // negative, sometimes past the capacity.
        hud->CardList->SetCard(anyInt() % 12, anyInt(), anyInt(), anyInt(), anyInt(), random() % 2 == 0, anyFloat());
        hud->CardList->RemoveCard(anyInt() % 12);
        hud->OpponentCardList->UpdateCardCharge(anyInt() % 12, anyFloat());
        hud->OpponentCardList->RemoveCard(anyInt() % 12);
        hud->PlayCardUsed(anyInt() % 100);
        // Twelve indices cover the largest capacity of 11 and one beyond it; GetSlot gives null
        // where no card is shown.
        for (int k = 0; k < 12; ++k)
            if (const auto slot = hud->CardList->GetSlot(k)) slot->Tick();
        // A full runtime frame runs every 100th pass, 100 in all, so deferred work mixes with the
        // direct calls.
        if (frame % 100 == 0) tick();
    }
    platform::Animator::SetLogging(true);
    // Comparisons with NaN are false, so this rejects a NaN target as well as one outside 0..1.
    EXPECT_TRUE(view.Sides[0]->Gauge->GetTarget() >= 0.0f && view.Sides[0]->Gauge->GetTarget() <= 1.0f);
}

}  // namespace
