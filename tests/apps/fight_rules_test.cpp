// The sample fighters fight through the C entry points, as a host sees it: one side walks in and
// strikes, the damage events and the hit points show what each hit did, and a knock-out ends the
// round for the right side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/battle_runner_host.h"

namespace {

using BattleRunner::BattleSetup;
using BattleRunner::DataFolder;
using BattleRunner::EventRecord;
using BattleRunner::Host;
using BattleRunner::KeyScript;

constexpr int64_t kSetUpStepLimit = 20000;
constexpr uint32_t kSeed = 7;
constexpr int kNoAttributes[2] = {0, 0};

// The first three words of a damage event's payload.
struct Damage {
    int32_t damage = 0;
    int32_t attributeBonus = 0;
    int32_t guarded = 0;
};

struct Fight {
    std::vector<Damage> damage;
    std::vector<std::string> names;
    float hp[2] = {0.0f, 0.0f};
    int koValue = -1;
    int32_t usedSlot = -1;
    // Damage voices: event name and the side that voiced it.
    std::vector<std::pair<std::string, int>> damageVoices;
};

KeyScript keys(const std::string& text) {
    std::string error;
    std::optional<KeyScript> script = KeyScript::parse(text, error);
    EXPECT_TRUE(script.has_value()) << error;
    return script.value_or(KeyScript{});
}

// A battle without its intro, played up to chosen battle frames.
class FightRun {
public:
    FightRun(const std::string& firstKeys, const std::string& secondKeys, float secondHp,
             const int (&attributes)[2] = kNoAttributes, uint32_t seed = kSeed)
        : data_(BATTLE_DATA_DIR), host_(data_, seed), first_(keys(firstKeys)), second_(keys(secondKeys)) {
        if (!host_.initialise(kSetUpStepLimit)) {
            ADD_FAILURE() << "the common data did not load";
            return;
        }
        BattleSetup setup;
        setup.mode = BattleRunner::kModeBattleWithoutIntro;
        setup.hp[1] = secondHp;
        setup.attribute[0] = attributes[0];
        setup.attribute[1] = attributes[1];
        // The rules these cases check are those of plain records.
        setup.rules[0] = BattleRunner::plainRules();
        setup.rules[1] = BattleRunner::plainRules();
        host_.startBattle(setup, &first_, &second_);
    }

    // Plays on to the battle frame; the events and hit points are read there.
    Fight& runTo(int64_t lastFrame) {
        for (int64_t step = 0; step < kSetUpStepLimit && host_.frame() < lastFrame && !host_.finished(); ++step)
            host_.advance(true);
        for (const EventRecord& event : host_.takeEvents()) {
            result_.names.push_back(event.name);
            if (event.name == "evt_damage" && event.payload.size() >= sizeof(Damage)) {
                Damage damage;
                std::memcpy(&damage, event.payload.data(), sizeof damage);
                result_.damage.push_back(damage);
            }
            if (event.name == "gamesys_ko") result_.koValue = event.value;
            if (event.name.rfind("evt_sound_voice_damage", 0) == 0)
                result_.damageVoices.emplace_back(event.name, event.value);
            if (event.name == "gamesys_use_card" && event.payload.size() >= sizeof(int32_t))
                std::memcpy(&result_.usedSlot, event.payload.data(), sizeof(int32_t));
        }
        result_.hp[0] = BattleCorePlayerGetHp(0);
        result_.hp[1] = BattleCorePlayerGetHp(1);
        return result_;
    }

private:
    DataFolder data_;
    Host host_;
    KeyScript first_;
    KeyScript second_;
    Fight result_;
};

Fight fight(const std::string& firstKeys, const std::string& secondKeys, float secondHp, int64_t lastFrame) {
    FightRun run(firstKeys, secondKeys, secondHp);
    return run.runTo(lastFrame);
}

// The first player walks into the second (the push bodies stop it in reach) and strikes once the
// fight has started.
constexpr const char* kWalkIn = "0-160: 6\n";
constexpr int64_t kAfterTheHit = 230;

struct HitCase {
    const char* name;
    std::string firstKeys;
    std::string secondKeys;
    float secondHp;
    int32_t damage;
    bool guarded;
    float hpLeft;
    bool knockOut;
};

class FightRules : public testing::TestWithParam<HitCase> {};

TEST_P(FightRules, OneHitDealsItsDamage) {
    const HitCase& c = GetParam();
    const Fight result = fight(c.firstKeys, c.secondKeys, c.secondHp, kAfterTheHit);
    ASSERT_EQ(result.damage.size(), 1u);
    EXPECT_EQ(result.damage[0].damage, c.damage);
    EXPECT_EQ(result.damage[0].guarded, c.guarded ? 1 : 0);
    EXPECT_EQ(result.damage[0].attributeBonus, 0);
    EXPECT_FLOAT_EQ(result.hp[1], c.hpLeft);
    EXPECT_FLOAT_EQ(result.hp[0], 450.0f);
    // The knock-out names the side that took the round.
    EXPECT_EQ(result.koValue, c.knockOut ? 0 : -1);
    // One reaction, one chance of a pained voice from the side that took it; none once knocked out.
    EXPECT_LE(result.damageVoices.size(), c.knockOut ? 0u : 1u);
    for (const auto& [name, side] : result.damageVoices) {
        EXPECT_EQ(name, c.damage < 30 ? "evt_sound_voice_damage1" : "evt_sound_voice_damage2");
        EXPECT_EQ(side, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SampleFighter, FightRules,
    testing::Values(HitCase{"Jab", std::string(kWalkIn) + "170: LT\n", "", 450.0f, 40, false, 410.0f, false},
                    HitCase{"Kick", std::string(kWalkIn) + "170: RT\n", "", 450.0f, 70, false, 380.0f, false},
                    HitCase{"GuardedJab", std::string(kWalkIn) + "170: LT\n", "0-400: G\n", 450.0f, 4, true,
                            446.0f, false},
                    // A knock-out hit takes all it deals, past zero.
                    HitCase{"JabKnocksOut", std::string(kWalkIn) + "170: LT\n", "", 30.0f, 40, false, -10.0f,
                            true},
                    // A guarded hit never knocks out: it leaves one point.
                    HitCase{"GuardLeavesOnePoint", std::string(kWalkIn) + "170: LT\n", "0-400: G\n", 3.0f, 2,
                            true, 1.0f, false}),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

// Each reaction draws once from the engine's random source for a pained voice: over a few seeds
// every hit voices now and then, and never more than once.
TEST(FightRulesVoices, AHitVoicesItsDamageAtMostOnceAndSomeSeedsVoiceIt) {
    struct Case {
        const char* name;
        std::string secondKeys;
        const char* voice;
    };
    const Case cases[] = {
        {"jab", "", "evt_sound_voice_damage2"},
        {"guarded jab", "0-400: G\n", "evt_sound_voice_damage1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int voiced = 0;
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            FightRun run(std::string(kWalkIn) + "170: LT\n", c.secondKeys, 450.0f, kNoAttributes, seed);
            const Fight& result = run.runTo(kAfterTheHit);
            ASSERT_EQ(result.damage.size(), 1u);
            ASSERT_LE(result.damageVoices.size(), 1u) << "seed " << seed;
            for (const auto& [name, side] : result.damageVoices) {
                EXPECT_EQ(name, c.voice);
                EXPECT_EQ(side, 1);
                ++voiced;
            }
        }
        EXPECT_GT(voiced, 0);
        EXPECT_LT(voiced, 8);
    }
}

// Out of reach nothing lands.
TEST(FightRulesReach, AStrikeFromTheStartPositionMisses) {
    const Fight result = fight("130: LT\n", "", 450.0f, kAfterTheHit);
    EXPECT_TRUE(result.damage.empty());
    EXPECT_FLOAT_EQ(result.hp[1], 450.0f);
}

// The attacker's element shows on its clean hits; one that beats the defender's is marked as a
// bonus (the sample records add nothing to it).
TEST(FightRulesAttributes, AnElementThatBeatsTheDefendersIsABonus) {
    struct Case {
        int attacker;
        int defender;
        const char* event;
        int bonus;
    };
    const Case cases[] = {
        {1, 3, "evt_hit_earth", 1},
        {1, 2, "evt_hit_earth", 0},
        {4, 1, "evt_hit_fire", 1},
        {0, 3, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attacker * 10 + c.defender);
        const int attributes[2] = {c.attacker, c.defender};
        FightRun run(std::string(kWalkIn) + "170: LT\n", "", 450.0f, attributes);
        const Fight& result = run.runTo(kAfterTheHit);
        ASSERT_EQ(result.damage.size(), 1u);
        EXPECT_EQ(result.damage[0].attributeBonus, c.bonus);
        EXPECT_EQ(result.damage[0].damage, 40);
        int elementEvents = 0;
        for (const std::string& name : result.names) {
            if (name.rfind("evt_hit_", 0) == 0 && name != "evt_hit") ++elementEvents;
        }
        EXPECT_EQ(elementEvents, c.event ? 1 : 0);
        if (c.event) {
            EXPECT_NE(std::find(result.names.begin(), result.names.end(), c.event), result.names.end());
        }
    }
}

// The hand as the host reads it: skill id, points gathered (capped at the cost) and cost.
struct SlotView {
    int32_t id = 0;
    int32_t points = 0;
    int32_t cost = 0;
};

std::optional<SlotView> slot(int side, int index) {
    const void* record = BattleCorePlayerGetSkillInfo(side, index);
    if (!record) return std::nullopt;
    int32_t fields[3];
    std::memcpy(fields, record, sizeof fields);
    return SlotView{fields[0], fields[1], fields[2]};
}

// Every round deals a hand whose first card is ready; the script plays it with the first slot's
// key, the host hears which slot went, and the slot takes the next card of the deck.
TEST(FightRulesCards, TheFirstCardIsReadyAndPlayingItRefillsItsSlot) {
    FightRun run(std::string(kWalkIn) + "170: S1\n", "", 450.0f);
    run.runTo(165);
    const std::optional<SlotView> before = slot(0, 0);
    ASSERT_TRUE(before.has_value());
    EXPECT_NE(before->id, 0);
    EXPECT_EQ(before->points, before->cost);

    const Fight& result = run.runTo(kAfterTheHit);
    EXPECT_EQ(result.usedSlot, 0);
    ASSERT_EQ(result.damage.size(), 1u);
    EXPECT_LT(result.hp[1], 450.0f);
    const std::optional<SlotView> after = slot(0, 0);
    ASSERT_TRUE(after.has_value());
    EXPECT_NE(after->id, before->id);
    EXPECT_LT(after->points, after->cost);
}

// A card whose points are not there yet does not answer its key.
TEST(FightRulesCards, ACardThatIsNotReadyDoesNothing) {
    const Fight result = fight(std::string(kWalkIn) + "170: S2\n", "", 450.0f, kAfterTheHit);
    EXPECT_EQ(result.usedSlot, -1);
    EXPECT_TRUE(result.damage.empty());
}

}  // namespace
