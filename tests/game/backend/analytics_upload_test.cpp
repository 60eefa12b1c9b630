#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/backend/analytics_tracker.h"

namespace {

// The transport's fixed-format error text: the status at characters 53-55.
std::string ErrorText(const std::string& status) {
    std::string text = "HTTP/1.1 request to the analytics endpoint failed: [";
    text.resize(AnalyticsTracker::kStatusOffset, ' ');
    return text + status + " ] upload refused";
}

class AnalyticsUploadTest : public ::testing::Test {
protected:
    AnalyticsUploadTest() {
        tracker.availabilityCheck = [this](const std::string& target) { checks.push_back(target); };
        tracker.checkTarget = "analytics";
        for (int i = 0; i < 3; ++i) tracker.Track("e" + std::to_string(i), "{}", 0);
    }
    AnalyticsTracker tracker;
    std::vector<std::string> checks;
};

TEST_F(AnalyticsUploadTest, FailuresBackOffAndASuccessReturnsToTheInitialDelayKeepingTheCount) {
    std::vector<float> delays;
    for (int i = 0; i < 3; ++i) {
        tracker.OnUploadFailed(ErrorText("500"));
        delays.push_back(tracker.currentDelay);
    }
    EXPECT_EQ(delays, (std::vector<float>{0.5f, 1.5f, 3.5f}));
    EXPECT_EQ(tracker.pending().size(), 3u);
    tracker.sending = true;
    const std::vector<AnalyticsTracker::Record> batch(tracker.pending().begin(),
                                                      tracker.pending().begin() + 2);
    tracker.Track("late", "{}", 0);  // queued during the upload: stays
    tracker.OnUploadSucceeded(batch);
    EXPECT_EQ(tracker.currentDelay, AnalyticsTracker::kInitialDelaySeconds);
    EXPECT_FALSE(tracker.sending);
    EXPECT_EQ(tracker.failureCount, 3);
    ASSERT_EQ(tracker.pending().size(), 2u);
    EXPECT_EQ(tracker.pending()[0].name, "e2");
    EXPECT_EQ(tracker.pending()[1].name, "late");
    tracker.OnUploadFailed(ErrorText("500"));
    EXPECT_EQ(tracker.currentDelay, 7.5f);
}

struct StatusCase {
    const char* name;
    std::string text;
    bool keepOnBadRequest;
    bool checked;
    std::size_t left;
};

class AnalyticsStatusTest : public AnalyticsUploadTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(AnalyticsStatusTest, EachStatusHasItsRule) {
    const StatusCase& c = GetParam();
    tracker.keepOnBadRequest = c.keepOnBadRequest;
    tracker.sending = true;
    tracker.OnUploadFailed(c.text);
    EXPECT_EQ(checks, c.checked ? std::vector<std::string>{"analytics"} : std::vector<std::string>{});
    EXPECT_EQ(tracker.pending().size(), c.left);
    EXPECT_TRUE(tracker.sending);
    EXPECT_EQ(tracker.failureCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Statuses, AnalyticsStatusTest,
                         ::testing::Values(StatusCase{"s500", ErrorText("500"), false, false, 3},
                                           StatusCase{"s502", ErrorText("502"), false, false, 3},
                                           StatusCase{"s504", ErrorText("504"), false, false, 3},
                                           StatusCase{"s503", ErrorText("503"), false, true, 3},
                                           StatusCase{"s501", ErrorText("501"), false, true, 3},
                                           StatusCase{"s404", ErrorText("404"), false, true, 3},
                                           StatusCase{"s400_dropped", ErrorText("400"), false, false, 0},
                                           StatusCase{"s400_kept", ErrorText("400"), true, false, 3},
                                           StatusCase{"short", std::string(55, 'x'), false, false, 3},
                                           StatusCase{"no_number", ErrorText("abc"), false, false, 3},
                                           StatusCase{"unknown_code", ErrorText("999"), false, false, 3},
                                           StatusCase{"empty", "", false, false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsUploadTest, TheDelayStaysFiniteAndCappedThroughTenThousandFailures) {
    float highest = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        tracker.OnUploadFailed(ErrorText(i % 2 ? "502" : "500"));
        ASSERT_TRUE(std::isfinite(tracker.currentDelay));
        highest = std::max(highest, tracker.currentDelay);
    }
    EXPECT_EQ(highest, AnalyticsTracker::kMaxDelaySeconds);
    EXPECT_EQ(tracker.failureCount, 10000);
    // The last uncapped step and the first capped one.
    EXPECT_EQ(AnalyticsTracker::DelayAfter(9), 255.5f);
    EXPECT_EQ(AnalyticsTracker::DelayAfter(10), 300.0f);
}

}  // namespace
