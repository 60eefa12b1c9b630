/*
 * Runs real threads, semaphores and mutexes and checks what the starter and the running thread
 * each observe. Entry functions report through their argument pointer into an object on the test's
 * stack, which therefore has to outlive the write. The tests read such an object after a join,
 * after the thread object's destructor or after a semaphore wait, so no result depends on timing
 * luck. Several checks show a failure as a hang instead of a wrong value, because the call under
 * test must return without blocking.
 */
#include "base/sys/thread.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

using KV::kResultDetached;
using KV::kResultFailed;
using KV::kResultOk;

// The result differs from the argument, so a join that handed back the argument itself would be
// noticed. The pointer is compared, never dereferenced.
void* returnsArgumentPlusOne(void* argument) {
    return static_cast<char*>(argument) + 1;
}

TEST(Thread, JoinHandsBackTheExitValueOnce) {
    char marker = 0;
    KV::Thread thread;
    EXPECT_EQ(thread.join(nullptr), kResultFailed);
    KV::ThreadParams params;
    // No entry has been set yet, so start refuses, and the same thread object can still be started
    // below.
    EXPECT_EQ(thread.start(params), kResultFailed);
    params.entry = &returnsArgumentPlusOne;
    params.argument = &marker;
    ASSERT_EQ(thread.start(params), kResultOk);
    void* exitValue = nullptr;
    EXPECT_EQ(thread.join(&exitValue), kResultOk);
    EXPECT_EQ(exitValue, &marker + 1);
    // The id stays readable after the join, and it is the new thread's id, not the caller's.
    EXPECT_NE(thread.getSystemId(), 0);
    EXPECT_NE(thread.getSystemId(), static_cast<int>(gettid()));
    EXPECT_EQ(thread.join(nullptr), kResultFailed);
    // A joined thread may be started again.
    EXPECT_EQ(thread.start(params), kResultOk);
    EXPECT_EQ(thread.join(nullptr), kResultOk);
}

struct Seen {
    // Linux thread names hold 15 characters and a terminator; pthread_getname_np refuses a smaller
    // buffer.
    char systemName[16] = {};
    std::size_t stackSize = 0;
    int nice = 0;
};

void* recordsItself(void* argument) {
    auto* seen = static_cast<Seen*>(argument);
    pthread_getname_np(pthread_self(), seen->systemName, sizeof(seen->systemName));
    pthread_attr_t attributes;
    // If the attributes can't be read, stackSize stays 0 and fails every lower bound in the stack
    // test.
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
        pthread_attr_getstacksize(&attributes, &seen->stackSize);
        pthread_attr_destroy(&attributes);
    }
    // On Linux the nice value belongs to the thread, and 0 means the calling one, so it has to be
    // read from inside the thread.
    seen->nice = getpriority(PRIO_PROCESS, 0);
    return nullptr;
}

// Overwrites entry and argument in its own copy of the params; the other settings pass through.
// The join comes before the return because the thread writes into this frame. The checks are
// EXPECTs since a fatal gtest assertion needs a function returning void.
Seen runRecording(KV::ThreadParams params) {
    Seen seen;
    KV::Thread thread;
    params.entry = &recordsItself;
    params.argument = &seen;
    EXPECT_EQ(thread.start(params), kResultOk);
    EXPECT_EQ(thread.join(nullptr), kResultOk);
    return seen;
}

TEST(Thread, NamesAreCutToTheirFields) {
    const std::string forty = "0123456789012345678901234567890123456789";
    struct Case {
        const char* name;
        std::string kept;
        std::string system;
    };
    const Case cases[] = {
        {"LUA GC", "LUA GC", "LUA GC"},
        {nullptr, "(Unknown)", "(Unknown)"},
        // The kernel keeps 15 characters.
        {forty.c_str(), forty.substr(0, 31), forty.substr(0, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        KV::ThreadParams params;
        params.name = c.name;
        Seen seen;
        // Started here and not through runRecording, because getName is asked of the thread object
        // after the join.
        KV::Thread thread;
        params.entry = &recordsItself;
        params.argument = &seen;
        ASSERT_EQ(thread.start(params), kResultOk);
        ASSERT_EQ(thread.join(nullptr), kResultOk);
        EXPECT_EQ(thread.getName(), c.kept);
        EXPECT_EQ(seen.systemName, c.system);
    }
}

TEST(Thread, StackSizeIsRaisedToTheMinimum) {
    struct Case {
        std::uint64_t requested;
        std::size_t atLeast;
    };
    // Sizes in bytes: 0 and 100 are both raised to 0x4000 (16384), while 0x20000 (131072) is above
    // the minimum and must be granted in full.
    const Case cases[] = {{0, 0x4000}, {100, 0x4000}, {0x20000, 0x20000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        KV::ThreadParams params;
        params.stackSize = c.requested;
        const Seen seen = runRecording(params);
        EXPECT_GE(seen.stackSize, c.atLeast);
        // Far below the system default of megabytes (a sanitizer's runtime may add some room).
        EXPECT_LT(seen.stackSize, 0x100000u);
    }
}

TEST(Thread, PriorityClassesSetTheNiceValue) {
    // Started from a thread of nice 5, so that inheriting shows; lowering a nice value needs a privilege
    // the tests may not have, and a refused change must still run the thread at the inherited value.
    constexpr int kStarterNice = 5;
    struct Case {
        int priority;
        int nice;
    };
    // Class 0 leaves the inherited 5 alone, 1 to 5 run from 19 down to -8, and the out-of-range 9
    // gives 0, as class 3 does.
    const Case cases[] = {{0, kStarterNice}, {1, 19}, {2, 10}, {3, 0}, {4, -4}, {5, -8}, {9, 0}};
    std::vector<Seen> seen(std::size(cases));
    int starterNice = 0;
    // A separate thread takes the nice value of 5, since the test's own thread might not be
    // allowed to lower its value again afterwards.
    std::thread starter([&] {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kStarterNice);
        starterNice = getpriority(PRIO_PROCESS, 0);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            KV::ThreadParams params;
            params.priority = cases[i].priority;
            seen[i] = runRecording(params);
        }
    });
    starter.join();
    ASSERT_EQ(starterNice, kStarterNice);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "class " << cases[i].priority);
        // Going from 5 to 10 or 19 needs no privilege, so those must match exactly. Class 3 wants
        // 0, which is a lowering: either 0 or the inherited 5 passes.
        if (cases[i].nice >= kStarterNice) {
            EXPECT_EQ(seen[i].nice, cases[i].nice);
        } else {
            EXPECT_TRUE(seen[i].nice == cases[i].nice || seen[i].nice == kStarterNice) << seen[i].nice;
        }
    }
}

struct DetachedRun {
    KV::Semaphore mayFinish;
    KV::Semaphore finished;
};

void* waitsToFinish(void* argument) {
    auto* run = static_cast<DetachedRun*>(argument);
    run->mayFinish.wait();
    run->finished.post();
    return nullptr;
}

TEST(Thread, DetachedThreadIsNotJoined) {
    DetachedRun run;
    // Both semaphores start empty, so the thread blocks in mayFinish.wait() until the post after
    // the inner scope. A destructor that joined would never reach that post.
    ASSERT_EQ(run.mayFinish.init(0, 1), kResultOk);
    ASSERT_EQ(run.finished.init(0, 1), kResultOk);
    {
        KV::Thread thread;
        KV::ThreadParams params;
        params.entry = &waitsToFinish;
        params.argument = &run;
        params.detached = true;
        ASSERT_EQ(thread.start(params), kResultOk);
        // The thread is still waiting: join must not wait for it, nor must the destructor.
        EXPECT_EQ(thread.join(nullptr), kResultDetached);
    }
    run.mayFinish.post();
    run.finished.wait();
}

void* setsFlagLate(void* argument) {
    // The delay makes it likely that the destructor is entered before the store; one that didn't
    // wait would then leave the flag false.
    KV::sleepMilliseconds(20);
    static_cast<std::atomic<bool>*>(argument)->store(true);
    return nullptr;
}

TEST(Thread, DestructorJoinsARunningThread) {
    std::atomic<bool> done{false};
    {
        KV::Thread thread;
        KV::ThreadParams params;
        params.entry = &setsFlagLate;
        params.argument = &done;
        ASSERT_EQ(thread.start(params), kResultOk);
    }
    EXPECT_TRUE(done.load());
}

TEST(Semaphore, PostsBeyondTheMaximumAreTakenBack) {
    struct Case {
        int initial;
        int maximum;
        int posts;
        int takes;
    };
    // Expected takes are initial plus posts, capped at the maximum: 2 + 1 gives 3 under a maximum
    // of 5, while 0 + 10 gives 1 under a maximum of 1.
    const Case cases[] = {{0, 10, 3, 3}, {2, 5, 0, 2}, {2, 5, 1, 3}, {0, 1, 10, 1}, {0, 3, 10, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.initial << " of " << c.maximum << ", " << c.posts << " posts");
        KV::Semaphore semaphore;
        ASSERT_EQ(semaphore.init(c.initial, c.maximum), kResultOk);
        for (int i = 0; i < c.posts; ++i) semaphore.post();
        // The first take goes through wait() to show that it returns at once on a positive count.
        // With nothing to take it would block forever, hence the guard.
        if (c.takes > 0) {
            semaphore.wait();
        }
        int takes = c.takes > 0 ? 1 : 0;
        while (semaphore.tryWait()) ++takes;
        EXPECT_EQ(takes, c.takes);
    }
}

TEST(Semaphore, WaitReturnsOnAPostFromAnotherThread) {
    KV::Semaphore ready;
    KV::Semaphore answer;
    ASSERT_EQ(ready.init(0, 1), kResultOk);
    ASSERT_EQ(answer.init(0, 1), kResultOk);
    std::thread waiter([&] {
        ready.wait();
        answer.post();
    });
    ready.post();
    // Returns once the waiter has got past ready.wait(), whichever of the two threads ran first.
    // The single post is then used up, so the final tryWait fails.
    answer.wait();
    waiter.join();
    EXPECT_FALSE(ready.tryWait());
}

TEST(Semaphore, RefusedSemaphoreStaysUninitialised) {
    KV::Semaphore semaphore;
    EXPECT_EQ(semaphore.init(-1, 1), kResultFailed);
    EXPECT_FALSE(semaphore.isInitialized());
    // On a semaphore whose init was refused, post and wait must do nothing and return; a wait that
    // blocked would hang the test.
    semaphore.post();
    semaphore.wait();
    EXPECT_FALSE(semaphore.tryWait());
}

TEST(Mutex, ReentersOnItsThreadAndExcludesOthers) {
    KV::Mutex mutex;
    ASSERT_EQ(mutex.init(), 0);
    // Tries from a second thread, because the owning thread would be let in again. A successful
    // try is undone at once, so the probe leaves the lock count as it was.
    const auto otherThreadGetsIt = [&mutex] {
        bool got = false;
        std::thread other([&] {
            got = mutex.tryLock();
            if (got) mutex.unlock();
        });
        other.join();
        return got;
    };
    for (int i = 0; i < 3; ++i) ASSERT_EQ(mutex.lock(), 0);
    EXPECT_EQ(mutex.getLockCount(), 3);
    EXPECT_FALSE(otherThreadGetsIt());
    mutex.unlock();
    mutex.unlock();
    EXPECT_EQ(mutex.getLockCount(), 1);
    EXPECT_FALSE(otherThreadGetsIt());
    EXPECT_EQ(mutex.unlock(), 0);
    EXPECT_EQ(mutex.getLockCount(), 0);
    // One unlock more than there were locks reports an error and doesn't push the count below
    // zero.
    EXPECT_NE(mutex.unlock(), 0);
    EXPECT_EQ(mutex.getLockCount(), 0);
    EXPECT_TRUE(otherThreadGetsIt());
}

// The counter is a plain int, so overlapping holders could lose increments and miss 4 * 10000 =
// 40000. The nested lock also exercises re-entry under contention, and the final count of 0 shows
// that both guards released.
TEST(Mutex, SerialisesItsHolders) {
    KV::Mutex mutex;
    ASSERT_EQ(mutex.init(), 0);
    int counter = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) {
                KV::MutexLock lock(mutex);
                KV::MutexLock again(mutex);
                ++counter;
            }
        });
    }
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(counter, 40000);
    EXPECT_EQ(mutex.getLockCount(), 0);
}

}  // namespace
