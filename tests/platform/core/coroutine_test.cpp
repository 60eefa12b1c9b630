/*
 * Checks when suspended coroutines resume, what stops them and where their errors go. Small
 * routines write a frame number, a step count or a journal entry through pointers to test state,
 * and the tests advance the runtime with tick() and compare what was written. A routine runs
 * inside StartCoroutine up to its first wait and moves on from there during ticks. Lifetime is
 * watched apart from progress: FrameGuard counts coroutine frames still alive, while the step
 * counters show how often a loop was resumed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "tests/platform/core/journal.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

class Host : public Behaviour {};

// Counts live coroutine frames: a frame that is stopped must be destroyed, not leaked.
struct FrameGuard {
    explicit FrameGuard(int* live) : live_(live) { ++*live_; }
    // As a local of the coroutine body, the guard is also destroyed when a suspended frame is
    // destroyed, so the count drops even if the body never reaches its end.
    ~FrameGuard() { --*live_; }
    // Not owned: the counter must outlive the coroutine frame, whose destruction writes through
    // this pointer.
    int* live_;
};

// Each routine records the frame in which it got past its wait.
Routine AfterNextFrame(int* at) {
    co_await NextFrame{};
    *at = Time::frameCount();
}
Routine AfterSeconds(int* at, float seconds) {
    co_await WaitForSeconds(seconds);
    *at = Time::frameCount();
}
Routine AfterRealtime(int* at, float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    *at = Time::frameCount();
}
Routine AfterEndOfFrame(int* at) {
    co_await WaitForEndOfFrame{};
    *at = Time::frameCount();
}
Routine AfterFrameThree(int* at) {
    // The condition is false in frames 1 and 2 and first holds in frame 3.
    co_await WaitUntil([] { return Time::frameCount() >= 3; });
    *at = Time::frameCount();
}
// Packs two resume frames into one number: the nested second ends in frame 4 and the extra wait in
// frame 5, giving 4 * 100 + 5 = 405.
Routine AfterNestedThenNextFrame(int* at) {
    // Lives in this coroutine's own frame, so the nested routine can write to it while the parent
    // is suspended.
    int inner = 0;
    co_await AfterSeconds(&inner, 1.0f);
    co_await NextFrame{};
    *at = inner * 100 + Time::frameCount();
}

struct WaitCase {
    const char* name;
    // A plain function pointer; lambdas without captures convert to it, which lets a case fix the
    // duration.
    Routine (*make)(int*);
    int resumeFrame;  // ticks of 0.25 s, started before the first tick
};

class WaitTest : public RuntimeTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, ResumesInTheExpectedFrame) {
    Ref<Host> host = GameObject::Create("host")->AddComponent<Host>();
    int at = -1;
    host->StartCoroutine(GetParam().make(&at));
    // Ends at the first resume. The bound of 8 stops a wait that never finishes, and the
    // comparison below then fails on -1.
    for (int frame = 1; frame <= 8 && at < 0; ++frame) tick();
    EXPECT_EQ(at, GetParam().resumeFrame);
    EXPECT_EQ(runtime->coroutines().running(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTest,
    ::testing::Values(WaitCase{"NextFrame", AfterNextFrame, 1},
                      WaitCase{"OneSecond", [](int* at) { return AfterSeconds(at, 1.0f); }, 4},
                      WaitCase{"ZeroSeconds", [](int* at) { return AfterSeconds(at, 0.0f); }, 1},
                      WaitCase{"JustOverOneFrame", [](int* at) { return AfterSeconds(at, 0.3f); }, 2},
                      WaitCase{"HalfSecondRealtime", [](int* at) { return AfterRealtime(at, 0.5f); }, 2},
                      WaitCase{"EndOfFrame", AfterEndOfFrame, 1}, WaitCase{"Until", AfterFrameThree, 3},
                      WaitCase{"Nested", AfterNestedThenNextFrame, 405}),
    [](const auto& info) { return std::string(info.param.name); });

class CoroutineTest : public RuntimeTest {
protected:
    Journal journal;
    int live = 0;  // frames alive, counted by FrameGuard
    int a = 0, b = 0, c = 0, steps = 0;
};

Routine Steps(Journal* journal) {
    journal->push_back("co.begin");
    co_await NextFrame{};
    journal->push_back("co.afterNextFrame");
    co_await WaitForEndOfFrame{};
    journal->push_back("co.afterEndOfFrame");
}

TEST_F(CoroutineTest, ResumesAfterUpdateAndAtTheEndOfTheFrame) {
    Ref<GameObject> object = GameObject::Create("x");
    Ref<Recorder> recorder = object->AddComponent<Recorder>(&journal, "r");
    // Lets the recorder's first frame pass, so that the journal later holds the calls of an
    // ordinary frame.
    tick();
    journal.clear();
    recorder->StartCoroutine(Steps(&journal));
    EXPECT_THAT(journal, ElementsAre("co.begin"));  // runs at once up to its first wait
    journal.clear();
    // One tick serves both waits: the end-of-frame wait begins when the first wait resumes and is
    // met in the same frame.
    tick();
    EXPECT_THAT(journal, ElementsAre("r.Update", "co.afterNextFrame", "r.LateUpdate", "co.afterEndOfFrame"));
}

TEST_F(CoroutineTest, StartedDuringUpdateWaitsForTheNextFrame) {
    Ref<Recorder> recorder = GameObject::Create("x")->AddComponent<Recorder>(&journal, "r");
    tick();
    recorder->during = [&](const std::string& call) {
        if (call != "Update") return;
        recorder->during = nullptr;
        recorder->StartCoroutine(Steps(&journal));
    };
    journal.clear();
    tick();
    // The next-frame wait began this frame, so only the following frame resumes it.
    EXPECT_THAT(journal, ElementsAre("r.Update", "co.begin", "r.LateUpdate"));
    journal.clear();
    tick();
    EXPECT_THAT(journal, ElementsAre("r.Update", "co.afterNextFrame", "r.LateUpdate", "co.afterEndOfFrame"));
}

TEST_F(CoroutineTest, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    Ref<Host> host = GameObject::Create("host")->AddComponent<Host>();
    int scaled = -1;
    int real = -1;
    Time::setTimeScale(0.0f);
    host->StartCoroutine(AfterSeconds(&scaled, 0.5f));
    host->StartCoroutine(AfterRealtime(&real, 0.5f));
    // Real time advances by 1.0 s here while scaled time stands still; the realtime wait is met at
    // 2 * 0.25 = 0.5 s.
    tick(4);
    EXPECT_EQ(scaled, -1);
    EXPECT_EQ(real, 2);

    Time::setTimeScale(2.0f);  // 0.5 scaled seconds per frame
    tick();
    EXPECT_EQ(scaled, 5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
}

TEST_F(CoroutineTest, SmoothDeltaFollowsTheScaledDeltaWithALag) {
    tick(3);
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.25f);  // steady frames: exactly the frame's delta
    tick(1, 0.5f);
    const float lagging = Time::smoothDeltaTime();
    EXPECT_GT(lagging, 0.25f);
    EXPECT_LT(lagging, 0.5f);
    Time::setTimeScale(0.0f);
    // The scaled delta is now 0. The smoothed value only approaches it, so forty frames and a
    // tolerance are used instead of equality.
    tick(40);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.0f, 1e-3f);
}

TEST_F(CoroutineTest, RealtimeWaitSeesTimeOutsideFrames) {
    Ref<Host> host = GameObject::Create("host")->AddComponent<Host>();
    int at = -1;
    host->StartCoroutine(AfterRealtime(&at, 10.0f));
    // Ten seconds pass with no frame running, so the first tick already finds the wait met
    // although the frame itself is short.
    clock->advance(10.0);
    tick();
    EXPECT_EQ(at, 1);
}

Routine Forever(int* live, int* steps) {
    FrameGuard guard(live);
    // The loop has no exit, so the live count can drop only when the frame is destroyed from
    // outside.
    for (;;) {
        co_await NextFrame{};
        ++*steps;
    }
}

Routine NestedForever(int* live, int* steps) {
    FrameGuard guard(live);
    co_await Forever(live, steps);
}

TEST_F(CoroutineTest, StopByHandleNameAndAll) {
    Ref<Host> host = GameObject::Create("host")->AddComponent<Host>();
    Coroutine first = host->StartCoroutine(Forever(&live, &a));
    host->StartCoroutine("blink", NestedForever(&live, &b));
    host->StartCoroutine("other", Forever(&live, &c));
    // One frame for each of the two plain routines, two for the nested pair.
    EXPECT_EQ(live, 4);
    tick();

    host->StopCoroutine(first);
    host->StopCoroutine(first);  // already stopped: nothing
    EXPECT_EQ(live, 3);
    host->StopCoroutine("blink");  // takes the nested frame with it
    EXPECT_EQ(live, 1);
    tick();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);

    host->StopAllCoroutines();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(runtime->coroutines().running(), 0u);
}

TEST_F(CoroutineTest, StopOnlyTouchesTheOwnersCoroutines) {
    Ref<GameObject> object = GameObject::Create("x");
    Ref<Host> one = object->AddComponent<Host>();
    Ref<Host> two = object->AddComponent<Host>();
    Coroutine mine = one->StartCoroutine("same", Forever(&live, &a));
    two->StartCoroutine("same", Forever(&live, &b));
    // A handle or a name acts only through the behaviour that started the coroutine: neither this
    // call nor the unknown name below stops anything.
    two->StopCoroutine(mine);
    two->StopCoroutine(std::string_view("none"));
    one->StopCoroutine("same");
    EXPECT_EQ(live, 1);
    EXPECT_EQ(runtime->coroutines().running(*two), 1u);
}

TEST_F(CoroutineTest, DeactivationAndDestructionStopDisablingDoesNot) {
    Ref<GameObject> object = GameObject::Create("x");
    Ref<Host> host = object->AddComponent<Host>();

    host->StartCoroutine(Forever(&live, &steps));
    host->setEnabled(false);
    tick();
    EXPECT_EQ(steps, 1);  // a disabled behaviour keeps its coroutines

    // Unlike disabling, deactivation destroys the waiting frame at once, without a tick.
    object->SetActive(false);
    EXPECT_EQ(live, 0);
    object->SetActive(true);
    tick();
    EXPECT_EQ(steps, 1);  // not resumed by reactivation

    host->StartCoroutine(Forever(&live, &steps));
    Object::Destroy(host);
    EXPECT_EQ(live, 1);
    tick();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(steps, 2);  // the destroy is at the end of the frame, after the resume
}

TEST_F(CoroutineTest, StartOnAnInactiveObjectIsRefused) {
    LogCapture log;
    Ref<GameObject> object = GameObject::Create("x");
    Ref<Host> host = object->AddComponent<Host>();
    object->SetActive(false);
    EXPECT_FALSE(host->StartCoroutine(Forever(&live, &steps)).isValid());
    EXPECT_EQ(live, 0);
    EXPECT_EQ(log.count(LogType::Error), 1u);
}

Routine StopsItself(Host* host, int* live, int* steps) {
    FrameGuard guard(live);
    // The body is still running here, so its frame cannot be destroyed yet; control goes on to the
    // wait below, and the stop takes effect without the step after it.
    host->StopAllCoroutines();
    co_await NextFrame{};
    ++*steps;
}

TEST_F(CoroutineTest, CoroutineCanStopItselfFromInside) {
    Ref<Host> host = GameObject::Create("x")->AddComponent<Host>();
    host->StartCoroutine(StopsItself(host.get(), &live, &steps));
    EXPECT_EQ(live, 0);
    tick();
    EXPECT_EQ(steps, 0);
}

Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("inner failed");
}

Routine CatchesNested(bool* caught) {
    try {
        co_await Throws();
    } catch (const std::runtime_error&) {
        *caught = true;
    }
}

TEST_F(CoroutineTest, ErrorsReachTheParentOrTheLog) {
    LogCapture log;
    Ref<Host> host = GameObject::Create("x")->AddComponent<Host>();
    bool caught = false;
    host->StartCoroutine(CatchesNested(&caught));
    host->StartCoroutine(Throws());
    tick();
    EXPECT_TRUE(caught);
    // Two routines threw, but only the one without a parent to catch it is logged.
    EXPECT_EQ(log.count(LogType::Exception), 1u);
    EXPECT_TRUE(log.contains("inner failed"));
    EXPECT_EQ(runtime->coroutines().running(), 0u);
}

TEST_F(CoroutineTest, ShutdownDestroysWaitingFrames) {
    Ref<Host> host = GameObject::Create("x")->AddComponent<Host>();
    host->StartCoroutine(NestedForever(&live, &steps));
    runtime.reset();
    EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace platform::testing
