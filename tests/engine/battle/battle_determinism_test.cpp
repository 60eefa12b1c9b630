// The same records, key scripts and messages give the same event stream, byte for byte: two whole
// battles on two fresh engines, compared event by event with their values and payloads.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/sys/random_generator.h"
#include "battle_core_messages.h"
#include "base/sys/random_instances.h"
#include "battle_flow_fixture.h"
#include "tools/datatool/record_source.h"
#include "versus/cpu_random_seed.h"

namespace {

using battle_flow::BattleFlowTest;

class BattleDeterminismTest : public BattleFlowTest {
protected:
    // Time-up in the first round; the local player's keys skip the intro and press on during the
    // fight.
    // With a trace, both fighters' positions after every frame of the battle are appended to it.
    std::vector<TestHost::Event> runBattle(std::vector<float>* trace = nullptr) {
        setUpBattle(3);
        send(BATTLE_MESSAGE_START, nullptr, 0);
        EXPECT_TRUE(runUntil([this] { return hasEvent("gamesys_load_character_start"); }, 10));
        send(BATTLE_MESSAGE_NOTIFY_SCENE_READY, nullptr, 0);
        EXPECT_TRUE(runUntil([this] { return controller() != nullptr; }, battle_flow::kLoadBudget, true));
        std::vector<uint32_t> keys(static_cast<size_t>(host_->frameCount()), 0);
        for (uint32_t word : {0x10u, 0u, 0x20u, 0x21u, 0u, 0x1u}) {
            for (int repeat = 0; repeat < 40; ++repeat) keys.push_back(word);
        }
        host_->setKeyScript(0, keys);
        EXPECT_TRUE(runUntil(
            [trace] {
                for (int player = 0; trace && player < 2; ++player) {
                    float xyz[3] = {};
                    BattleCorePlayerGetPosition(player, xyz);
                    trace->insert(trace->end(), xyz, xyz + 3);
                }
                return BattleCoreEngineIsTaskReady() != 0;
            },
            2000));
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

std::vector<uint8_t> fightScript() {
    return datatool::buildRecordFileFromSource(std::filesystem::path(__FILE__).parent_path() /
                                               "../../../data/motion/fighter_002.json");
}

bool sameStream(const std::vector<TestHost::Event>& a, const std::vector<TestHost::Event>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].value != b[i].value || a[i].payload != b[i].payload ||
            a[i].a != b[i].a || a[i].b != b[i].b)
            return false;
    }
    return true;
}

// Fighters under the sample fight script, side 1 on random input: the seeds decide how they move.
// The same seed on two fresh engines gives the same events and the same positions frame by frame;
// another seed, another battle.
TEST_F(BattleDeterminismTest, ScriptedFightersWithTheSameSeedPlayTheSameBattle) {
    struct Run {
        std::vector<TestHost::Event> events;
        std::vector<float> positions;
    };
    const auto battleWithSeed = [this](uint32_t seed) {
        host_.reset();
        BattleCoreEngineDestroy();
        motionHead_ = fightScript();
        BattleCoreEngineSetRandomSeed(1, seed);
        createHost();
        Run run;
        run.events = runBattle(&run.positions);
        BattleCoreEngineSetRandomSeed(0, 0);
        return run;
    };
    const Run first = battleWithSeed(20240601u);
    const Run second = battleWithSeed(20240601u);
    const Run other = battleWithSeed(7u);
    ASSERT_FALSE(first.events.empty());
    ASSERT_FALSE(first.positions.empty());
    EXPECT_TRUE(sameStream(first.events, second.events));
    EXPECT_EQ(first.positions, second.positions);
    EXPECT_NE(first.positions, other.positions) << "the seed makes no difference: the test shows nothing";
}

// What a fresh engine took from its seed source: its own generator's state and the next seed a CPU
// player would draw.
struct DrawnSeeds {
    std::array<int32_t, 4> engine{};
    int32_t cpu = 0;

    bool operator==(const DrawnSeeds&) const = default;
};

DrawnSeeds seedsOfAFreshEngine() {
    BattleCoreEngineCreate();
    DrawnSeeds seeds;
    for (int i = 0; i < 4; ++i) seeds.engine[static_cast<size_t>(i)] = engineRandom.stateWord(i);
    seeds.cpu = CpuRandomSeed::draw();
    BattleCoreEngineDestroy();
    return seeds;
}

class EngineSeeds : public testing::Test {
protected:
    void TearDown() override { BattleCoreEngineSetRandomSeed(0, 0); }
};

TEST_F(EngineSeeds, AFixedSeedFixesEverySeedTheEngineTakes) {
    BattleCoreEngineSetRandomSeed(1, 99);
    const DrawnSeeds first = seedsOfAFreshEngine();
    BattleCoreEngineSetRandomSeed(1, 99);
    const DrawnSeeds again = seedsOfAFreshEngine();
    BattleCoreEngineSetRandomSeed(1, 100);
    const DrawnSeeds other = seedsOfAFreshEngine();

    EXPECT_EQ(first, again);
    EXPECT_NE(first.engine, other.engine);
    EXPECT_NE(first.cpu, other.cpu);
    // One sequence: the CPU's seed is not the engine's.
    EXPECT_NE(first.cpu, RandomGenerator(99).stateWord(0));
}

TEST_F(EngineSeeds, WithoutAFixedSeedEveryEngineSeedsFromTheSystem) {
    BattleCoreEngineSetRandomSeed(1, 99);
    const DrawnSeeds fixed = seedsOfAFreshEngine();
    BattleCoreEngineSetRandomSeed(0, 0);
    const DrawnSeeds first = seedsOfAFreshEngine();
    const DrawnSeeds second = seedsOfAFreshEngine();
    // 32 random bits each time: equal by chance once in four billion runs.
    EXPECT_NE(first.engine, second.engine);
    EXPECT_NE(first.engine, fixed.engine);
}

}  // namespace
