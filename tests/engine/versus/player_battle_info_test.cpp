/*
 * Drives a player's battle record along the two paths that fill it: a set-up record decoded from
 * raw bytes and given to applySetup, and a versus payload that applyPacket checks and then copies.
 * Builders make the raw bytes, and buildPacket turns a record back into a payload, so expectations
 * compare a record either with the builder's input or with a second record that received its
 * payload. Comparing whole payloads also shows that a refused packet changed nothing. The seed
 * tests rely on process-wide random state and therefore set it themselves before they construct a
 * record.
 */
#include "versus/player_battle_info.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/sys/random_generator.h"
#include "base/sys/random_instances.h"
#include "battle/engine.h"
#include "presentation/face_controller.h"
#include "versus/cpu_random_seed.h"
#include "tools/datatool/player_record_builder.h"

namespace {

using PacketResult = PlayerBattleInfo::PacketResult;
using PlayerSetupLayout::VersusPayload;

// Stops at the first zero byte or at the end of the array, so a name that fills its field without
// a terminator is still read within bounds.
std::string nameOf(const SkillInfo& skill) {
    return std::string(skill.name, strnlen(skill.name, sizeof(skill.name)));
}

// Goes through the same two steps as real set-up bytes: decode, then apply. If the decoding yields
// nothing, the caller gets a record that still has its initial values, and the test fails on its
// expectations instead of on an empty optional.
std::unique_ptr<PlayerBattleInfo> recordFrom(const PlayerSetupBuilder& builder) {
    auto info = std::make_unique<PlayerBattleInfo>();
    const std::vector<uint8_t> bytes = builder.bytes();
    const std::optional<PlayerSetupRecord> record =
        PlayerSetupRecord::fromPayload(bytes.data(), bytes.size());
    if (record) info->applySetup(*record);
    return info;
}

// A set-up that uses every field of the record.
PlayerSetupBuilder fullSetup() {
    PlayerSetupBuilder builder;
    // Character, record type, hit points, team value and slot count all differ from a fresh
    // record's initial values (17 against -1, 3 against 1, 350/420 against 400/400, 2 against 1, 4
    // against 3), so a field that applySetup left out would show.
    builder.playerIndex(1)
        .characterId(17)
        .modelVariant(2)
        .attribute(0x1FE)  // the low byte, -2
        .cpu(5, 6)
        .recordType(3)
        .buffValue(44)
        .hitPoints(350.0f, 420.0f)
        .specialDamageBonus(-15)
        .teamValue(2)
        .skillSlotCount(4)
        .name("Player One")
        .effectText(effectText({{52, 0, 10}, {25, 2, 1.5}, {5, 1, 2}}))
        .secondEffectText(effectText({{0, 0, 3}, {4, 2, 1.1}, {46, 0, -7}, {52, 0, 99}}));
    HostSkill skill;
    skill.id = 301;
    skill.name = "Blaze";
    skill.cost = 150;
    skill.category = 2;
    skill.buffId = 8;
    skill.hostByteA = 3;
    builder.skill(0, skill);
    // The object is reused, so slot 1 also carries cost 150, buffId 8 and hostByteA 3. Only the
    // id, the missing name and the category differ from slot 0.
    skill.id = 302;
    skill.name.reset();
    skill.category = 0;
    builder.skill(1, skill);
    // Each slot gets its own number, so an item copied to the wrong index is noticed.
    for (int i = 0; i < PlayerBattleInfo::kCustomizeItemCount; ++i) builder.customizeItem(i, 1000 + i);
    return builder;
}

TEST(PlayerBattleInfo, StartsWithTheInitialValuesAndASeedDrawnFromTheRecordSequence) {
    recordRandom.seed(777);
    // A second generator with the same seed predicts the draws of the shared one without advancing
    // it.
    RandomGenerator expected(777);
    const PlayerBattleInfo info;
    EXPECT_EQ(info.randomSeed, expected.next());
    EXPECT_EQ(info.inputKind, PlayerBattleInfo::kInputHost);
    EXPECT_EQ(info.characterId, -1);
    EXPECT_EQ(info.recordType, 1);
    EXPECT_EQ(info.teamValue, 1);
    EXPECT_EQ(info.hp, 400.0f);
    EXPECT_EQ(info.maxHp, 400.0f);
    EXPECT_EQ(info.skillSlotCount, 3);
    EXPECT_TRUE(info.shuffleFlag);
    EXPECT_FALSE(info.refillHp);
    // An unused skill entry is recognised by id 0, but its flag and cost are not zero.
    for (const SkillInfo& skill : info.skills) {
        EXPECT_EQ(skill.id, 0);
        EXPECT_EQ(skill.flag, 1);
        EXPECT_EQ(skill.cost, 100);
    }
    // The temporary record must get the second draw, which also proves that constructing the first
    // one used exactly one.
    EXPECT_EQ(PlayerBattleInfo().randomSeed, expected.next()) << "each record takes the next draw";
}

// A fighter preview shows before the fight for as long as its loads take, and every face it shows
// draws its blinks from the engine's generator: the fight's record seeds must not move with it.
TEST(PlayerBattleInfo, TheRecordSeedsOfAFixedSeedDoNotDependOnTheFacesShownBefore) {
    struct Seeds {
        int32_t first;
        int32_t second;
    };
    // Repeats one whole run with a chosen number of faces: fix the seed, create the engine, show
    // the faces, then construct two records. The order matters, because the faces have to come
    // before the records to be able to disturb their seeds.
    const auto seedsAfter = [](int faces) {
        CpuRandomSeed::setFixedSeed(56);
        BattleCore::Engine::createInstance();
        // Each face lives for one pass of the loop only, so no two exist at once and none is left
        // when the records are constructed.
        for (int i = 0; i < faces; ++i) FaceController face({}, 0);
        const PlayerBattleInfo first;
        const PlayerBattleInfo second;
        // The seeds are copied out by value because both records end with the lambda.
        const Seeds seeds{first.randomSeed, second.randomSeed};
        BattleCore::Engine::destroyInstance();
        CpuRandomSeed::setSource({});
        return seeds;
    };
    const Seeds quiet = seedsAfter(0);
    // Without this check the comparisons below would also pass if every record got one constant
    // seed.
    EXPECT_NE(quiet.first, quiet.second);
    for (const int faces : {1, 2, 7}) {
        const Seeds seeds = seedsAfter(faces);
        EXPECT_EQ(seeds.first, quiet.first) << faces << " faces";
        EXPECT_EQ(seeds.second, quiet.second) << faces << " faces";
    }
}

TEST(PlayerBattleInfoSetup, TakesEveryFieldOfTheSetupRecord) {
    const PlayerSetupBuilder builder = fullSetup();
    const auto info = recordFrom(builder);
    EXPECT_EQ(info->characterId, 17);
    EXPECT_EQ(info->modelVariant, 2);
    // 0x1FE keeps its low byte 0xFE, which is 254 unsigned and 254 - 256 = -2 as a signed byte.
    EXPECT_EQ(info->attribute, -2);
    EXPECT_EQ(info->recordType, 3);
    EXPECT_EQ(info->buffValue, 44);
    EXPECT_EQ(info->hp, 350.0f);
    EXPECT_EQ(info->maxHp, 420.0f);
    EXPECT_EQ(info->specialDamageBonus, -15);
    EXPECT_EQ(info->teamValue, 2);
    EXPECT_EQ(info->skillSlotCount, 4);
    EXPECT_EQ(info->name, "Player One");
    // The builder was given 5 and 6 for the CPU, yet applySetup must leave the group at its
    // initial 0.
    EXPECT_EQ(info->cpuManagementGroup, 0) << "the CPU fields are the managers' to take";
    EXPECT_EQ(info->inputKind, PlayerBattleInfo::kInputHost);

    // Category 52 is pair 0, 25 pair 12, 5 pair 14.
    EXPECT_FLOAT_EQ(info->recordStats[0].flat, 10.0f);
    // The middle number of an effect entry selects how its value counts. Kind 0 adds it as it is
    // (10 gives 10), kind 1 subtracts it (2 gives -2), and kind 2 is a factor turned into a
    // percentage, (1.5 - 1) * 100 = 50. Pair 0 staying at 10 also shows that the second text's 99
    // for category 52 does not reach this table.
    EXPECT_FLOAT_EQ(info->recordStats[12].percent, 50.0f);
    EXPECT_FLOAT_EQ(info->recordStats[14].flat, -2.0f);
    // The second table's pairs 17 (category 0), 19 (category 4) and 15 (category 46).
    EXPECT_FLOAT_EQ(info->secondEffectValues[0].flat, 3.0f);
    // 1.1 has no exact binary form, and taking 1 away from it enlarges the relative error, hence a
    // tolerance instead of the closer float comparison.
    EXPECT_NEAR(info->secondEffectValues[1].percent, 10.0f, 1e-4);
    EXPECT_FLOAT_EQ(info->secondEffectValues[2].flat, -7.0f);

    EXPECT_EQ(info->skills[0].id, 301);
    EXPECT_EQ(nameOf(info->skills[0]), "Blaze");
    EXPECT_EQ(info->skills[0].cost, 150) << "the record keeps the costs as they came";
    EXPECT_EQ(info->skills[0].category, 2);
    EXPECT_EQ(info->skills[0].buffId, 8);
    EXPECT_EQ(info->skills[0].hostByteA, 3);
    // A skill without a name gets one made from its id, so 302 becomes "skill_302".
    EXPECT_EQ(nameOf(info->skills[1]), "skill_302") << "no name pointer";
    EXPECT_EQ(info->skills[2].id, 0);
    for (int i = 0; i < PlayerBattleInfo::kCustomizeItemCount; ++i)
        EXPECT_EQ(info->customizeItems[i], 1000 + i);
}

TEST(PlayerBattleInfoSetup, WithoutTextsTheNameIsEmptyAndTheBonusesZero) {
    PlayerSetupBuilder builder = fullSetup();
    // Only the three texts are taken away. The rest of the full set-up stays, so the record is
    // still accepted and the empty results come from the missing texts alone.
    builder.name(std::nullopt).effectText(std::nullopt).secondEffectText(std::nullopt);
    const auto info = recordFrom(builder);
    EXPECT_EQ(info->name, "");
    for (const auto& pair : info->recordStats) EXPECT_EQ(pair.flat + pair.percent, 0.0f);
    for (const auto& pair : info->secondEffectValues) EXPECT_EQ(pair.flat + pair.percent, 0.0f);
}

TEST(PlayerBattleInfoSetup, BoundsTheTextsReadThroughTheHostsPointers) {
    PlayerSetupBuilder builder = fullSetup();
    // An effect text one byte over the bound: a valid array padded with blanks.
    std::string longText = effectText({{52, 0, 10}});
    // Fills up to exactly kMaxEffectTextLength + 1 characters. The text must start out shorter
    // than that, since the subtraction is unsigned and would wrap around.
    longText.append(PlayerBattleInfo::kMaxEffectTextLength + 1 - longText.size(), ' ');
    builder.name(std::string(1000, 'n')).effectText(longText);
    const auto info = recordFrom(builder);
    // A name that is too long is cut to the bound, whereas an effect text that is too long is
    // dropped whole: half a name is still usable, half an array would not parse.
    EXPECT_EQ(info->name, std::string(PlayerBattleInfo::kMaxNameLength, 'n'));
    EXPECT_EQ(info->recordStats[0].flat, 0.0f) << "a text beyond the bound counts as missing";

    // Taking off one blank brings the text to exactly the bound, so the two checks together pin
    // the limit to a single character.
    longText.pop_back();
    builder.effectText(longText);
    EXPECT_EQ(recordFrom(builder)->recordStats[0].flat, 10.0f) << "a text of the bound's length is read";
}

struct SlotCountCase {
    int32_t given;
    int32_t kept;
};

class PlayerBattleInfoSlotCountTest : public ::testing::TestWithParam<SlotCountCase> {};

// Both ways into the record must apply the same range, so each pair is run through a set-up record
// and through a versus payload.
TEST_P(PlayerBattleInfoSlotCountTest, ClampsTheSetupAndThePeersCountTo1Through9) {
    const SlotCountCase& c = GetParam();
    EXPECT_EQ(recordFrom(PlayerSetupBuilder().skillSlotCount(c.given))->skillSlotCount, c.kept) << "set-up";

    PlayerBattleInfo info;
    const std::vector<uint8_t> payload = VersusPayloadBuilder().skillSlotCount(c.given).bytes();
    // A count out of range is corrected and the packet still applied, unlike bad hit points or
    // skills, which refuse the whole payload.
    ASSERT_EQ(info.applyPacket(payload.data(), payload.size()), PacketResult::Applied);
    EXPECT_EQ(info.skillSlotCount, c.kept) << "versus payload";
}

// 1 and 9 are the edges that stay as they are, while 0 and 12 move to the nearer edge. The two
// extreme integers would expose a clamp that does arithmetic on the count before comparing it.
INSTANTIATE_TEST_SUITE_P(Counts, PlayerBattleInfoSlotCountTest,
                         ::testing::Values(SlotCountCase{0, 1}, SlotCountCase{1, 1}, SlotCountCase{5, 5},
                                           SlotCountCase{9, 9}, SlotCountCase{12, 9}, SlotCountCase{-3, 1},
                                           SlotCountCase{std::numeric_limits<int32_t>::min(), 1},
                                           SlotCountCase{std::numeric_limits<int32_t>::max(), 9}));

TEST(PlayerBattleInfoSetup, ASetupRecordNeedsTheWholeRecord) {
    // The buffer is three bytes longer than a record, so the length passed in each call below
    // decides the outcome, and surplus bytes at the end must be tolerated.
    const std::vector<uint8_t> bytes =
        PlayerSetupBuilder().characterId(9).bytes(PlayerSetupRecord::kSize + 3);
    EXPECT_FALSE(PlayerSetupRecord::fromPayload(bytes.data(), PlayerSetupRecord::kSize - 1));
    EXPECT_FALSE(PlayerSetupRecord::fromPayload(nullptr, PlayerSetupRecord::kSize));
    const auto record = PlayerSetupRecord::fromPayload(bytes.data(), bytes.size());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->fields.CharacterId, 9);
}

TEST(PlayerBattleInfoPacket, AFreshRecordReproducesEveryTransmittedField) {
    const PlayerSetupBuilder builder = fullSetup();
    const auto sender = recordFrom(builder);
    // Input kind and shuffle flag are moved away from their initial values on purpose. Otherwise
    // the later check that the receiver kept its own could not tell them from transmitted ones.
    sender->inputKind = PlayerBattleInfo::kInputVersusSender;
    sender->shuffleFlag = false;
    // The stage numbers are arguments of buildPacket and not part of the record, so the receiver's
    // packet further down has to be given the same two.
    const VersusPayload payload = sender->buildPacket(12, 34);
    EXPECT_EQ(payload.stageId, 12);
    EXPECT_EQ(payload.stageSubId, 34);
    EXPECT_EQ(payload.attribute, -2) << "sign-extended from the record's byte";

    PlayerBattleInfo receiver;
    ASSERT_EQ(receiver.applyPacket(&payload, sizeof(payload)), PacketResult::Applied);
    EXPECT_EQ(receiver.characterId, sender->characterId);
    EXPECT_EQ(receiver.modelVariant, sender->modelVariant);
    EXPECT_EQ(receiver.attribute, sender->attribute);
    EXPECT_EQ(receiver.recordType, sender->recordType);
    EXPECT_EQ(receiver.buffValue, sender->buffValue);
    EXPECT_EQ(receiver.randomSeed, sender->randomSeed);
    EXPECT_EQ(receiver.hp, sender->hp);
    EXPECT_EQ(receiver.maxHp, sender->maxHp);
    EXPECT_EQ(receiver.specialDamageBonus, sender->specialDamageBonus);
    EXPECT_EQ(receiver.teamValue, sender->teamValue);
    EXPECT_EQ(receiver.skillSlotCount, sender->skillSlotCount);
    // Comparing bytes is stricter than comparing floats: it demands the identical bit pattern, so
    // no value may be converted or rounded on the way.
    EXPECT_EQ(std::memcmp(&receiver.recordStats, &sender->recordStats, sizeof(sender->recordStats)), 0);
    EXPECT_EQ(std::memcmp(&receiver.secondEffectValues, &sender->secondEffectValues,
                          sizeof(sender->secondEffectValues)),
              0);
    for (int i = 0; i < PlayerBattleInfo::kSkillCount; ++i) {
        const SkillInfo& got = receiver.skills[i];
        const SkillInfo& sent = sender->skills[i];
        EXPECT_EQ(got.id, sent.id) << i;
        EXPECT_EQ(got.cost, sent.cost) << i;
        EXPECT_EQ(got.flag, sent.flag) << i;
        EXPECT_EQ(got.buffId, sent.buffId) << i;
        EXPECT_EQ(got.hostByteA, sent.hostByteA) << i;
        EXPECT_EQ(got.hostByteB, sent.hostByteB) << i;
        EXPECT_EQ(got.category, sent.category) << i;
        EXPECT_EQ(nameOf(got), nameOf(sent)) << i;
    }
    EXPECT_EQ(receiver.customizeItems, sender->customizeItems);

    // What does not travel keeps the receiver's own values.
    EXPECT_EQ(receiver.inputKind, PlayerBattleInfo::kInputHost);
    EXPECT_EQ(receiver.name, "");
    EXPECT_TRUE(receiver.shuffleFlag);

    // Sending the received record again must give the same payload, byte for byte. Since memcmp
    // covers the whole struct, a field lost in either direction would show even if no line above
    // names it.
    const VersusPayload again = receiver.buildPacket(12, 34);
    EXPECT_EQ(std::memcmp(&again, &payload, sizeof(payload)), 0)
        << "the receiver's record sends the same bytes";
}

TEST(PlayerBattleInfoPacket, TheSixteenBitFieldsAreTruncatedAndSignExtended) {
    PlayerBattleInfo sender;
    // A fresh record has character -1, which applyPacket refuses, so a valid one is needed before
    // the packet can be applied.
    sender.characterId = 1;
    sender.specialDamageBonus = 0x1FFFF;
    // The low 16 bits of 0x18003 are 0x8003, or 32771, and with the sign bit set that reads as
    // 32771 - 65536 = -32765.
    sender.teamValue = 0x18003;
    const VersusPayload payload = sender.buildPacket(0, 0);
    PlayerBattleInfo receiver;
    ASSERT_EQ(receiver.applyPacket(&payload, sizeof(payload)), PacketResult::Applied);
    EXPECT_EQ(receiver.specialDamageBonus, -1) << "0xFFFF decodes to -1";
    EXPECT_EQ(receiver.teamValue, -32765);
}

// One way in which a peer's payload is broken, and the refusal it must get.
struct RefusalCase {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing. They can still
    // use kNaN and kInf, which are constants at namespace scope.
    void (*breakIt)(VersusPayloadBuilder&);
    PacketResult expected;
};

class PlayerBattleInfoRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST_P(PlayerBattleInfoRefusalTest, RefusesThePayloadAndKeepsTheRecord) {
    const PlayerSetupBuilder setup = fullSetup();
    const auto info = recordFrom(setup);
    // This payload serves as a snapshot of everything that travels. It is compared with one built
    // after the refusal, so applyPacket has to finish all its checks before it writes the first
    // field.
    const VersusPayload before = info->buildPacket(0, 0);

    VersusPayloadBuilder broken;
    // Three filled skill slots give the skill cases something to spoil, and ids 5 to 7 differ from
    // the record's 301 and 302, so a partly applied payload would change the snapshot.
    broken.skillIds({5, 6, 7});
    GetParam().breakIt(broken);
    const std::vector<uint8_t> bytes = broken.bytes();
    EXPECT_EQ(info->applyPacket(bytes.data(), bytes.size()), GetParam().expected) << GetParam().what;

    const VersusPayload after = info->buildPacket(0, 0);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof(before)), 0) << GetParam().what;
    // The name is not part of the payload, so the byte comparison cannot cover it.
    EXPECT_EQ(info->name, "Player One");
}

// Together the cases outline what is accepted: finite hit points with 0 < HP <= max HP, finite
// bonuses, and for each filled skill a known category and a cost from 1 to kMaxSkillCost. The last
// case puts an empty slot 3 before a bad slot 8, so the checks may not stop at the first empty
// entry.
INSTANTIATE_TEST_SUITE_P(
    Payloads, PlayerBattleInfoRefusalTest,
    ::testing::Values(
        RefusalCase{"no character", [](VersusPayloadBuilder& b) { b.characterId(-1); },
                    PacketResult::CharacterOutOfRange},
        RefusalCase{"a character beyond the names", [](VersusPayloadBuilder& b) { b.characterId(1000); },
                    PacketResult::CharacterOutOfRange},
        RefusalCase{"HP NaN", [](VersusPayloadBuilder& b) { b.hitPoints(kNaN, 400); },
                    PacketResult::HitPointsInvalid},
        RefusalCase{"max HP infinite", [](VersusPayloadBuilder& b) { b.hitPoints(400, kInf); },
                    PacketResult::HitPointsInvalid},
        RefusalCase{"max HP NaN", [](VersusPayloadBuilder& b) { b.hitPoints(400, kNaN); },
                    PacketResult::HitPointsInvalid},
        RefusalCase{"max HP 0", [](VersusPayloadBuilder& b) { b.hitPoints(0, 0); },
                    PacketResult::HitPointsInvalid},
        RefusalCase{"HP 0", [](VersusPayloadBuilder& b) { b.hitPoints(0, 400); },
                    PacketResult::HitPointsInvalid},
        RefusalCase{"HP negative", [](VersusPayloadBuilder& b) { b.hitPoints(-5, 400); },
                    PacketResult::HitPointsInvalid},
        RefusalCase{"HP above max HP", [](VersusPayloadBuilder& b) { b.hitPoints(401, 400); },
                    PacketResult::HitPointsInvalid},
        RefusalCase{"a NaN record stat", [](VersusPayloadBuilder& b) { b.recordStat(28, 0, kNaN); },
                    PacketResult::StatsNotFinite},
        RefusalCase{"an infinite record stat", [](VersusPayloadBuilder& b) { b.recordStat(0, -kInf, 0); },
                    PacketResult::StatsNotFinite},
        RefusalCase{"a NaN second effect value",
                    [](VersusPayloadBuilder& b) { b.fields().secondEffectValues[2].percent = kNaN; },
                    PacketResult::StatsNotFinite},
        RefusalCase{"an unknown category", [](VersusPayloadBuilder& b) { b.skill(1, 6, 100, 5); },
                    PacketResult::SkillInvalid},
        RefusalCase{"a cost of 0", [](VersusPayloadBuilder& b) { b.skill(2, 7, 0, 1); },
                    PacketResult::SkillInvalid},
        RefusalCase{"a negative cost", [](VersusPayloadBuilder& b) { b.skill(0, 5, -100, 255); },
                    PacketResult::SkillInvalid},
        RefusalCase{"a cost beyond the bound",
                    [](VersusPayloadBuilder& b) { b.skill(0, 5, PlayerBattleInfo::kMaxSkillCost + 1, 0); },
                    PacketResult::SkillInvalid},
        RefusalCase{"a bad skill after the deck's end",
                    [](VersusPayloadBuilder& b) { b.skill(3, 0, 100, 255).skill(8, 9, 0, 0); },
                    PacketResult::SkillInvalid}));

TEST(PlayerBattleInfoPacket, RefusesAShortPayload) {
    PlayerBattleInfo info;
    info.characterId = 3;
    // One byte short of a payload, so reading the struct without checking the length would run
    // past the buffer.
    const std::vector<uint8_t> bytes = VersusPayloadBuilder().characterId(5).bytes(sizeof(VersusPayload) - 1);
    EXPECT_EQ(info.applyPacket(bytes.data(), bytes.size()), PacketResult::TooShort);
    EXPECT_EQ(info.applyPacket(nullptr, sizeof(VersusPayload)), PacketResult::TooShort);
    EXPECT_EQ(info.characterId, 3);

    const std::vector<uint8_t> longer =
        VersusPayloadBuilder().characterId(5).bytes(sizeof(VersusPayload) + 8);
    EXPECT_EQ(info.applyPacket(longer.data(), longer.size()), PacketResult::Applied)
        << "the first bytes count";
    EXPECT_EQ(info.characterId, 5);
}

TEST(PlayerBattleInfoPacket, AcceptsTheEdgesOfTheValidRanges) {
    PlayerBattleInfo info;
    VersusPayloadBuilder edges;
    // Each value is the last one allowed: 1000 is refused where 999 passes, HP may equal max HP,
    // and cost 1 and category 4 sit right beside the refused 0 and 5.
    edges.characterId(999)
        .hitPoints(400, 400)
        .skill(0, 1, 1, 0)
        .skill(1, 2, PlayerBattleInfo::kMaxSkillCost, 4);
    edges.skill(2, 3, 100, 255).skill(3, 0, -5, 77);  // an empty entry's values are not used
    const std::vector<uint8_t> bytes = edges.bytes();
    EXPECT_EQ(info.applyPacket(bytes.data(), bytes.size()), PacketResult::Applied);
    EXPECT_EQ(info.characterId, 999);
}

TEST(PlayerBattleInfoPacket, ForcesAnUnterminatedSkillNameToEndInsideItsField) {
    // The field is filled completely, without a zero byte. Only 15 letters may survive, because
    // the last place has to go to the terminator.
    std::array<char, PlayerSetupLayout::kSkillNameSize> name;
    name.fill('q');
    const std::vector<uint8_t> bytes = VersusPayloadBuilder().skillIds({4}).skillNameBytes(0, name).bytes();
    PlayerBattleInfo info;
    ASSERT_EQ(info.applyPacket(bytes.data(), bytes.size()), PacketResult::Applied);
    EXPECT_EQ(nameOf(info.skills[0]), std::string(15, 'q'));
}

TEST(PlayerBattleInfoPacket, ResetsTheSkillsBeforeTakingThePeers) {
    const auto info = recordFrom(fullSetup());
    // The payload fills one slot while the set-up had filled two. Slot 1 must therefore become an
    // empty entry, not keep skill 302 from before.
    const std::vector<uint8_t> bytes = VersusPayloadBuilder().skillIds({8}).bytes();
    ASSERT_EQ(info->applyPacket(bytes.data(), bytes.size()), PacketResult::Applied);
    EXPECT_EQ(info->skills[0].id, 8);
    EXPECT_EQ(info->skills[1].id, 0) << "the set-up's second skill is gone";
    EXPECT_EQ(info->skills[1].category, SkillInfo::kNoCategory);
}

}  // namespace
