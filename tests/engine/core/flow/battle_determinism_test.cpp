// The same records, key scripts and messages give the same event stream, byte for byte: two whole
// battles on two fresh engines, compared event by event with their values and payloads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_flow_fixture.h"

namespace {

using battle_flow::BattleFlowTest;

class BattleDeterminismTest : public BattleFlowTest {
protected:
    // Time-up in the first round; the local player's keys skip the intro and press on during the
    // fight.
    std::vector<TestHost::Event> runBattle() {
        setUpBattle(3);
        send(battle_flow::kMessageStart, nullptr, 0);
        EXPECT_TRUE(runUntil([this] { return hasEvent("gamesys_load_character_start"); }, 10));
        send(battle_flow::kMessageSceneReady, nullptr, 0);
        EXPECT_TRUE(runUntil([this] { return controller() != nullptr; }, battle_flow::kLoadBudget, true));
        std::vector<uint32_t> keys(static_cast<size_t>(host_->frameCount()), 0);
        for (uint32_t word : {0x10u, 0u, 0x20u, 0x21u, 0u, 0x1u}) {
            for (int repeat = 0; repeat < 40; ++repeat) keys.push_back(word);
        }
        host_->setKeyScript(0, keys);
        EXPECT_TRUE(runUntil([] { return BattleCoreEngineIsTaskReady() != 0; }, 2000));
        return host_->events();
    }
};

TEST_F(BattleDeterminismTest, TwoRunsGiveTheSameEventStream) {
    const std::vector<TestHost::Event> first = runBattle();
    host_.reset();
    BattleCoreEngineDestroy();
    createHost();
    const std::vector<TestHost::Event> second = runBattle();

    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i].name, second[i].name);
        EXPECT_EQ(first[i].value, second[i].value);
        EXPECT_EQ(first[i].payload, second[i].payload);
        EXPECT_EQ(first[i].a, second[i].a);
        EXPECT_EQ(first[i].b, second[i].b);
    }
    EXPECT_TRUE(hasEvent("gamesys_timeup"));
}

}  // namespace
