// The HUD view and controller: parts, card use, gauge, auto play and give-up.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "fake_battle_core.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "game/battle/game_manager.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "game/battle/hud/battle_hud_names.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/battle_result.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "platform/core/type_registry.h"
#include "tests/game/battle/hud/hud_test_rig.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
namespace names = BattleHudNames;

// Combines a fake battle core that records what is sent to it with a controller on a rig-built
// HUD. Tests compare the recorded messages with the state left in the widgets and the match.
class HudViewTest : public platform::testing::RuntimeTest {
protected:
    // Types are registered before the first AddComponent, and the service locator is emptied so
    // that a test starts without a GameManager unless it calls Match.
    HudViewTest() {
        RegisterBattleTypes(platform::TypeRegistry::instance());
        ServiceLocator::Clear();
        // Each message is stored as its id and one number. For id 12 the number is the data
        // pointer itself read as an integer, so a null pointer records 0. For other ids it is the
        // first four bytes of the data, or -1 when there are none or fewer than four.
        engine.on(&BattleCoreEngineSendEvent, [this](int id, const void* data, int size) {
            int32_t flag = -1;
            if (data && size >= 4) std::memcpy(&flag, data, 4);
            messages.emplace_back(id, id == 12 ? static_cast<int32_t>(reinterpret_cast<std::uintptr_t>(data)) : flag);
        });
        // The handler reads the member at call time, so a test can end or resume the battle just
        // by assigning battleActive.
        engine.on(&BattleCoreGameIsBattleActive, [this] { return battleActive; });
        hud = GameObject::Create("Hud")->AddComponent<BattleHudController>();
        for (auto& part : hud->Parts) part = GameObject::Create("Part");
        hud_rig::Fill(*hud);
    }
    // The base class tears the runtime down first, while the registered services can still be
    // found; the locator is emptied after that.
    void TearDown() override {
        RuntimeTest::TearDown();
        ServiceLocator::Clear();
    }
    // Builds a match of two entries, each with its own unit at 500 of 500 HP, and publishes it
    // through a newly registered GameManager. The match is returned shared, so a test can change
    // it afterwards and the manager sees the change.
    std::shared_ptr<BattlePlayerControllers> Match(int mode) {
        auto match = std::make_shared<BattlePlayerControllers>();
        match->set_MatchMode(mode);
        for (int i = 0; i < 2; ++i) {
            auto entry = std::make_shared<BattlePlayerEntry>();
            auto unit = std::make_shared<OwnedUnitModel>();
            unit->set_MaxHp(500);
            unit->set_Hp(500);
            entry->set_Unit(unit);
            match->Entries.push_back(entry);
        }
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        ServiceLocator::Register(manager.get());
        manager->set_PlayerControllers(match);
        return match;
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& message : messages) ids.push_back(message.first);
        return ids;
    }

    FakeBattleCore engine;
    int battleActive = 1;
    std::vector<std::pair<int, int32_t>> messages;
    Ref<BattleHudController> hud;
    Ref<GameManager> manager;
};

// Index 99 must reset the skill button and leave the hand alone, while index 1 must mark the slot
// used and leave the reset count at 1. The last call gives the view an index that is not the
// special one, and the count must still be 1.
TEST_F(HudViewTest, SpecialCardUseGoesToTheButtonOtherCardsToTheHand) {
    hud->CardList->Init(2, 3, 0);
    hud->CardList->SetCard(1, 5, 0, 0, 0, false, 0.0f);
    const Ref<BattleCardSlotView> slot = hud->CardList->GetSlot(1);
    hud->PlayCardUsed(99);
    EXPECT_FALSE(slot->get_Used());
    EXPECT_EQ(hud->View->SkillButton->Animator->TriggerCount(names::kButtonReset), 1);
    hud->PlayCardUsed(1);
    EXPECT_TRUE(slot->get_Used());
    EXPECT_EQ(hud->View->SkillButton->Animator->TriggerCount(names::kButtonReset), 1);
    hud->View->PlaySpecialCardUsed(3);
    EXPECT_EQ(hud->View->SkillButton->Animator->TriggerCount(names::kButtonReset), 1);
}

// Unlike the part switches, a repeated full gauge is not filtered out: two calls give two
// triggers, and the fill stays at 1.
TEST_F(HudViewTest, GaugeFullTwiceFiresTheChargedTriggerTwice) {
    hud->View->SetGaugeFull(true);
    hud->View->SetGaugeFull(true);
    EXPECT_EQ(hud->View->SkillButton->Animator->TriggerCount(names::kButtonCharged), 2);
    EXPECT_EQ(hud->View->SkillButton->GetFill(), 1.0f);
}

TEST_F(HudViewTest, PartsSwitchOnlyOnChangeAndBadIndicesAreIgnored) {
    // An active part is left alone, so an animation on it does not restart.
    const Ref<platform::Animator> banner = hud->Parts[7]->AddComponent<platform::Animator>();
    hud->Parts[7]->SetActive(true);
    banner->Play("Banner", 0, 0.5f);
    // Part 7 is already on, so this call must change nothing: the banner was started at 0.5 and
    // still has to read 0.5.
    hud->SetPartActive(7, true);
    EXPECT_TRUE(hud->IsPartActive(7));
    EXPECT_FLOAT_EQ(banner->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    hud->SetPartActive(22, true);
    hud->SetPartActive(-1, true);
    // Entering with false leaves the parts as they were; entering with true switches part 7 off.
    hud->OnEnter(false);
    EXPECT_TRUE(hud->IsPartActive(7));
    hud->OnEnter(true);
    EXPECT_FALSE(hud->IsPartActive(7));
    hud->OnExit(true);
}

// Three situations run in order: no active battle, a scene in engine mode 2, and a mode 0 match.
// The first two must send nothing, even though battleActive is 1 again in the second.
TEST_F(HudViewTest, EnableAutoPlayRefusesWithoutABattleOrInVersusMode) {
    battleActive = 0;
    hud->View->EnableAutoPlay();
    EXPECT_TRUE(messages.empty());
    battleActive = 1;
    const Ref<BattleSceneController> scene = GameObject::Create("Scene")->AddComponent<BattleSceneController>();
    scene->RequestEngineMode(2);
    hud->View->EnableAutoPlay();
    EXPECT_TRUE(messages.empty());
    // The mode 2 scene has to be gone before the next call, or its refusal would still apply.
    // Immediate destruction does this without a tick.
    platform::Object::DestroyImmediate(&scene->gameObject());
    messages.clear();
    const auto match = Match(0);
    hud->View->EnableAutoPlay();
    // Exactly one message is expected, and both the match flag and the overlay must follow it.
    // Disabling then has to clear the two together.
    EXPECT_EQ(Ids(), std::vector<int>{12});
    EXPECT_TRUE(match->get_AutoPlay());
    EXPECT_TRUE(hud->View->AutoPlayOverlay->activeSelf());
    hud->View->DisableAutoPlay();
    EXPECT_FALSE(match->get_AutoPlay());
    EXPECT_FALSE(hud->View->AutoPlayOverlay->activeSelf());
}

TEST_F(HudViewTest, AutoPlayRequestIsIgnoredInVersusMatches) {
    Match(2);
    // The controller is entered before the broadcast so that it is in use when the request
    // arrives. The empty list also shows that entering sent nothing to the engine.
    hud->OnEnter(true);
    MessageHub::Broadcast<>(names::kAutoPlayRequestEvent);
    EXPECT_TRUE(messages.empty());
    hud->OnExit(true);
}

// The parameter is the local player's index, so the same checks run with the local player in
// either seat.
class GiveUpTest : public HudViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(GiveUpTest, TheLocalPlayerLosesWhicheverIndexItHas) {
    const int local = GetParam();
    const auto match = Match(0);
    // Auto play and the running flag are set beforehand, so finding both false afterwards proves
    // that giving up cleared them.
    match->set_AutoPlay(true);
    match->set_IsRunning(true);
    const Ref<BattleSceneController> scene = GameObject::Create("Scene")->AddComponent<BattleSceneController>();
    scene->set_LocalPlayerIndex(local);
    hud->View->GiveUp();
    // The size check guards the index arithmetic below. Reading from the end allows earlier
    // messages, but fixes the last two: 12 with value 0, then 13.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2].first, 12);
    EXPECT_EQ(messages[messages.size() - 2].second, 0);
    EXPECT_EQ(messages.back().first, 13);
    EXPECT_FALSE(match->get_IsRunning());
    EXPECT_FALSE(match->get_AutoPlay());
    ASSERT_TRUE(manager->get_PendingResult());
    // With local index 0 the winner is 1, and with local index 1 it is 0. Only the loser's unit
    // drops to 0 HP; the other keeps its 500.
    EXPECT_EQ(manager->get_PendingResult()->get_Winner(), 1 - local);
    EXPECT_EQ(match->Entries[static_cast<std::size_t>(local)]->get_Unit()->get_Hp(), 0);
    EXPECT_EQ(match->Entries[static_cast<std::size_t>(1 - local)]->get_Unit()->get_Hp(), 500);
}

INSTANTIATE_TEST_SUITE_P(LocalIndex, GiveUpTest, ::testing::Values(0, 1));

}  // namespace
