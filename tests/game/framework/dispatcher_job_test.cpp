// Worker jobs: states and their rules, failures, waits, continuations and combined jobs.
#include "game/framework/dispatcher_job.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "game/framework/job_completion_source.h"
#include "tests/platform/core/log_capture.h"

namespace {

using State = DispatcherJobState;
using Ptr = DispatcherJob::Ptr;

// Rethrowing is the way to reach the text behind an exception_ptr. The index check sits inside the
// try block too, so an index past the end returns the text of std::out_of_range instead of
// throwing.
std::string InnerMessage(const JobAggregateException& failure, std::size_t index) {
    try {
        std::rethrow_exception(failure.InnerExceptions().at(index));
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Goes through Running because a Created job may not finish directly. For Faulted this sets only
// the state and supplies no exception, so tests that look at inner failures use Run with a
// throwing action instead.
Ptr FinishedJob(State state) {
    auto job = std::make_shared<DispatcherJob>();
    job->SetState(State::Running);
    job->SetState(state);
    return job;
}

// Pins the numeric codes, so that reordering the enumerators fails here. A new job starts as
// Created.
TEST(DispatcherJobTest, StateCodesAreThoseOfTheJobLibrary) {
    EXPECT_EQ(static_cast<int>(State::Created), 0);
    EXPECT_EQ(static_cast<int>(State::Running), 1);
    EXPECT_EQ(static_cast<int>(State::Completed), 2);
    EXPECT_EQ(static_cast<int>(State::Faulted), 3);
    EXPECT_EQ(DispatcherJob().get_State(), State::Created);
}

// From each state, where the job may go: true allowed, false throws; the same state does nothing.
TEST(DispatcherJobTest, SetStateFollowsItsRules) {
    struct Case {
        State from;
        State to;
        bool allowed;
    };
    const Case cases[] = {
        {State::Created, State::Running, true},    {State::Created, State::Completed, false},
        {State::Created, State::Faulted, false},   {State::Running, State::Created, false},
        {State::Running, State::Completed, true},  {State::Running, State::Faulted, true},
        {State::Completed, State::Running, false}, {State::Completed, State::Faulted, false},
        {State::Completed, State::Created, false}, {State::Faulted, State::Completed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DispatcherJob::StateName(c.from) + " -> " + DispatcherJob::StateName(c.to));
        auto job = std::make_shared<DispatcherJob>();
        // Brings the job to the starting state by allowed steps only. For Faulted -> Completed it
        // goes Created, Running, Faulted, and then tries Completed.
        if (c.from != State::Created) job->SetState(State::Running);
        if (DispatcherJob::IsDoneState(c.from)) job->SetState(c.from);
        if (c.allowed) {
            EXPECT_NO_THROW(job->SetState(c.to));
            EXPECT_EQ(job->get_State(), c.to);
        } else {
            try {
                job->SetState(c.to);
                ADD_FAILURE() << "no failure";
            } catch (const DispatcherJobError& e) {
                // The message must name both the current and the requested state.
                EXPECT_NE(std::string(e.what()).find(DispatcherJob::StateName(c.from)), std::string::npos);
                EXPECT_NE(std::string(e.what()).find(DispatcherJob::StateName(c.to)), std::string::npos);
            }
            // A refused change leaves the state as it was.
            EXPECT_EQ(job->get_State(), c.from);
        }
    }
}

TEST(DispatcherJobTest, TheSameStateAgainDoesNothingAndAnUnknownCodeThrows) {
    const Ptr job = FinishedJob(State::Completed);
    int calls = 0;
    // The job is already finished, so the callback runs on this thread before AddContinuation
    // returns, and a plain int is enough to count it.
    job->AddContinuation([&](DispatcherJob&) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_NO_THROW(job->SetState(State::Completed));
    EXPECT_EQ(calls, 1);
    DispatcherJob fresh;
    try {
        // A code outside the enumeration is refused, and the number itself appears in the message.
        fresh.SetState(static_cast<State>(7));
        ADD_FAILURE() << "no failure";
    } catch (const DispatcherJobError& e) {
        EXPECT_NE(std::string(e.what()).find('7'), std::string::npos);
    }
}

TEST(DispatcherJobTest, RunCompletesAndAThrowingActionFaultsWithExactlyThatFailure) {
    const Ptr ok = DispatcherJob::Run([] {});
    ok->Wait();
    EXPECT_EQ(ok->get_State(), State::Completed);
    EXPECT_EQ(ok->get_Failure(), nullptr);

    const Ptr failing = DispatcherJob::Run([] { throw std::runtime_error("disk full"); });
    // Wait returns normally for a faulted job; the failure has to be read from the job afterwards.
    failing->Wait();
    EXPECT_TRUE(failing->IsFaulted());
    ASSERT_NE(failing->get_Failure(), nullptr);
    // The thrown exception is wrapped once: an aggregate holding exactly the "disk full" error.
    // get_Error gives that aggregate as an exception_ptr, not the inner error.
    ASSERT_EQ(failing->get_Failure()->InnerExceptions().size(), 1u);
    EXPECT_EQ(InnerMessage(*failing->get_Failure(), 0), "disk full");
    EXPECT_THROW(std::rethrow_exception(failing->get_Error()), JobAggregateException);
}

TEST(DispatcherJobTest, ContinuationsRunOnceBeforeOrAfterTheFinish) {
    auto job = std::make_shared<DispatcherJob>();
    std::atomic<int> before{0};
    std::atomic<int> after{0};
    job->AddContinuation([&](DispatcherJob&) { ++before; });
    job->SetState(State::Running);
    // Entering Running does not release continuations; only finishing does.
    EXPECT_EQ(before, 0);
    job->SetState(State::Completed);
    job->AddContinuation([&](DispatcherJob&) { ++after; });
    // The repeated Completed must not run either callback a second time, so both counts stay at
    // one.
    job->SetState(State::Completed);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
}

TEST(DispatcherJobTest, AThrowingContinuationIsLoggedAndTheOthersStillRun) {
    platform::testing::LogCapture log;
    auto job = std::make_shared<DispatcherJob>();
    int ran = 0;
    // Added first on purpose, so that the second callback runs only if the loop goes on after an
    // exception. The exception must not reach the caller of SetState or alter the finished state.
    job->AddContinuation([](DispatcherJob&) { throw std::runtime_error("bad callback"); });
    job->AddContinuation([&](DispatcherJob&) { ++ran; });
    job->SetState(State::Running);
    EXPECT_NO_THROW(job->SetState(State::Completed));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(job->get_State(), State::Completed);
    EXPECT_TRUE(log.contains("bad callback"));
}

TEST(DispatcherJobTest, ContinueWithRunsItsCallbackAfterCompletedAndFaultedJobs) {
    for (const State end : {State::Completed, State::Faulted}) {
        SCOPED_TRACE(DispatcherJob::StateName(end));
        const Ptr antecedent = FinishedJob(end);
        // -1 lies outside the state codes 0 to 3, so a callback that never ran cannot pass for one
        // that saw a state.
        std::atomic<int> seen{-1};
        const Ptr continuation =
            antecedent->ContinueWith([&](DispatcherJob& job) { seen = static_cast<int>(job.get_State()); });
        // The wait also keeps seen alive for the callback, which holds it by reference.
        continuation->Wait();
        EXPECT_EQ(seen, static_cast<int>(end));
        // The continuation is a job with its own outcome: it completes even after a faulted
        // antecedent, and faults only when its own callback throws, as below.
        EXPECT_EQ(continuation->get_State(), State::Completed);
    }
    const Ptr throwing = FinishedJob(State::Completed)->ContinueWith([](DispatcherJob&) {
        throw std::logic_error("callback failed");
    });
    throwing->Wait();
    EXPECT_TRUE(throwing->IsFaulted());
}

TEST(DispatcherJobTest, ContinueWithWaitsForARunningAntecedent) {
    // Holds the antecedent in its action until count_down, so it cannot finish before the first
    // check.
    std::latch release(1);
    const Ptr slow = DispatcherJob::Run([&] { release.wait(); });
    std::atomic<bool> called{false};
    const Ptr continuation = slow->ContinueWith([&](DispatcherJob& job) { called = job.get_IsDone(); });
    // Gives a continuation that wrongly starts early the time to show itself. Correct code passes
    // whatever the delay, because the antecedent is still blocked.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(continuation->get_IsDone());
    // Must come before the wait, which would otherwise never return.
    release.count_down();
    continuation->Wait();
    EXPECT_TRUE(called);
}

TEST(DispatcherJobTest, WhenAllChecksItsArgument) {
    EXPECT_THROW(DispatcherJob::WhenAll(nullptr), std::invalid_argument);
    const std::vector<Ptr> withHole{FinishedJob(State::Completed), nullptr};
    // One null member is enough to refuse the whole list, even when the others are finished.
    EXPECT_THROW(DispatcherJob::WhenAll(withHole), std::invalid_argument);
}

TEST(DispatcherJobTest, WhenAllOfNothingIsTheOneSharedJob) {
    const Ptr first = DispatcherJob::WhenAll(std::vector<Ptr>{});
    const Ptr second = DispatcherJob::WhenAll(std::vector<Ptr>{});
    // The pointers themselves are compared: an empty list makes no new job but returns the one
    // from Completed().
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, DispatcherJob::Completed());
    first->Wait();
    EXPECT_EQ(first->get_State(), State::Completed);
}

// Members already finished: the combined job is finished when WhenAll returns.
TEST(DispatcherJobTest, WhenAllOfFinishedJobsIsFinishedAtConstruction) {
    struct Case {
        std::vector<State> members;
        State expected;
        // Number of faulted members, each adding one inner failure: Faulted, Completed, Faulted
        // gives 2.
        std::size_t inner;
    };
    const Case cases[] = {
        {{State::Completed, State::Completed}, State::Completed, 0},
        {{State::Completed, State::Faulted}, State::Faulted, 1},
        {{State::Faulted, State::Completed, State::Faulted}, State::Faulted, 2},
    };
    for (const Case& c : cases) {
        std::vector<Ptr> members;
        for (const State state : c.members) {
            // Run with a throwing action gives the member a real failure to hand on.
            members.push_back(state == State::Faulted
                                  ? DispatcherJob::Run([] { throw std::runtime_error("m"); })
                                  : FinishedJob(state));
            // With every member finished first, the state of the combined job can be checked below
            // without a wait.
            members.back()->Wait();
        }
        const Ptr combined = DispatcherJob::WhenAll(members);
        EXPECT_EQ(combined->get_State(), c.expected);
        if (c.inner == 0) {
            EXPECT_EQ(combined->get_Failure(), nullptr);
            // A combined job without faulted members has no failure object at all, rather than an
            // empty aggregate.
            continue;
        }
        ASSERT_NE(combined->get_Failure(), nullptr);
        ASSERT_EQ(combined->get_Failure()->InnerExceptions().size(), c.inner);
        // Each inner failure is the faulted member's own aggregate.
        try {
            std::rethrow_exception(combined->get_Failure()->InnerExceptions()[0]);
        } catch (const JobAggregateException& member) {
            // Two levels are unwrapped: the combined aggregate holds the member's aggregate, which
            // holds the runtime_error with text "m".
            EXPECT_EQ(InnerMessage(member, 0), "m");
        }
    }
}

// The mended fault: a member still queued (Created) keeps the combined job unfinished.
TEST(DispatcherJobTest, WhenAllWaitsForAMemberThatHasNotStarted) {
    JobCompletionSource<bool> queued;
    const Ptr combined =
        DispatcherJob::WhenAll(std::vector<Ptr>{FinishedJob(State::Completed), queued.get_Job()});
    EXPECT_FALSE(combined->get_IsDone());
    // Finishes the last member on this thread, and the combined job is completed within the call,
    // so no wait is needed before reading its state.
    queued.SetResult(true);
    EXPECT_EQ(combined->get_State(), State::Completed);
}

TEST(DispatcherJobTest, WhenAllCompletesOnlyAfterItsSlowestMember) {
    std::latch release(1);
    std::vector<Ptr> members{DispatcherJob::Run([] {}), DispatcherJob::Run([&] { release.wait(); })};
    const Ptr combined = DispatcherJob::WhenAll(members);
    // Makes sure one member is really finished, so the next check shows that a single finished
    // member is not enough.
    members[0]->Wait();
    EXPECT_FALSE(combined->get_IsDone());
    release.count_down();
    combined->Wait();
    EXPECT_EQ(combined->get_State(), State::Completed);
}

// Members that finish at the same moment on two threads: one transition, nothing thrown.
TEST(DispatcherJobTest, MembersFinishingTogetherLeaveTheCombinedJobCompleted) {
    // Repeated because the overlap of the two threads depends on scheduling.
    for (int round = 0; round < 50; ++round) {
        // Both actions meet at the latch and leave it together. They have to run on two threads at
        // once; one after the other, the first would block forever.
        std::latch start(2);
        const std::vector<Ptr> members{DispatcherJob::Run([&] { start.arrive_and_wait(); }),
                                       DispatcherJob::Run([&] { start.arrive_and_wait(); })};
        const Ptr combined = DispatcherJob::WhenAll(members);
        // Shared: the drain runs on a member's thread after Wait has returned.
        const auto finishes = std::make_shared<std::atomic<int>>(0);
        combined->AddContinuation([finishes](DispatcherJob&) { ++*finishes; });
        combined->Wait();
        while (finishes->load() == 0) std::this_thread::yield();
        // The actions refer to the latch, which is destroyed at the end of the round, so both
        // members must be finished by then.
        for (const Ptr& member : members) member->Wait();
        EXPECT_EQ(combined->get_State(), State::Completed);
        // Leaves time for a second, wrong run of the continuation to raise the count above one.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_EQ(finishes->load(), 1);
    }
}

}  // namespace
