// The small shared services of the framework: the random source, the counter set and the text joins.
#include <gtest/gtest.h>

#include <vector>

#include "game/framework/counter_set.h"
#include "game/framework/random_source.h"
#include "game/framework/service_texts.h"
#include "game/framework/text_join.h"
#include "platform/core/player_prefs.h"
#include "platform/core/random.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::testing::LogCapture;

class SmallServicesTest : public platform::testing::RuntimeTest {};

TEST_F(SmallServicesTest, RandomSourceRangesAndTheSeed) {
    EXPECT_EQ(RandomSource().Range(3, 3), 3);
    EXPECT_EQ(RandomSource::RangeShared(3, 3), 3);
    RandomSource random;
    random.set_Seed(42);
    EXPECT_EQ(random.get_Seed(), 42);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(RandomSource::Value());
    random.set_Seed(42);  // the same seed replays the runtime's stream
    for (int i = 0; i < 5; ++i) EXPECT_EQ(RandomSource::Value(), first[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 1000; ++i) {
        const float value = RandomSource::Range(2.0f, 4.0f);
        EXPECT_GE(value, 2.0f);
        EXPECT_LE(value, 4.0f);
        const int whole = RandomSource::RangeShared(-2, 3);
        EXPECT_GE(whole, -2);
        EXPECT_LT(whole, 3);
    }
}

TEST_F(SmallServicesTest, CounterSetAddsSubtractsAndNotifies) {
    CounterSet counters(false);
    std::vector<double> seen;
    const CounterSet::Listener listener = [&](const double& value) { seen.push_back(value); };
    counters.Subscribe(2, listener);
    EXPECT_EQ(counters.Add(2, 1.5), 1.5);
    EXPECT_EQ(counters.Subtract(2, 2.0), -0.5);
    counters.Unsubscribe(2, listener);
    counters.Set(2, 9);
    EXPECT_EQ(seen, (std::vector<double>{0.0, 1.5, -0.5}));
    EXPECT_EQ(counters.Add0(2), 2);
    EXPECT_EQ(counters.Subtract1(1), -1);
    EXPECT_EQ(counters.Get(6), 0);
}

TEST_F(SmallServicesTest, ANegativeAmountLogsAndStillAdds) {
    CounterSet counters(false);
    LogCapture log;
    EXPECT_EQ(counters.Add(0, -1), -1);
    EXPECT_TRUE(log.contains(service_texts::kCounterNegativeAmount));
}

TEST_F(SmallServicesTest, IndicesOutsideTheSetLogAndChangeNothing) {
    CounterSet counters(false);
    for (const int index : {-1, 6, 100}) {
        LogCapture log;
        counters.Set(index, 5);
        counters.Add(index, 1);
        counters.Subtract(index, 1);
        EXPECT_EQ(log.count(platform::LogType::Error), 3u) << index;
        EXPECT_EQ(counters.Get(index), 0);
    }
}

TEST_F(SmallServicesTest, PersistedCountersReturnInASecondRuntime) {
    {
        CounterSet counters(true);
        counters.Set(0, 12.5);
        counters.Set(5, 3);
        counters.Save();
        platform::PlayerPrefs::Save();
    }
    restart();
    CounterSet again(true);
    EXPECT_EQ(again.Get(0), 12.5);
    EXPECT_EQ(again.Get(5), 3);
    EXPECT_EQ(again.Get(1), 0);
    // A change of the stored value reaches the counter.
    PrefsValue<double>(std::string(service_texts::kCounterKeyPrefix) + "1", 0.0).set_Value(4);
    CounterSet third(true);
    EXPECT_EQ(third.Get(1), 4);
}

TEST_F(SmallServicesTest, ADifferenceOfATenthOfANanoSavesNothing) {
    CounterSet counters(true);
    counters.Set(3, 1.0);
    counters.Save();
    const std::string key = std::string(service_texts::kCounterKeyPrefix) + "3";
    counters.Set(3, 1.0 + 1e-10);
    counters.Save();
    EXPECT_EQ(PrefsValue<double>(key, 0.0).get_Value(), 1.0);
    counters.Set(3, 1.0 + 1e-6);
    counters.Save();
    EXPECT_EQ(PrefsValue<double>(key, 0.0).get_Value(), 1.0 + 1e-6);
}

TEST_F(SmallServicesTest, CounterSetHolderBuildsItsSetWithTheFlag) {
    const CounterSetHolder<int> holder(false, std::make_shared<int>(7));
    EXPECT_FALSE(holder.get_Counters()->get_Persisted());
    EXPECT_EQ(*holder.get_Data(), 7);
}

TEST_F(SmallServicesTest, TextJoins) {
    EXPECT_EQ(TextJoin::WithPrefix("Arena"), "Fighting.Arena");
    EXPECT_EQ(TextJoin::Join("Arena", "Night"), "Fighting.Arena - Night");
}

}  // namespace
