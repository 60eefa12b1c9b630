// The motion value condition over a recording engine: strict comparisons in both modes, the default
// settings, another mode, and no match.
#include "game/screens/tutorial/motion_value_condition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "fake_battle_core.h"
#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// Checks the condition against a fake engine whose motion value is a field the tests set, so a
// check reads the number chosen just before it. StartMatch registers a game manager with one
// player entry, with or without a proxy, and the condition reaches the player through it. A test
// that has not called StartMatch therefore has no match. The service locator is cleared before and
// after each test, so no manager leaks into the next.
class MotionValueConditionTest : public platform::testing::RuntimeTest {
protected:
    MotionValueConditionTest() {
        ServiceLocator::Clear();
        // The lambda captures this and reads value at call time, so a test can change the number
        // after the condition is enabled.
        fake.on(&BattleCorePlayerGetMotionValue, [this](int) { return value; });
    }
    ~MotionValueConditionTest() override { ServiceLocator::Clear(); }

    void StartMatch(bool withProxy) {
        auto controllers = std::make_shared<BattlePlayerControllers>();
        auto entry = std::make_shared<BattlePlayerEntry>();
        if (withProxy) entry->SetProxy(std::make_shared<BattlePlayerProxy>(0));
        controllers->Entries.push_back(entry);
        manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        ServiceLocator::Register(manager.get());
        manager->set_PlayerControllers(controllers);
    }

    FakeBattleCore fake;
    float value = 0.0f;
    platform::Ref<GameManager> manager;
};

TEST_F(MotionValueConditionTest, BothModesCompareStrictlyAndOtherModesNeverHold) {
    StartMatch(true);
    struct Case {
        int mode;
        float value;
        bool holds;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The threshold is 2: 0.5 holds in mode 0, 2.5 in mode 1, and 2.0 in neither. NaN fails both,
    // which a negated opposite comparison would get wrong. In mode 2, 0.0 would pass as mode 0 and
    // 9.0 as mode 1, so falling back to either shows up.
    const std::vector<Case> cases = {{0, 0.5f, true},  {0, 2.0f, false}, {0, 2.0f, false}, {0, nan, false},
                                     {1, 2.5f, true},  {1, 2.0f, false}, {1, 1.0f, false}, {1, nan, false},
                                     {2, 0.0f, false}, {2, 9.0f, false}, {-1, 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " value " << c.value);
        MotionValueCondition condition;
        condition.Mode = c.mode;
        condition.Threshold = 2.0f;
        condition.Enable();
        value = c.value;
        EXPECT_EQ(condition.Check(), c.holds);
    }
}

TEST_F(MotionValueConditionTest, TheDefaultsHoldBelowOne) {
    StartMatch(true);
    MotionValueCondition condition;
    condition.Enable();
    value = 0.99f;
    EXPECT_TRUE(condition.Check());
    value = 1.0f;
    EXPECT_FALSE(condition.Check());
}

TEST_F(MotionValueConditionTest, WithoutAMatchOrAProxyItIsFalse) {
    MotionValueCondition condition;
    condition.Enable();
    EXPECT_EQ(MotionValueCondition::GetPlayerControllers(), nullptr);
    EXPECT_FALSE(condition.Check());
    StartMatch(false);
    EXPECT_NE(MotionValueCondition::GetPlayerControllers(), nullptr);
    EXPECT_FALSE(condition.Check());
    // Without a proxy the engine must not be asked at all, since a value of 0 would pass the
    // default comparison.
    EXPECT_EQ(fake.count("PlayerGetMotionValue"), 0);
}

}  // namespace
