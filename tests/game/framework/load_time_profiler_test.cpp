#include "game/framework/load_time_profiler.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::LogType;
using platform::testing::LogCapture;

class LoadTimeProfilerTest : public platform::testing::RuntimeTest {
protected:
    void SetUp() override {
        LoadTimeProfiler::Reset();
        LoadTimeProfiler::Enabled = true;
    }
    void TearDown() override {
        LoadTimeProfiler::Reset();
        LoadTimeProfiler::Enabled = false;
        RuntimeTest::TearDown();
    }
    void wait(double seconds) { clock->advance(seconds); }
};

TEST_F(LoadTimeProfilerTest, NestedStepsReportIndentedUnderTheirParent) {
    LoadTimeProfiler::Begin("A");
    wait(0.010);
    LoadTimeProfiler::Begin("B");
    wait(0.020);
    LoadTimeProfiler::End("B");
    wait(0.005);
    LoadTimeProfiler::End("A");
    EXPECT_EQ(LoadTimeProfiler::Report(), "A: 35 ms\n  B: 20 ms\n");
    EXPECT_EQ(LoadTimeProfiler::GetResults(), (std::map<std::string, std::int32_t>{{"A", 35}, {"B", 20}}));

    LogCapture log;
    LoadTimeProfiler::LogReport();
    EXPECT_TRUE(log.contains("A: 35 ms\n  B: 20 ms\n"));
    EXPECT_FALSE(LoadTimeProfiler::Enabled);
    // Disabled now: nothing is recorded and a second report writes nothing.
    LoadTimeProfiler::Begin("C");
    LoadTimeProfiler::End("C");
    LoadTimeProfiler::Enabled = true;
    EXPECT_TRUE(LoadTimeProfiler::GetResults().empty());
    LoadTimeProfiler::Enabled = false;
    log.clear();
    LoadTimeProfiler::LogReport();
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(LoadTimeProfilerTest, AStepNotMadeCurrentIsFoundAsTheCurrentStepsChild) {
    LoadTimeProfiler::Begin("A");
    LoadTimeProfiler::Begin("B", false);
    wait(0.004);
    LoadTimeProfiler::End("B");
    // A is still current: C becomes its child, not B's.
    LoadTimeProfiler::Begin("C");
    LoadTimeProfiler::End("C");
    LoadTimeProfiler::End("A");
    EXPECT_EQ(LoadTimeProfiler::Report(), "A: 4 ms\n  B: 4 ms\n  C: 0 ms\n");
}

TEST_F(LoadTimeProfilerTest, RepeatedPairsOfOneNameAddUp) {
    for (const double seconds : {0.25, 0.5}) {
        LoadTimeProfiler::Begin("A");
        wait(seconds);
        LoadTimeProfiler::End("A");
    }
    EXPECT_EQ(LoadTimeProfiler::GetResults().at("A"), 750);
}

TEST_F(LoadTimeProfilerTest, UnknownEndAndOtherThreadsAreLoggedAndChangeNothing) {
    // Before any Begin there is no main thread yet, so End is refused as off it.
    LogCapture log;
    LoadTimeProfiler::End("early");
    EXPECT_TRUE(log.contains(LoadTimeProfiler::kWrongThread));
    LoadTimeProfiler::Reset();
    LoadTimeProfiler::Begin("A");
    LoadTimeProfiler::End("A");
    log.clear();
    LoadTimeProfiler::End("never");
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_TRUE(log.contains(std::string(LoadTimeProfiler::kNotFound) + "never"));
    EXPECT_EQ(LoadTimeProfiler::GetResults().size(), 1u);

    LoadTimeProfiler::Begin("A");
    std::thread([] { LoadTimeProfiler::Begin("other"); }).join();
    EXPECT_TRUE(log.contains(LoadTimeProfiler::kWrongThread));
    EXPECT_EQ(LoadTimeProfiler::GetResults().count("other"), 0u);
}

TEST_F(LoadTimeProfilerTest, ANameUsedTwiceInTheTreeGivesOneResultAndOneWarning) {
    LoadTimeProfiler::Begin("A");
    LoadTimeProfiler::Begin("load");
    wait(0.003);
    LoadTimeProfiler::End("load");
    LoadTimeProfiler::End("A");
    LoadTimeProfiler::Begin("B");
    LoadTimeProfiler::Begin("load");
    wait(0.007);
    LoadTimeProfiler::End("load");
    LoadTimeProfiler::End("B");

    LogCapture log;
    const auto results = LoadTimeProfiler::GetResults();
    EXPECT_EQ(results.size(), 3u);
    EXPECT_EQ(results.at("load"), 3);
    EXPECT_EQ(log.count(LogType::Warning), 1u);
}

}  // namespace
