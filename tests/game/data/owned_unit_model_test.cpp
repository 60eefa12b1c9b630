/*
 * Checks the fighter model's health over time, its identity and its masteries against a clock that
 * stands still. Health tests write a stamp of known age, call UpdateHealth once and compare HP,
 * stamp and knock-out state exactly. Mastery tests put definitions into the shared store first,
 * then build a bonus table or a fighter from them and compare sums, counts and JSON text. Logged
 * warnings are counted throughout, because several repairs and skipped ids can be told apart only
 * by whether they warn.
 */
#include "game/data/owned_unit_model.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/catalog_item_def.h"
#include "game/data/master_data_store.h"
#include "game/data/unix_time.h"
#include "platform/core/debug.h"
#include "tests/game/data/fighter_data_fixture.h"

namespace {

using namespace std::chrono_literals;

// 2026-12-27 11:00:00.123 UTC: a stamp of the present day, where a float lies some 131 s apart.
constexpr std::int64_t kNowMs = 1798369200123;

class OwnedUnitModelTest : public FighterDataTest {
protected:
    OwnedUnitModelTest() {
        // Keeps the base fixture's options and replaces only the clock. No test moves it, so the
        // time that has passed is exactly the age given to a stamp.
        platform::RuntimeOptions chosen = options();
        chosen.clock = std::make_shared<platform::ManualClock>(std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::milliseconds(kNowMs))));
        restart(std::move(chosen));
        AddRarity(1);
        AddRarity(2);
        AddRarity(4);
        // Connected after the restart, so only warnings from here on are counted.
        warnings_ = platform::Debug::logMessageReceived().connect(
            [this](const std::string&, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Warning) ++warningCount;
            });
    }
    // The handler captures this fixture, so it has to be disconnected before the fixture is gone.
    ~OwnedUnitModelTest() override { platform::Debug::logMessageReceived().disconnect(warnings_); }

    // The row needs readable texts to be built, so it gets fixed ones, and the numbers a test
    // asked for are written over the result. That allows kinds by number: 0 adds, 1 subtracts, 2
    // scales and 3 is refused.
    static std::shared_ptr<MasteryDefinition> AddMastery(int id, int stat, int kind, float value,
                                                         const char* target = "Main", int depth = 0) {
        MasteryRow row;
        row.id = id;
        row.name = "m" + std::to_string(id);
        row.nodeKind = "Stat";
        row.target = target;
        row.stat = "Power";
        row.bonusKind = "Flat";
        row.value = value;
        auto definition = std::make_shared<MasteryDefinition>(row);
        definition->Stat = static_cast<StatType>(stat);
        definition->BonusKind = static_cast<BonusKind>(kind);
        definition->Depth = depth;
        Store().Masteries.Set(id, definition);
        return definition;
    }

    // Writes the fields one by one instead of calling SetHealth, which would stamp the present
    // time and work out the knock-out itself. Tests can thus start from any mix of HP, stamp age
    // and state.
    std::shared_ptr<OwnedUnitModel> Own(int hp, int maxHp, std::int64_t stampAgoMs, bool knockedOut) {
        auto unit = std::make_shared<OwnedUnitModel>(AddFighter(1001, 2, maxHp), OwnedUnitModel::Own);
        unit->set_Hp(hp);
        unit->HpTimestamp = static_cast<double>(kNowMs - stampAgoMs);
        unit->IsKnockedOut = knockedOut;
        return unit;
    }

    int warningCount = 0;

private:
    platform::Debug::LogSignal::Connection warnings_ = 0;
};

// --- Health ---

struct KnockOutCase {
    std::int64_t stampAgoMs;
    bool staysOut;
    // The knock-out lasts 600000 ms, so this is 600000 minus the stamp's age, for example 600000 -
    // 590000 = 10000.
    float remaining;
};

class KnockOutTest : public OwnedUnitModelTest, public ::testing::WithParamInterface<KnockOutCase> {};

TEST_P(KnockOutTest, RemainingTimeIsExactToTheMillisecond) {
    const KnockOutCase& c = GetParam();
    const std::shared_ptr<OwnedUnitModel> unit = Own(0, 100, c.stampAgoMs, true);
    unit->UpdateHealth();
    EXPECT_EQ(unit->get_IsKnockedOut(), c.staysOut);
    // An exact comparison is right here: the difference is small enough for a float to hold. It
    // must be formed before narrowing, since the stamps themselves would lose up to minutes as
    // floats.
    EXPECT_EQ(unit->get_KnockOutRemaining(), c.remaining);
    // While the fighter is out the stamp must stay put. Moving it at each update would start the
    // wait again and the knock-out would never end.
    if (c.staysOut) {
        EXPECT_EQ(unit->get_Hp(), 0);
        EXPECT_EQ(unit->get_HpTimestamp(), static_cast<double>(kNowMs - c.stampAgoMs));
    }
}

// The edge lies at 600000: one millisecond earlier the fighter is still out, at that age it is
// back. The last case shows that the remaining time is not cut off at 0 and is still the figure
// from before the stamp moved.
INSTANTIATE_TEST_SUITE_P(
    Stamps, KnockOutTest,
    ::testing::Values(KnockOutCase{590000, true, 10000.0f}, KnockOutCase{1, true, 599999.0f},
                      KnockOutCase{12345, true, 587655.0f}, KnockOutCase{599999, true, 1.0f},
                      KnockOutCase{600000, false, 0.0f}, KnockOutCase{600001, false, -1.0f}));

TEST_F(OwnedUnitModelTest, RevivalMovesTheStampOnAndRegeneratesInTheSameStep) {
    // Revived just now: no whole minute since the moved stamp, yet at least 1 HP.
    const std::shared_ptr<OwnedUnitModel> atOnce = Own(0, 100, 600000, true);
    atOnce->UpdateHealth();
    EXPECT_FALSE(atOnce->get_IsKnockedOut());
    // The fighter leaves the knock-out with 1 HP even when no minute has passed; at 0 HP it would
    // be revived and yet unable to fight.
    EXPECT_EQ(atOnce->get_Hp(), 1);
    EXPECT_EQ(atOnce->get_HpTimestamp(), static_cast<double>(kNowMs));
    EXPECT_TRUE(atOnce->get_CanFight());

    // Two whole minutes past the knock-out's end: two minutes of regeneration, stamp now.
    const std::shared_ptr<OwnedUnitModel> later = Own(0, 100, 600000 + 125000, true);
    later->UpdateHealth();
    EXPECT_FALSE(later->get_IsKnockedOut());
    // 725000 - 600000 leaves 125000 ms, two whole minutes at 5 HP each for a maximum of 100. The 5
    // seconds left over are dropped, as the stamp goes to the present and not to the last full
    // minute.
    EXPECT_EQ(later->get_Hp(), 10);
    EXPECT_EQ(later->get_HpTimestamp(), static_cast<double>(kNowMs));
}

// HP before and after a single update, and whether that update may move the stamp.
struct RegenCase {
    int hp;
    std::int64_t stampAgoMs;
    int expectedHp;
    bool stampMoves;
};

class RegenerationTest : public OwnedUnitModelTest, public ::testing::WithParamInterface<RegenCase> {};

TEST_P(RegenerationTest, GainsPerWholeMinute) {
    const RegenCase& c = GetParam();
    const std::shared_ptr<OwnedUnitModel> unit = Own(c.hp, 100, c.stampAgoMs, false);
    unit->UpdateHealth();
    EXPECT_EQ(unit->get_Hp(), c.expectedHp);
    // If no HP was gained the stamp must keep its old value. Otherwise updates less than a minute
    // apart would throw away the time between them and nothing would ever regenerate.
    EXPECT_EQ(unit->get_HpTimestamp(), static_cast<double>(c.stampMoves ? kNowMs : kNowMs - c.stampAgoMs));
}

// 59 s earns nothing and 61 s one minute's 5 HP. Ten minutes take 50 to 100, 98 + 5 stops at the
// maximum of 100, and a fighter at full health keeps its stamp even after an hour.
INSTANTIATE_TEST_SUITE_P(Minutes, RegenerationTest,
                         ::testing::Values(RegenCase{50, 59000, 50, false}, RegenCase{50, 61000, 55, true},
                                           RegenCase{50, 600000, 100, true}, RegenCase{98, 61000, 100, true},
                                           RegenCase{100, 3600000, 100, false}));

TEST_F(OwnedUnitModelTest, AbsurdServerStampsNeitherOverflowNorRevive) {
    // A stamp far in the future gains nothing and keeps a knocked-out fighter out.
    const std::shared_ptr<OwnedUnitModel> future = Own(0, 100, 0, true);
    // Far beyond what a 64-bit integer holds. Converting such a double directly is undefined in
    // C++, so the age has to be limited before it becomes a whole number.
    future->HpTimestamp = 1e300;
    future->UpdateHealth();
    EXPECT_TRUE(future->get_IsKnockedOut());
    EXPECT_EQ(future->get_Hp(), 0);
    // One far in the past: revived and fully healed.
    const std::shared_ptr<OwnedUnitModel> past = Own(0, 100, 0, true);
    past->HpTimestamp = -1e300;
    past->UpdateHealth();
    EXPECT_FALSE(past->get_IsKnockedOut());
    EXPECT_EQ(past->get_Hp(), 100);
}

TEST_F(OwnedUnitModelTest, OnlyOwnFightersRegenerate) {
    auto opponent = std::make_shared<OwnedUnitModel>(AddFighter(1002, 2, 100), OwnedUnitModel::Opponent);
    opponent->set_Hp(10);
    // An hour old, long enough to fill an own fighter completely, so the unchanged 10 HP can only
    // come from the kind.
    opponent->HpTimestamp = static_cast<double>(kNowMs - 3600000);
    opponent->UpdateHealth();
    EXPECT_EQ(opponent->get_Hp(), 10);
}

TEST_F(OwnedUnitModelTest, SetHealthStampsNowAndKnocksOutBelowOne) {
    const std::shared_ptr<OwnedUnitModel> unit = Own(50, 100, 5000, false);
    // Sets HP and maximum together. 0 HP knocks the fighter out, and the fresh stamp is where its
    // waiting time begins.
    unit->SetHealth(0, 120);
    EXPECT_EQ(unit->get_Hp(), 0);
    EXPECT_EQ(unit->get_MaxHp(), 120);
    EXPECT_TRUE(unit->get_IsKnockedOut());
    EXPECT_FALSE(unit->get_CanFight());
    EXPECT_EQ(unit->get_HpTimestamp(), static_cast<double>(kNowMs));
    unit->ResetHealth();
    EXPECT_EQ(unit->get_Hp(), 100);
    // The reset goes back to the definition's 100 and forgets the 120 set above.
    EXPECT_EQ(unit->get_MaxHp(), 100);
    EXPECT_FALSE(unit->get_IsKnockedOut());
    EXPECT_TRUE(unit->get_IsFullHealth());
}

TEST_F(OwnedUnitModelTest, HpNotifiesOnlyOnChange) {
    const std::shared_ptr<OwnedUnitModel> unit = Own(50, 100, 0, false);
    int notified = 0;
    unit->get_HealthChanged().AddValueListener([&](const bool&) { ++notified; });
    // Both setters get the value already held, which must stay silent; after that each real change
    // notifies once.
    unit->set_Hp(50);
    unit->set_MaxHp(100);
    EXPECT_EQ(notified, 0);
    unit->set_Hp(51);
    EXPECT_EQ(notified, 1);
    unit->set_MaxHp(101);
    EXPECT_EQ(notified, 2);
}

// --- Identity ---

TEST_F(OwnedUnitModelTest, LinkedOwnCopyReadsTheFightersHp) {
    const std::shared_ptr<OwnedUnitModel> owned = Own(120, 150, 0, false);
    auto copy = std::make_shared<OwnedUnitModel>(owned->get_Definition(), OwnedUnitModel::Own);
    copy->set_Hp(0);
    // From here HP is read from the linked fighter, and so is the ability to fight: the copy's own
    // 0 would not allow it.
    copy->SetLink(2, owned);
    EXPECT_TRUE(copy->get_IsLinked());
    EXPECT_EQ(copy->get_Hp(), 120);
    EXPECT_TRUE(copy->get_CanFight());

    auto other = std::make_shared<OwnedUnitModel>(owned->get_Definition(), OwnedUnitModel::OtherPlayers);
    other->set_Hp(7);
    // The link is ignored for a kind other than Own, so this model goes on reporting its own 7.
    other->SetLink(2, owned);
    EXPECT_FALSE(other->get_IsLinked());
    EXPECT_EQ(other->get_Hp(), 7);

    copy->ClearLink();
    // Reading through the link never overwrote the copy's own HP, which shows again once the link
    // is gone.
    EXPECT_EQ(copy->get_Hp(), 0);
}

TEST_F(OwnedUnitModelTest, ALinkLoopEndsInsteadOfHanging) {
    const std::shared_ptr<OwnedUnitModel> a = Own(5, 100, 0, false);
    const std::shared_ptr<OwnedUnitModel> b = Own(9, 100, 0, false);
    a->SetLink(1, b);
    b->SetLink(1, a);
    // The read goes from a to b and stops there instead of returning to a, so the answer is b's 9.
    EXPECT_EQ(a->get_Hp(), 9);
    a->ClearLink();
    b->ClearLink();
}

// A variant in the 2000s shares its base character with the id 1000 lower, 2015 with 1015, while
// 1003 is its own base. The highest level depends on the rarity alone.
struct IdentityCase {
    int fighterId;
    int rarity;
    int maxLevel;
    int baseCharacterId;
};

class IdentityTest : public OwnedUnitModelTest, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(IdentityTest, MaxLevelAndBaseCharacter) {
    const IdentityCase& c = GetParam();
    const OwnedUnitModel unit(AddFighter(c.fighterId, c.rarity, 100), OwnedUnitModel::Own);
    EXPECT_EQ(unit.get_MaxLevel(), c.maxLevel);
    EXPECT_EQ(unit.get_BaseCharacterId(), c.baseCharacterId);
}

INSTANTIATE_TEST_SUITE_P(Fighters, IdentityTest,
                         ::testing::Values(IdentityCase{2015, 4, 75, 1015}, IdentityCase{1003, 1, 30, 1003},
                                           IdentityCase{2003, 2, 45, 1003}));

TEST_F(OwnedUnitModelTest, ConstructionWithoutDefinitionOrRarityFails) {
    EXPECT_THROW(OwnedUnitModel(nullptr, OwnedUnitModel::Own), std::runtime_error);
    // Rarity 9 has no row in this fixture. The constructor refuses such a fighter rather than
    // building one without a level limit.
    EXPECT_THROW(OwnedUnitModel(AddFighter(1009, 9, 100), OwnedUnitModel::Own), std::runtime_error);
}

TEST_F(OwnedUnitModelTest, LevelBelowOneIsRepairedWithAWarning) {
    OwnedUnitModel unit(AddFighter(1001, 2, 100), OwnedUnitModel::Own);
    // The setter takes the value without throwing. By the first read it is 1 with one warning, and
    // the second read adds none, so the repaired level is kept.
    unit.set_Level(0);
    EXPECT_EQ(unit.get_Level(), 1);
    EXPECT_EQ(warningCount, 1);
    EXPECT_EQ(unit.get_Level(), 1);
    EXPECT_EQ(warningCount, 1);
}

// Separates two kinds of failure: an empty id or one without a fighter gives null quietly, while
// text that is not a whole int gives null and a warning.
struct RecordCase {
    const char* metadataId;
    bool built;
    int warnings;
};

class FromServerRecordTest : public OwnedUnitModelTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(FromServerRecordTest, BuildsKnownFightersOnly) {
    AddFighter(1001, 2, 100);
    CatalogItemDef record;
    record.ItemId = "fighter_item";
    // Built with the JSON library so that odd ids are quoted correctly; the id is stored as text
    // even when it is a number.
    record.CustomData = nlohmann::json{{"metadataId", GetParam().metadataId}}.dump();
    const std::shared_ptr<OwnedUnitModel> unit =
        OwnedUnitModel::FromServerRecord(record, OwnedUnitModel::OtherPlayers);
    EXPECT_EQ(unit != nullptr, GetParam().built);
    EXPECT_EQ(warningCount, GetParam().warnings);
    if (unit) {
        EXPECT_EQ(unit->get_FighterId(), 1001);
        EXPECT_EQ(unit->get_CatalogItemId(), "fighter_item");
        EXPECT_EQ(unit->get_Kind(), OwnedUnitModel::OtherPlayers);
        // A server record names no owner, so the model says so until one is set.
        EXPECT_EQ(unit->get_OwnerId(), OwnedUnitModel::kNoOwner);
    }
}

// Blanks around the number are accepted but trailing letters are not. The last id has only digits
// and still fails, because it is too large for a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Ids, FromServerRecordTest,
                         ::testing::Values(RecordCase{"1001", true, 0}, RecordCase{" 1001 ", true, 0},
                                           RecordCase{"1002", false, 0}, RecordCase{"", false, 0},
                                           RecordCase{"abc", false, 1}, RecordCase{"1001x", false, 1},
                                           RecordCase{"99999999999", false, 1}));

// --- Masteries ---

TEST_F(OwnedUnitModelTest, FlatBonusesTruncateAndCount) {
    OwnedMastery plus(AddMastery(1, 5, 0, 2.7f));
    plus.Count = 2;
    OwnedMastery minus(AddMastery(2, 5, 1, 3.0f));
    StatBonusTable table;
    table.Rebuild({std::make_shared<OwnedMastery>(plus)});
    // Each value is truncated before it is multiplied by the count: 2.7 becomes 2, times 2 is 4.
    // Multiplying first would give 5.4 and so 5.
    EXPECT_EQ(table.Bonuses.at(5).Flat, 4);
    table.Rebuild({std::make_shared<OwnedMastery>(plus), std::make_shared<OwnedMastery>(minus)});
    // The kind 1 mastery takes its 3 away, 4 - 3 = 1. Rebuild starts afresh, so the 4 from the
    // first call is not added again.
    EXPECT_EQ(table.Bonuses.at(5).Flat, 1);
    EXPECT_FLOAT_EQ(table.Bonuses.at(5).Multiplier, 1.0f);
    // Truncation is toward zero.
    OwnedMastery negative(AddMastery(3, 6, 0, -2.9f));
    // -2.9 becomes -2; rounding down would give -3.
    EXPECT_EQ(StatBonusTable::FlatPart(0, negative), -2);
}

struct ApplyCase {
    std::vector<int> stats;
    float value;
    float result;
    float factor;
};

class StatBonusApplyTest : public OwnedUnitModelTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(StatBonusApplyTest, AddsFlatThenScales) {
    StatBonusTable table;
    table.Rebuild({std::make_shared<OwnedMastery>(AddMastery(1, 7, 2, 1.1f)),
                   std::make_shared<OwnedMastery>(AddMastery(2, 7, 2, 1.2f))});
    // The parts above 1 are added, 1 + 0.1 + 0.2 = 1.3; multiplying the two would give 1.32. Both
    // masteries are of kind 2, so there is no flat part in these results.
    ASSERT_FLOAT_EQ(table.Bonuses.at(7).Multiplier, 1.3f);
    const auto [result, factor] = table.Apply(GetParam().stats, GetParam().value);
    EXPECT_FLOAT_EQ(result, GetParam().result);
    EXPECT_FLOAT_EQ(factor, GetParam().factor);
}

// A stat without an entry has factor 1. A value of 0 is treated as 1, so the result is the factor
// itself. A stat listed twice adds its bonus twice, 1 + 0.3 + 0.3 = 1.6, and 10 becomes 16.
INSTANTIATE_TEST_SUITE_P(Values, StatBonusApplyTest,
                         ::testing::Values(ApplyCase{{7}, 100.0f, 130.0f, 1.3f},
                                           ApplyCase{{7}, 0.0f, 1.3f, 1.3f},
                                           ApplyCase{{9}, 100.0f, 100.0f, 1.0f},
                                           ApplyCase{{9}, 0.0f, 1.0f, 1.0f},
                                           ApplyCase{{7, 7}, 10.0f, 16.0f, 1.6f}));

TEST_F(OwnedUnitModelTest, KindThreeFailsTheRebuild) {
    StatBonusTable table;
    // An unknown kind stops the rebuild with an exception instead of being left out of the sums
    // unnoticed.
    EXPECT_THROW(table.Rebuild({std::make_shared<OwnedMastery>(AddMastery(1, 7, 3, 2.0f))}),
                 std::runtime_error);
}

TEST_F(OwnedUnitModelTest, ApplyMastersUsesUntruncatedValuesAndNoCounts) {
    auto flat = std::make_shared<OwnedMastery>(AddMastery(1, 7, 0, 2.5f));
    flat->Count = 3;
    auto scale = std::make_shared<OwnedMastery>(AddMastery(2, 7, 2, 1.5f));
    const auto [result, factor] = StatBonusTable::ApplyMasteries({flat, scale}, 10.0f);
    EXPECT_FLOAT_EQ(factor, 1.5f);
    // (10 + 2.5) x 1.5 = 18.75. Truncating the flat value would give 18, and using the count of 3
    // would give 26.25, so this path must not be swapped for the table's.
    EXPECT_FLOAT_EQ(result, 18.75f);
}

TEST_F(OwnedUnitModelTest, SetMasteriesCountsRepeatsAndSkipsUnknownIds) {
    AddMastery(12, 5, 0, 2.0f);
    AddMastery(30, 5, 0, 1.0f);
    OwnedUnitModel unit(AddFighter(1001, 2, 100), OwnedUnitModel::Own);
    // Ids arrive as text. The repeated 12 raises a count, 77 has no definition and x is not a
    // number; both of these are skipped, with one warning between them.
    unit.SetMasteries({"12", "12", "30", "77", "x"}, "guid-1");
    ASSERT_EQ(unit.Masteries.size(), 2u);
    EXPECT_EQ(unit.FindMastery(12)->Count, 2);
    EXPECT_EQ(unit.FindMastery(30)->Count, 1);
    EXPECT_EQ(unit.get_MasterySource(), "guid-1");
    // Counts enter the sum: 2 x 2 from mastery 12 and 1 from mastery 30.
    EXPECT_EQ(unit.get_BonusTable().Bonuses.at(5).Flat, 5);
    EXPECT_EQ(unit.GetSpentMasteryPoints(), 3);
    EXPECT_EQ(warningCount, 1);
}

TEST_F(OwnedUnitModelTest, OptionNodesCountOneTierLower) {
    AddMastery(1, 5, 0, 1.0f, "Option", 3);
    AddMastery(2, 5, 0, 1.0f, "Main", 1);
    OwnedUnitModel unit(AddFighter(1001, 2, 100), OwnedUnitModel::Own);
    unit.SetMasteries({"2", "1"}, "");
    // The tier is the highest among the held masteries: the option node at depth 3 counts as 2 and
    // the main node at depth 1 as 1. The option node costs no point, so one is spent.
    EXPECT_EQ(unit.get_MasteryTier(), 2);
    EXPECT_EQ(unit.GetSpentMasteryPoints(), 1);
    // Removal must also work the tier out again, since the node removed was the one that set it.
    unit.RemoveMastery(*unit.FindMastery(1));
    EXPECT_EQ(unit.get_MasteryTier(), 1);
    EXPECT_EQ(unit.FindMastery(1), nullptr);
}

TEST_F(OwnedUnitModelTest, MasteryListJsonRepeatsHeldMasteriesInMemberOrder) {
    AddMastery(4, 5, 0, 2.7f);
    OwnedUnitModel unit(AddFighter(1001, 2, 100), OwnedUnitModel::Own);
    unit.SetMasteries({"4", "4", "4"}, "");
    // Compared as text, so the order of the members matters, and 2.7 must not appear with the
    // extra digits a float gains when widened to a double.
    const std::string object = R"({"Name":"m4","EffectCategory":5,"EffectMath":0,"EffectValue":2.7})";
    EXPECT_EQ(unit.GetMasteryListJson(), "[" + object + "," + object + "," + object + "]");
    EXPECT_EQ(unit.GetBaseMasteryJson(), "[]");
}

TEST_F(OwnedUnitModelTest, BaseAndLevelMasteriesSplitBetweenTheTwoTexts) {
    AddMastery(20, 8, 0, 1.0f);  // goes with the battle list
    AddMastery(21, 3, 2, 1.5f);  // stays in the base text
    AddMastery(22, 1, 0, 2.0f);
    MasteryPresetRow preset;
    preset.id = 5;
    // Out of order and with 22 twice, to show that neither the order nor the repeat survives in
    // the fighter's base masteries.
    preset.masteryIds = {"22", "21", "20", "22"};
    Store().MasteryPresets.Set(5, std::make_shared<MasteryPresetDefinition>(preset));
    LevelRow level;
    // A new fighter is at level 1, so this row supplies its level bonuses. Unlike the preset, the
    // row may name a mastery twice, and both entries count.
    level.level = 1;
    level.masteryIdA = 21;
    level.masteryIdB = 21;
    level.masteryIdC = 20;
    Store().Levels.Set(1, std::make_shared<LevelDefinition>(level));

    OwnedUnitModel unit(AddFighter(1001, 2, 100, 5), OwnedUnitModel::Own);
    // Table order, one entry per id.
    ASSERT_EQ(unit.get_BaseMasteries().size(), 3u);
    EXPECT_EQ(unit.get_BaseMasteries()[0]->Definition->Id, 20);
    EXPECT_EQ(unit.get_LevelBonuses().size(), 3u);

    const nlohmann::json list = nlohmann::json::parse(unit.GetMasteryListJson());
    std::vector<std::string> names;
    for (const auto& entry : list) names.push_back(entry["Name"]);
    // The level's entries come first in column order, 21, 21, 20, followed by the base masteries
    // 20 and 22. Base mastery 21 is left to the other text, so its two entries here are the
    // level's.
    EXPECT_EQ(names, (std::vector<std::string>{"m21", "m21", "m20", "m20", "m22"}));
    const nlohmann::json base = nlohmann::json::parse(unit.GetBaseMasteryJson());
    ASSERT_EQ(base.size(), 1u);
    EXPECT_EQ(base[0]["Name"], "m21");
    EXPECT_EQ(unit.GetMasteriesForStat(8).size(), 1u);

    // Only the third id changes, to one without a definition. SetMasteries skips such an id, but a
    // level row that names it makes set_Level throw.
    level.masteryIdC = 99;
    Store().Levels.Set(2, std::make_shared<LevelDefinition>(level));
    EXPECT_THROW(unit.set_Level(2), std::runtime_error);
}

}  // namespace
