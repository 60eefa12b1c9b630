#include "game/framework/job_completion_source.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(JobCompletionSourceTest, JobStartsCreatedWithTheDefaultResult) {
    JobCompletionSource<int> source;
    EXPECT_EQ(source.get_Job()->get_State(), DispatcherJobState::Created);
    EXPECT_EQ(source.get_Job()->get_Result(), 0);
}

TEST(JobCompletionSourceTest, FirstResultWinsAndASecondSetResultThrows) {
    JobCompletionSource<std::string> source;
    EXPECT_TRUE(source.TrySetResult("first"));
    EXPECT_FALSE(source.TrySetResult("second"));
    EXPECT_THROW(source.SetResult("third"), std::logic_error);
    EXPECT_EQ(source.get_Job()->get_Result(), "first");
    EXPECT_EQ(source.get_Job()->get_State(), DispatcherJobState::Completed);
}

TEST(JobCompletionSourceTest, CompletingARunningJobFinishesIt) {
    DispatcherJobOf<int> job;
    job.SetState(DispatcherJobState::Running);
    EXPECT_TRUE(job.TrySetResult(4));
    EXPECT_EQ(job.get_State(), DispatcherJobState::Completed);
    EXPECT_EQ(job.get_Result(), 4);
}

TEST(JobCompletionSourceTest, FailedJobTakesNoResult) {
    DispatcherJobOf<int> job;
    job.SetState(DispatcherJobState::Running);
    job.SetState(DispatcherJobState::Faulted);
    EXPECT_FALSE(job.TrySetResult(4));
    EXPECT_EQ(job.get_Result(), 0);
}

TEST(JobCompletionSourceTest, ContinuationsRunOnceWithTheResultInPlace) {
    JobCompletionSource<int> source;
    std::atomic<int> seen{-1};
    std::atomic<int> runs{0};
    source.get_Job()->AddContinuation([&](DispatcherJob& job) {
        seen = static_cast<DispatcherJobOf<int>&>(job).get_Result();
        ++runs;
    });
    std::thread producer([&] { source.SetResult(7); });
    producer.join();
    EXPECT_FALSE(source.TrySetResult(8));
    EXPECT_EQ(seen.load(), 7);
    EXPECT_EQ(runs.load(), 1);
}

// One producer, several waiters (both waits) and racing late completions: every waiter sees the one
// result, exactly one completion succeeds.
TEST(JobCompletionSourceTest, OneProducerAndSeveralWaitingThreads) {
    for (int round = 0; round < 20; ++round) {
        JobCompletionSource<int> source;
        std::atomic<int> successes{0};
        std::atomic<int> wrong{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < 3; ++i) {
            threads.emplace_back([&] {
                source.WaitUntilDone();
                if (source.get_Job()->get_Result() != 42) ++wrong;
            });
            threads.emplace_back([&] {
                source.Wait();
                if (source.get_Job()->get_Result() != 42) ++wrong;
            });
        }
        threads.emplace_back([&] {
            if (source.TrySetResult(42)) ++successes;
        });
        for (int i = 0; i < 2; ++i) {
            threads.emplace_back([&] {
                std::this_thread::yield();
                if (source.TrySetResult(42)) ++successes;
            });
        }
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(successes.load(), 1);
        EXPECT_EQ(wrong.load(), 0);
    }
}

}  // namespace
