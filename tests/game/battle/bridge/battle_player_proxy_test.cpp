/*
 * Checks the per-player view that keeps a player index, queries the engine at each call and stores
 * several of the answers in objects of its own. Those objects are reused, so a pointer or
 * reference from an earlier call stays the same while its contents change with the next one. The
 * first test runs without a fake engine and reads the answers for an index that has no player. The
 * others use a fixture whose hooks answer from values the test can change between calls.
 */
#include "game/battle/bridge/battle_player_proxy.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_battle_core.h"

namespace {

TEST(BattlePlayerProxyEngine, AnIndexWithoutAPlayerAnswersTheNoPlayerValues) {
    BattlePlayerProxy proxy(2);
    // The character id and the gauge maximum answer -1, which tells a missing player apart from a
    // real 0. The other numbers are 0, lists are empty and records are null.
    EXPECT_EQ(proxy.GetCharacterId(), -1);
    EXPECT_EQ(proxy.GetGaugeMax(), -1);
    EXPECT_EQ(proxy.GetHp(), 0.0f);
    EXPECT_EQ(proxy.GetMaxHp(), 0.0f);
    EXPECT_EQ(proxy.GetCostumeId(), 0);
    EXPECT_EQ(proxy.GetSkillCount(), 0);
    EXPECT_EQ(proxy.GetGauge(), 0);
    EXPECT_EQ(proxy.GetComboDamage(), 0);
    EXPECT_EQ(proxy.GetComboHits(), 0);
    EXPECT_EQ(proxy.GetRoundsWon(), 0);
    EXPECT_EQ(proxy.GetMotionValue(), 0.0f);
    EXPECT_FALSE(proxy.IsModelVisible());
    EXPECT_FALSE(proxy.IsModelFlag2());
    EXPECT_FALSE(proxy.IsGaugeSkillReady());
    EXPECT_EQ(proxy.GetSkillInfo(0), nullptr);
    EXPECT_EQ(proxy.GetBuffInfo(0), nullptr);
    EXPECT_TRUE(proxy.GetStatusFlags().empty());
    EXPECT_TRUE(proxy.GetIntList().empty());
    EXPECT_TRUE(proxy.GetEffectRecords().empty());
    EXPECT_EQ(proxy.GetBoneName(0), "");
}

class BattlePlayerProxyTest : public testing::Test {
protected:
    BattlePlayerProxyTest() {
        // Reads the member at each call, so a test can change the number of skills while the proxy
        // is in use.
        engine_.on(&BattleCorePlayerGetSkillCount, [this](int) { return skillCount_; });
        engine_.on(&BattleCorePlayerGetSkillInfo, [this](int, int index) -> const void* {
            if (index < 0 || index >= skillCount_) return nullptr;
            skill_.Id = 100 + index;
            // Goes up with each query, so the value shows whether the proxy asked the engine again
            // or answered from its cache.
            skill_.Charge = ++charge_;
            // Every index shares this one record. The proxy has to copy it, or asking for skill 4
            // would also change what an earlier pointer to skill 0 shows.
            return &skill_;
        });
    }

    FakeBattleCore engine_;
    int skillCount_ = 3;
    int charge_ = 0;
    BattleSkillInfo skill_{};
    BattlePlayerProxy proxy_{1};
};

TEST_F(BattlePlayerProxyTest, ASkillIndexAnswersTheSameObjectOverwrittenEachTime) {
    const BattleSkillInfo* first = proxy_.GetSkillInfo(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Charge, 1);
    const BattleSkillInfo* second = proxy_.GetSkillInfo(0);
    // Both pointers name the same object, so the second call has also changed what the first one
    // shows. A caller that wants to compare two moments must copy the record.
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->Charge, 2);
    EXPECT_EQ(proxy_.GetSkillInfo(3), nullptr) << "the engine has no record beyond the count";

    // A grown count grows the cache and keeps what it had.
    skillCount_ = 5;
    const BattleSkillInfo* grown = proxy_.GetSkillInfo(4);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->Id, 104);
    // Growing from 3 to 5 must not move the existing objects, because callers may still hold
    // pointers to them.
    EXPECT_EQ(proxy_.GetSkillInfo(0), first);
}

TEST_F(BattlePlayerProxyTest, BeforeTheFighterExistsNoSkillCacheIsBuilt) {
    skillCount_ = 0;
    EXPECT_EQ(proxy_.GetSkillInfo(0), nullptr);
    // With a count of 0 the proxy stops before it asks for a record. The empty result is not
    // remembered, so the call after the count becomes 1 succeeds.
    EXPECT_EQ(engine_.count("PlayerGetSkillInfo"), 0);
    skillCount_ = 1;
    EXPECT_NE(proxy_.GetSkillInfo(0), nullptr) << "a later call tries again";
}

TEST_F(BattlePlayerProxyTest, BuffSlotsOutsideZeroToThreeAskTheEngineNothing) {
    BattleBuffInfo buff{7, 5, 2, 300};
    engine_.on(&BattleCorePlayerGetBuffInfo,
               [&](int, int index) -> const void* { return index == 1 ? &buff : nullptr; });
    EXPECT_EQ(proxy_.GetBuffInfo(4), nullptr);
    EXPECT_EQ(proxy_.GetBuffInfo(-1), nullptr);
    // Checked before the valid slots are asked, since those calls do reach the engine and would
    // raise the count.
    EXPECT_EQ(engine_.count("PlayerGetBuffInfo"), 0);
    EXPECT_EQ(proxy_.GetBuffInfo(0), nullptr) << "an empty slot";
    const BattleBuffInfo* got = proxy_.GetBuffInfo(1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Time2, 300);
    // Like the skills, a buff slot keeps its address from call to call.
    EXPECT_EQ(proxy_.GetBuffInfo(1), got);
}

TEST_F(BattlePlayerProxyTest, BoneTransformsKeepALongerArray) {
    std::vector<BattleBoneTransform> bones(42);
    // Each bone carries its own index as its x position, so the last one copied, 41, can be
    // recognised.
    for (int i = 0; i < 42; ++i) bones[static_cast<size_t>(i)].Position[0] = static_cast<float>(i);
    engine_.on(&BattleCorePlayerGetBoneTransforms, [&](int, int* count) -> const void* {
        *count = 42;
        return bones.data();
    });
    // With room for 60 and 42 bones to copy, the array keeps both its size and its storage.
    // Entries from 42 on are not bones, so the caller must go by the returned count.
    std::vector<BattleBoneTransform> transforms(60);
    const BattleBoneTransform* storage = transforms.data();
    EXPECT_EQ(proxy_.GetBoneTransforms(transforms), 42);
    EXPECT_EQ(transforms.size(), 60u);
    EXPECT_EQ(transforms.data(), storage);
    EXPECT_EQ(transforms[41].Position[0], 41.0f);

    // An array that is too short is enlarged, here from 10 to 42.
    std::vector<BattleBoneTransform> shorter(10);
    EXPECT_EQ(proxy_.GetBoneTransforms(shorter), 42);
    EXPECT_EQ(shorter.size(), 42u);
}

TEST_F(BattlePlayerProxyTest, StatusFlagsAndTheSingleIntAreReused) {
    std::vector<uint8_t> flags = {0, 3, 0, 1};
    engine_.on(&BattleCorePlayerGetStatusFlags, [&](int, int* count) -> const unsigned char* {
        *count = static_cast<int>(flags.size());
        return flags.data();
    });
    const std::vector<bool>& first = proxy_.GetStatusFlags();
    // Any byte other than zero counts as set, so 3 becomes true just like 1.
    EXPECT_EQ(first, (std::vector<bool>{false, true, false, true}));
    flags[0] = 9;
    // This call is what refreshes the list. The reference taken earlier then shows the changed
    // first flag.
    EXPECT_EQ(&proxy_.GetStatusFlags(), &first);
    EXPECT_TRUE(first[0]);

    std::vector<int> ints = {42};
    engine_.on(&BattleCorePlayerGetIntList, [&](int, int* count) -> const int* {
        *count = static_cast<int>(ints.size());
        return ints.data();
    });
    // Even a single value is copied into the proxy's own storage, so the span does not point into
    // the engine's memory.
    const std::span<const int32_t> single = proxy_.GetIntList();
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0], 42);
    EXPECT_NE(single.data(), ints.data()) << "copied";
    ints = {1, 2, 3};
    EXPECT_EQ(proxy_.GetIntList().size(), 3u);
}

}  // namespace
