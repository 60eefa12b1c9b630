// The autoplayer that headless hosts (the battle runner, the headless game) let play a side: what
// it presses from what the engine's player queries show.
#include "game/battle/bridge/battle_auto_player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// What the fake queries answer.
struct Fight {
    // The defaults describe a running fight within reach: the two stand 1.0 apart, both have
    // health, the gauge is empty and the hand holds nothing. A test changes only the values it is
    // about.
    int active = 1;
    float x[2] = {0.0f, 1.0f};
    float hp[2] = {100.0f, 100.0f};
    int gauge = 0;
    int gaugeMax = 100;
    // id, points, cost of each hand slot.
    int32_t cards[3][3] = {};
};
// The queries are plain function pointers and cannot capture a test's locals, so their answers
// live in this one global. SetUp resets it, or one test's fight would leak into the next.
Fight fight;

int IsActive() { return fight.active; }
int Position(int player, float* xyz) {
    xyz[0] = fight.x[player];
    xyz[1] = xyz[2] = 0.0f;
    return 1;
}
float Hp(int player) { return fight.hp[player]; }
int Gauge(int) { return fight.gauge; }
int GaugeMax(int) { return fight.gaugeMax; }
// Hands out the address of the live row, so a card changed between two frames is seen at the next
// decision. Slots from 3 up have no row and answer null.
const void* Skill(int, int slot) { return slot < 3 ? fight.cards[slot] : nullptr; }

BattleAutoPlayerQueries Queries() {
    BattleAutoPlayerQueries queries;
    queries.GameIsBattleActive = &IsActive;
    queries.PlayerGetPosition = &Position;
    queries.PlayerGetHp = &Hp;
    queries.PlayerGetSurgeGauge = &Gauge;
    queries.PlayerGetSurgeGaugeMax = &GaugeMax;
    queries.PlayerGetSkillInfo = &Skill;
    return queries;
}

constexpr uint32_t kForward = 0x8;
// Two bits pressed in the same frame, 0x22 together.
constexpr uint32_t kLauncher = 0x2 | 0x20;
constexpr uint32_t kSpecial = 0x200000;
constexpr uint32_t kSecondCard = 0x20000;

// Runs one decision per frame and reads the word after it. The player carries on where the last
// call stopped, so two calls in a row test one continuous timeline.
std::vector<uint32_t> Words(BattleAutoPlayer& player, int frames) {
    std::vector<uint32_t> words;
    for (int i = 0; i < frames; ++i) {
        player.decide();
        words.push_back(player.word());
    }
    return words;
}

class BattleAutoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { fight = Fight{}; }
};

TEST_F(BattleAutoPlayerTest, NothingIsPressedWhileTheFightDoesNotRun) {
    struct Case {
        const char* name;
        int active;
        float ownHp;
        float otherHp;
    };
    for (const Case& c : {Case{"intro", 0, 100.0f, 100.0f}, Case{"own knock-out", 1, 0.0f, 100.0f},
                          Case{"opponent knocked out", 1, 100.0f, 0.0f}}) {
        SCOPED_TRACE(c.name);
        fight = Fight{};
        fight.active = c.active;
        fight.hp[0] = c.ownHp;
        fight.hp[1] = c.otherHp;
        // With a full gauge a running fight would get the special attack, so thirty zero words
        // show that the stopped fight or the knock-out holds it back.
        fight.gauge = 100;
        BattleAutoPlayer player(0, 7u, 0.0f, Queries());
        EXPECT_EQ(Words(player, 30), std::vector<uint32_t>(30, 0u));
    }
}

TEST_F(BattleAutoPlayerTest, FromAfarItWalksInAndAFullGaugeGivesTheSpecialAttackAtAnyDistance) {
    fight.x[1] = 5.0f;
    BattleAutoPlayer player(0, 7u, 0.0f, Queries());
    EXPECT_EQ(Words(player, 10), std::vector<uint32_t>(10, kForward));
    fight.gauge = 100;
    // The 74 frames are 2 with the special attack pressed and 72 with nothing pressed, although
    // the opponent is still out of reach and the gauge still reads full.
    const std::vector<uint32_t> special = Words(player, 74);
    EXPECT_EQ(special[0], kSpecial);
    EXPECT_EQ(special[1], kSpecial);
    EXPECT_EQ(std::vector<uint32_t>(special.begin() + 2, special.end()), std::vector<uint32_t>(72, 0u));
}

TEST_F(BattleAutoPlayerTest, EachComingIntoReachOpensByTurnsWithTheLauncherAndAReadyCard) {
    fight.cards[1][0] = 12;  // a card in slot 1 with its points
    fight.cards[1][1] = 3;
    fight.cards[1][2] = 3;
    BattleAutoPlayer player(0, 7u, 0.0f, Queries());
    EXPECT_EQ(Words(player, 1)[0], kLauncher);
    // Leaving reach and coming back is what counts as a new opening. The first one used the
    // launcher, so the second must turn to the card in slot 1.
    fight.x[1] = 5.0f;
    Words(player, 60);  // the launcher ends, then it walks
    fight.x[1] = 1.0f;
    EXPECT_EQ(Words(player, 1)[0], kSecondCard);
}

TEST_F(BattleAutoPlayerTest, ASeedRepeatsItsFightAndAnotherSeedPlaysAnother) {
    BattleAutoPlayer first(0, 11u, 0.0f, Queries());
    BattleAutoPlayer again(0, 11u, 0.0f, Queries());
    BattleAutoPlayer other(0, 12u, 0.0f, Queries());
    // The fight never changes during these 600 frames, so the seed is the only thing that can make
    // two players differ.
    const std::vector<uint32_t> words = Words(first, 600);
    EXPECT_EQ(Words(again, 600), words);
    EXPECT_NE(Words(other, 600), words);
}

}  // namespace
