// Dealing a player record's deck: per fighter and per round, reproducible from the seed on both
// devices of a versus match.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/sys/random_generator.h"
#include "tools/datatool/player_record_builder.h"
#include "versus/player_battle_info.h"

namespace {

// Keeps empty slots in the result as id 0, so a comparison checks the position of every slot as
// well as the skills. Cost and the other skill fields play no part in it.
std::vector<int32_t> idsOf(const SkillDeck& deck) {
    std::vector<int32_t> ids;
    for (const SkillInfo& skill : deck) ids.push_back(skill.id);
    return ids;
}

// Fills the record through the setup payload, not field by field, so tests start from what
// applySetup makes of the bytes. The parsed record is dereferenced at once, so the builder must
// describe a payload that fromPayload accepts.
std::unique_ptr<PlayerBattleInfo> recordWith(const PlayerSetupBuilder& builder) {
    auto info = std::make_unique<PlayerBattleInfo>();
    const std::vector<uint8_t> bytes = builder.bytes();
    info->applySetup(*PlayerSetupRecord::fromPayload(bytes.data(), bytes.size()));
    return info;
}

std::unique_ptr<PlayerBattleInfo> recordWithIds(std::initializer_list<int32_t> ids) {
    return recordWith(PlayerSetupBuilder().skillIds(ids));
}

// ids may be shorter than a deck, but dealt lists all nine slots, because idsOf also returns the
// empty ones.
struct DealCase {
    const char* what;
    std::vector<int32_t> ids;
    int32_t seed;
    std::vector<int32_t> dealt;
};

class PlayerDeckDealTest : public ::testing::TestWithParam<DealCase> {};

// The orders are fixed: both devices must deal the same way. They were worked out independently of
// the engine's code from the generator and the dealing rule.
TEST_P(PlayerDeckDealTest, DealsTheOrderTheSeedGives) {
    const DealCase& c = GetParam();
    auto info = std::make_unique<PlayerBattleInfo>();
    // ids must not hold more entries than the record has slots. Slots past its end keep their
    // default skill, which the cases expect as id 0.
    for (size_t i = 0; i < c.ids.size(); ++i) info->skills[i] = SkillInfo(c.ids[i], 1);
    // The shuffle flag stays as the constructor left it, so the full deck case also relies on a
    // new record shuffling by default.
    EXPECT_EQ(idsOf(info->dealDeck(c.seed)), c.dealt) << c.what;
}

// The first id 0 bounds the shuffle. In the second case it sits in slot 5, so slots 0 to 4 go from
// 11, 22, 33, 44, 55 to 44, 11, 33, 22, 55, while 77, 88 and 99 stay put although they are real
// skills.
INSTANTIATE_TEST_SUITE_P(Decks, PlayerDeckDealTest,
                         ::testing::Values(DealCase{"a full deck",
                                                    {11, 22, 33, 44, 55, 66, 77, 88, 99},
                                                    12345,
                                                    {33, 11, 88, 77, 44, 99, 66, 55, 22}},
                                           DealCase{"skills after the first id 0 stay in place",
                                                    {11, 22, 33, 44, 55, 0, 77, 88, 99},
                                                    -7,
                                                    {44, 11, 33, 22, 55, 0, 77, 88, 99}},
                                           DealCase{"a deck that starts with id 0 deals nothing",
                                                    {0, 22, 33},
                                                    12345,
                                                    {0, 22, 33, 0, 0, 0, 0, 0, 0}},
                                           DealCase{"one skill", {5}, 12345, {5, 0, 0, 0, 0, 0, 0, 0, 0}}));

TEST(PlayerDeck, WithTheShuffleOffTheDeckKeepsTheSetupOrder) {
    auto info = recordWithIds({11, 22, 33, 44, 55, 66, 77, 88, 99});
    info->shuffleFlag = false;
    EXPECT_EQ(idsOf(info->dealDeck(12345)), idsOf(info->skills));
    // deckForFighter takes no seed from the caller, so the flag has to be checked on this path as
    // well.
    EXPECT_EQ(idsOf(info->deckForFighter()), idsOf(info->skills));
}

TEST(PlayerDeck, TheSameSeedAndSkillsDealTheSameOrderOnBothDevices) {
    auto local = recordWithIds({1, 2, 3, 4, 5, 6, 7});
    PlayerBattleInfo remote;
    const PlayerSetupLayout::VersusPayload payload = local->buildPacket(0, 0);
    // The remote record starts out default constructed and gets its skills from this payload, so
    // the comparisons below mean nothing unless it was applied.
    ASSERT_EQ(remote.applyPacket(&payload, sizeof(payload)), PlayerBattleInfo::PacketResult::Applied);
    EXPECT_EQ(idsOf(remote.deckForFighter()), idsOf(local->deckForFighter()));
    EXPECT_EQ(idsOf(remote.dealForRound()), idsOf(local->dealForRound()));
    // The seeds must still agree after the round's deal, since the next round derives its seed
    // from this one.
    EXPECT_EQ(remote.randomSeed, local->randomSeed);
}

TEST(PlayerDeck, TheFightersDeckHasTheCostsChangedAndTheRecordKeepsItsOwn) {
    PlayerSetupBuilder builder;
    HostSkill skill;
    skill.id = 9;
    skill.cost = 200;
    skill.category = 1;  // pair 9: category 49
    builder.skill(0, skill).effectText(effectText({{49, 2, 1.5}}));
    auto info = recordWith(builder);
    // Pins the skill to slot 0, so that index 0 names the same skill in the dealt deck and in the
    // record.
    info->shuffleFlag = false;
    const SkillDeck deck = info->deckForFighter();
    EXPECT_EQ(deck[0].cost, 300);
    // The factor 1.5 makes 300 of 200 in the returned copy. Written back to the record, it would
    // apply again on the next deal and give 450.
    EXPECT_EQ(info->skills[0].cost, 200);
}

TEST(PlayerDeck, EachRoundAdvancesTheSeedAndDealsAfresh) {
    auto info = recordWithIds({11, 22, 33, 44, 55, 66, 77, 88, 99});
    info->randomSeed = 12345;
    const SkillDeck first = info->dealForRound();
    EXPECT_EQ(info->randomSeed, 1969737678) << "the first draw of a generator seeded with the old seed";
    // dealDeck(12345) gives 33, 11, 88 and so on for these ids, so the round is not dealt from the
    // old seed itself.
    EXPECT_EQ(idsOf(first), (std::vector<int32_t>{55, 22, 66, 77, 99, 11, 33, 44, 88}));

    const SkillDeck second = info->dealForRound();
    // Seeds chain: each round's seed is the first draw from the seed the round before left behind.
    EXPECT_EQ(info->randomSeed, RandomGenerator(1969737678).next());
    EXPECT_NE(idsOf(second), idsOf(first)) << "a second round deals another order";
    EXPECT_EQ(info->skills[0].id, 11) << "the record keeps the deck as it came";
}

TEST(PlayerDeck, ARoundsDealKeepsTheCostsAsTheyCame) {
    PlayerSetupBuilder builder;
    HostSkill skill;
    skill.id = 9;
    skill.category = 0;
    builder.skill(0, skill).effectText(effectText({{25, 0, 50}}));  // pair 12: category 0's
    auto info = recordWith(builder);
    // The skill's cost was not set and defaults to 100. The effect raises it to 150 in the
    // fighter's deck, while the round's deal of the same record leaves it at 100.
    EXPECT_EQ(info->deckForFighter()[0].cost, 150);
    EXPECT_EQ(info->dealForRound()[0].cost, 100);
}

}  // namespace
