#include "game/framework/dispatcher_job.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

using State = DispatcherJob::State;

TEST(DispatcherJobTest, RunEndsFinishedOrFailedAndRunsItsContinuations) {
    std::atomic<int> seen{0};
    const auto ok = DispatcherJob::Run([] {});
    ok->Wait();
    EXPECT_EQ(ok->get_State(), State::Finished);
    EXPECT_TRUE(ok->get_IsDone());
    ok->ContinueWith([&](DispatcherJob& job) { seen += job.get_State() == State::Finished ? 1 : 100; });
    EXPECT_EQ(seen, 1);

    const auto failing = DispatcherJob::Run([] { throw std::runtime_error("disk full"); });
    failing->Wait();
    EXPECT_EQ(failing->get_State(), State::Failed);
    EXPECT_THROW(std::rethrow_exception(failing->get_Error()), std::runtime_error);
}

TEST(DispatcherJobTest, OnlyForwardTransitionsAreAllowed) {
    DispatcherJob job;
    int continued = 0;
    job.ContinueWith([&](DispatcherJob&) { ++continued; });
    EXPECT_THROW(job.SetState(State::Finished), DispatcherJobError);
    job.SetState(State::Running);
    EXPECT_FALSE(job.get_IsDone());
    EXPECT_EQ(continued, 0);
    EXPECT_THROW(job.SetState(State::Running), DispatcherJobError);
    job.SetState(State::Failed);
    EXPECT_EQ(continued, 1);
    EXPECT_THROW(job.SetState(State::Finished), DispatcherJobError);
    job.Wait();
}

}  // namespace
