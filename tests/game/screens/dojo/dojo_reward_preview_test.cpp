// The dojo reward preview: the damage tiers, the worked reward, the reward bands with their bounds,
// and the rank reward rows and power bands with theirs.
#include "game/screens/dojo/dojo_reward_preview.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/data/dojo_rank_reward_definition.h"
#include "game/data/dojo_reward_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/power_band_definition.h"
#include "game/screens/dojo/dojo_rank_rewards.h"
#include "game/ui/animated_number_text.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "tests/game/screens/dojo/dojo_rows.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Gives each test a preview built by hand and four reward bands in a fresh master data store.
// Silver and Gold both start at 972, so an amount from 972 to 2000 lies in two bands and the
// choice between them can be seen. The store is reset on the way in and out, which keeps the rows
// of one test from reaching the next.
class DojoRewardPreviewTest : public platform::testing::RuntimeTest {
protected:
    DojoRewardPreviewTest() {
        MasterDataStore::ResetInstance();
        const Ref<GameObject> object = GameObject::Create("Preview");
        preview = object->AddComponent<DojoRewardPreview>();
        preview->Icon = GameObject::Create("Icon")->AddComponent<platform::Image>();
        preview->Label = GameObject::Create("Label")->AddComponent<platform::Text>();
        preview->Amount = GameObject::Create("Amount")->AddComponent<AnimatedNumberText>();
        // Tests read the amount right after Show without running a frame, so a number still
        // counting up would fail them.
        preview->Amount->Instant = true;
        AddRewardBand(1, 0, 0, "icon_none", "Nothing");
        AddRewardBand(2, 1, 971, "icon_bronze", "Bronze");
        AddRewardBand(3, 972, 2000, "icon_silver", "Silver");
        AddRewardBand(4, 972, 5000, "icon_gold", "Gold");
    }
    ~DojoRewardPreviewTest() override { MasterDataStore::ResetInstance(); }

    static void AddRewardBand(int id, int min, int max, std::string icon, std::string label) {
        dojo_rows::AddRewardBand(id, min, max, std::move(icon), std::move(label));
    }
    // The reward id is made from the row id, and no catalog item is set up for it here: these
    // tests look only at which rows match and in what order.
    static void AddRankRow(int id, int min, int max, int order) {
        dojo_rows::AddRankRow(id, min, max, order, "rank_" + std::to_string(id));
    }

    Ref<DojoRewardPreview> preview;
};

TEST_F(DojoRewardPreviewTest, TheDamageTierFollowsTheRoundedUpDamagePerFight) {
    struct Case {
        std::int64_t damage;
        int fights;
        float tier;
    };
    // Each tier is checked on both sides of its bound. 1699 over 2 fights is 849.5, rounds up to
    // 850 and reaches tier 4, while 849 stays at 2. Tier 8 holds just 4900: 9799 over 2 rounds up
    // to it, and 9801 over 2 rounds up to 4901, which is tier 10. No fights give the lowest tier
    // instead of a division by zero.
    const std::vector<Case> cases = {
        {5000, 0, 2.0f},  {849, 1, 2.0f},   {1699, 2, 4.0f},  {850, 1, 4.0f},  {2049, 1, 4.0f},
        {2050, 1, 6.0f},  {9000, 4, 6.0f},  {4899, 1, 6.0f},  {4900, 1, 8.0f}, {9799, 2, 8.0f},
        {4901, 1, 10.0f}, {9801, 2, 10.0f}, {100000, 3, 10.0f},
        // Server stats at the ends of the range: the quotient leaves the int64 range.
        {std::numeric_limits<std::int64_t>::max(), 1, 10.0f}, {std::numeric_limits<std::int64_t>::min(), -1, 10.0f},
        {std::numeric_limits<std::int64_t>::min(), 1, 2.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(DojoRewardPreview::GetDamageTier(c.damage, c.fights), c.tier) << c.damage << "/" << c.fights;
    }
}

TEST_F(DojoRewardPreviewTest, ShowCountsToTheRewardOfTheFirstBandThatHoldsIt) {
    // The reward 972 is in Silver (972 to 2000) and in Gold (972 to 5000); Silver comes first and
    // wins.
    EXPECT_EQ(DojoRewardPreview::ComputeReward(4, 3, 9000, 1000), 972);
    preview->Show(4, 3, 9000, 1000);
    EXPECT_EQ(preview->Amount->text(), "972");
    EXPECT_EQ(preview->Label->text(), "Silver");
    EXPECT_TRUE(preview->Icon->enabled());
}

TEST_F(DojoRewardPreviewTest, ARewardPastTheInt64RangeIsHeldAtItsBound) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The two largest ints multiplied nearly fill the int64 range, so any further factor of the
    // reward passes it. The result must stop at the limit with the right sign rather than wrap
    // round into some band.
    EXPECT_EQ(DojoRewardPreview::ComputeReward(1, kMost, 0, kMost), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(DojoRewardPreview::ComputeReward(1, kMost, 0, -kMost), std::numeric_limits<std::int64_t>::min());
    preview->Show(1, kMost, 0, kMost);
    EXPECT_FALSE(preview->Icon->enabled());
}

TEST_F(DojoRewardPreviewTest, NoPowerGivesNoRewardAndAnAmountOutsideEveryBandHides) {
    // A reward of 0 is still a reward with a band: the band from 0 to 0 holds it and shows
    // "Nothing". Hiding is kept for an amount that no band holds.
    EXPECT_EQ(DojoRewardPreview::ComputeReward(4, 3, 9000, 0), 0);
    preview->Show(4, 3, 9000, 0);
    EXPECT_EQ(preview->Label->text(), "Nothing");
    preview->Show(1, 0, 1, 1000000);
    EXPECT_FALSE(preview->Icon->enabled());
    EXPECT_EQ(preview->Label->text(), "");
    // A hidden preview also falls back to the text "0", so the amount of an earlier Show does not
    // stay behind.
    EXPECT_EQ(preview->Amount->text(), "0");
}

TEST_F(DojoRewardPreviewTest, RewardBandsHoldTheirBoundsRankRowsAndPowerBandsDoNot) {
    // 971 is the upper bound of Bronze and 5000 that of Gold, and both still match; 5001 is past
    // the last band and gives null.
    EXPECT_EQ(DojoRewardPreview::FindRewardBand(971)->Label, "Bronze");
    EXPECT_EQ(DojoRewardPreview::FindRewardBand(5000)->Label, "Gold");
    EXPECT_EQ(DojoRewardPreview::FindRewardBand(5001), nullptr);

    AddRankRow(1, 100, 200, 5);
    AddRankRow(2, 150, 300, 2);
    AddRankRow(3, 150, 300, 2);
    EXPECT_TRUE(dojo_rank_rewards::Matching(100).empty());
    EXPECT_TRUE(dojo_rank_rewards::Matching(300).empty());
    // 160 lies inside all three rows. They come back by order, not by id: rows 2 and 3 share order
    // 2 and keep their table order, then row 1 follows with order 5.
    const auto both = dojo_rank_rewards::Matching(160);
    ASSERT_EQ(both.size(), 3u);
    EXPECT_EQ(both[0]->Id, 2);
    EXPECT_EQ(both[1]->Id, 3);
    EXPECT_EQ(dojo_rank_rewards::Matching(120).at(0)->Id, 1);

    PowerBandRow band;
    band.id = 1;
    band.grade = 3;
    band.lower = 1000;
    band.upper = 2000;
    MasterDataStore::Instance().PowerBands.Set(1, std::make_shared<PowerBandDefinition>(band));
    struct Case {
        int power;
        int max;
        int grade;
    };
    // With a band from 1000 to 2000, both bounds leave the two outputs at -1, and 1500 gives the
    // band's upper bound 2000 and its grade 3.
    for (const Case& c : std::vector<Case>{{1000, -1, -1}, {2000, -1, -1}, {1500, 2000, 3}}) {
        int max = -1;
        int grade = -1;
        OwnedUnitModel::GetPowerBand(c.power, max, grade);
        EXPECT_EQ(max, c.max) << c.power;
        EXPECT_EQ(grade, c.grade) << c.power;
    }
}

}  // namespace
