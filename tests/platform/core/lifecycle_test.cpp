/*
 * Checks which callbacks a behaviour receives, and in what order, while objects are created,
 * switched on and off, reparented, destroyed and shut down. Recorder components write "tag.Call"
 * strings into one shared journal, and take() empties it, so an expectation covers just what
 * happened since the previous take(). A Recorder's during hook runs test code inside a callback,
 * which is how objects are destroyed, spawned or made to throw in the middle of a frame. Frames
 * run only when a test calls tick(), so whatever shows up in the journal before a tick came
 * straight from the call that caused it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "tests/platform/core/journal.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public RuntimeTest {
protected:
    Ref<Recorder> add(GameObject& object, const std::string& tag) {
        return object.AddComponent<Recorder>(&journal, tag);
    }
    // Leaves an empty journal in place at the same address, so the pointer handed to the Recorders
    // in add() stays good. Calling it without using the result drops the entries of the setup.
    Journal take() { return std::exchange(journal, {}); }
    Journal journal;
};

TEST_F(LifecycleTest, CallsArriveInOrderThroughTheFirstFramesAndDestruction) {
    Ref<GameObject> object = GameObject::Create("hero");
    Ref<Recorder> a = add(*object, "a");
    Ref<Recorder> b = add(*object, "b");
    EXPECT_THAT(take(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));

    tick();
    EXPECT_THAT(take(),
                ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
    tick();
    EXPECT_THAT(take(), ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));

    // The hook receives the bare call name without the tag, so it compares with "Update" and not
    // "a.Update". Destroying from inside a's Update shows that b, later on the same object, still
    // gets its turn in this frame.
    a->during = [&](const std::string& call) {
        if (call == "Update") Object::Destroy(object.get());
    };
    tick();
    // Destroy takes effect at the end of the frame: the object still updates and late-updates.
    EXPECT_THAT(take(), ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable",
                                    "b.OnDisable", "a.OnDestroy", "b.OnDestroy"));
    // Nobody reset these handles. Comparison with nullptr and conversion to bool both look at
    // whether the object still lives, for the object itself as well as for its components.
    EXPECT_TRUE(object == nullptr);
    EXPECT_TRUE(a == nullptr);
    EXPECT_FALSE(b);
}

TEST_F(LifecycleTest, DestroyedHandleStaysValidUntilTheEndOfTheFrame) {
    Ref<GameObject> object = GameObject::Create("x");
    Object::Destroy(object);
    EXPECT_TRUE(object);
    // Destroy only marks the object here; the handle turns null when the frame ends.
    EXPECT_TRUE(object->destroyPending());
    tick();
    EXPECT_FALSE(object);
    // Going through a dead handle throws instead of touching freed memory. The cast to void
    // discards the result that is never produced.
    EXPECT_THROW((void)object->name(), MissingReferenceError);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    Ref<GameObject> object = GameObject::Create("x");
    // Must come before add(): on an active object AddComponent would run Awake and OnEnable at
    // once.
    object->SetActive(false);
    Ref<Recorder> r = add(*object, "r");
    tick();
    EXPECT_THAT(take(), IsEmpty());

    object->SetActive(true);
    // Awake and OnEnable run inside SetActive itself, before any tick, while Start waits for the
    // next frame.
    EXPECT_THAT(take(), ElementsAre("r.Awake", "r.OnEnable"));
    tick();
    EXPECT_THAT(take(), ElementsAre("r.Start", "r.Update", "r.LateUpdate"));
}

TEST_F(LifecycleTest, NeverWokenBehaviourGetsNoDestroyCall) {
    Ref<GameObject> object = GameObject::Create("x");
    object->SetActive(false);
    add(*object, "r");
    Object::Destroy(object);
    tick();
    // OnDisable and OnDestroy are owed only to a behaviour that has woken. The object is freed all
    // the same.
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeActiveSubtree) {
    Ref<GameObject> parent = GameObject::Create("parent");
    Ref<GameObject> child = GameObject::Create("child");
    Ref<GameObject> hidden = GameObject::Create("hidden");
    child->transform().SetParent(&parent->transform());
    hidden->transform().SetParent(&child->transform());
    // Its own flag stays false for the whole test, so "h" never appears in the journal, not even
    // after the parent is switched on again.
    hidden->SetActive(false);
    add(*parent, "p");
    add(*child, "c");
    add(*hidden, "h");
    tick();
    take();

    parent->SetActive(false);
    // The parent is told before the child, and both calls arrive within SetActive.
    EXPECT_THAT(take(), ElementsAre("p.OnDisable", "c.OnDisable"));
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the child's own flag and keeps its value; activeInHierarchy also depends on
    // the ancestors. Because the own flag survives, reactivating the parent brings the child back
    // without touching it.
    EXPECT_TRUE(child->activeSelf());
    tick();
    EXPECT_THAT(take(), IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(take(), ElementsAre("p.OnEnable", "c.OnEnable"));
    tick();  // no second Awake or Start
    EXPECT_THAT(take(), ElementsAre("p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"));
}

TEST_F(LifecycleTest, SetActiveWithTheSameStateSendsNothing) {
    Ref<GameObject> object = GameObject::Create("x");
    add(*object, "r");
    take();
    object->SetActive(true);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(LifecycleTest, DisabledBehaviourStartsWhenFirstEnabled) {
    Ref<GameObject> object = GameObject::Create("x");
    Ref<Recorder> r = add(*object, "r");
    r->setEnabled(false);
    tick();
    // Awake and OnEnable came from add() and OnDisable from setEnabled(false). The tick adds
    // nothing, since Start is held back while the behaviour is disabled.
    EXPECT_THAT(take(), ElementsAre("r.Awake", "r.OnEnable", "r.OnDisable"));

    r->setEnabled(true);
    tick();
    // The postponed Start is still due, and it runs in the first enabled frame ahead of Update.
    EXPECT_THAT(take(), ElementsAre("r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
    EXPECT_TRUE(r->isActiveAndEnabled());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisables) {
    Ref<GameObject> holder = GameObject::Create("holder");
    holder->SetActive(false);
    Ref<GameObject> object = GameObject::Create("x");
    add(*object, "r");
    take();
    // The move alone changes the effective state: the object's own flag stays true, so leaving the
    // inactive holder enables it again.
    object->transform().SetParent(&holder->transform());
    EXPECT_THAT(take(), ElementsAre("r.OnDisable"));
    object->transform().SetParent(nullptr);
    EXPECT_THAT(take(), ElementsAre("r.OnEnable"));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    Ref<GameObject> spawner = GameObject::Create("spawner");
    Ref<Recorder> s = add(*spawner, "s");
    tick();
    take();
    s->during = [&](const std::string& call) {
        if (call != "Update") return;
        s->during = nullptr;
        add(*GameObject::Create("spawned"), "n");
    };
    tick();
    // The new behaviour wakes within s.Update, but this frame's remaining passes leave it out, so
    // there is no n.LateUpdate here.
    EXPECT_THAT(take(), ElementsAre("s.Update", "n.Awake", "n.OnEnable", "s.LateUpdate"));
    tick();
    // Pending Start calls run before any Update of the frame, which puts n.Start ahead of s.Update
    // although s is older.
    EXPECT_THAT(take(), ElementsAre("n.Start", "s.Update", "n.Update", "s.LateUpdate", "n.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    Ref<GameObject> object = GameObject::Create("x");
    Ref<Recorder> a = add(*object, "a");
    Ref<Recorder> b = add(*object, "b");
    tick();
    take();
    Object::Destroy(a);
    tick();
    // Destroying a component is deferred like destroying an object: a goes through the whole frame
    // first, and b hears nothing of it.
    EXPECT_THAT(take(), ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable",
                                    "a.OnDestroy"));
    EXPECT_FALSE(a);
    EXPECT_TRUE(object);
    EXPECT_EQ(object->GetComponent<Recorder>(), b);
}

TEST_F(LifecycleTest, ErrorInOneUpdateIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    Ref<GameObject> object = GameObject::Create("x");
    Ref<Recorder> a = add(*object, "a");
    add(*object, "b");
    // The journal entry is written before the hook runs, so "a.Update" is listed even though the
    // hook throws.
    a->during = [](const std::string& call) {
        if (call == "Update") throw std::runtime_error("boom");
    };
    take();
    tick();
    // The exception ends just that one call: b still updates, and a itself still gets its
    // LateUpdate.
    EXPECT_THAT(take(),
                ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
    EXPECT_EQ(log.count(LogType::Exception), 1u);
    EXPECT_TRUE(log.contains("boom"));
}

TEST_F(LifecycleTest, TransformCannotBeDestroyed) {
    LogCapture log;
    Ref<GameObject> object = GameObject::Create("x");
    // The refusal shows up as one Error entry in the log and not as an exception, and the owning
    // object outlives the frame.
    Object::Destroy(&object->transform());
    tick();
    EXPECT_TRUE(object);
    EXPECT_EQ(log.count(LogType::Error), 1u);
}

TEST_F(LifecycleTest, QuitDestroysEverythingOnce) {
    add(*GameObject::Create("x"), "r");
    tick();
    take();
    runtime->quit();
    EXPECT_THAT(take(), ElementsAre("r.OnDisable", "r.OnDestroy"));
    // Destroying the runtime after quit() must not send the two calls a second time.
    runtime.reset();
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(LifecycleTest, OnlyOneRuntimeRunsAtATime) {
    EXPECT_THROW(Runtime{}, std::logic_error);
    // The failed construction leaves the fixture's runtime registered as the current one.
    EXPECT_EQ(Runtime::current(), &*runtime);
}

// One frame after a break, with or without pauseOnBreak: what ran in it.
class BreakTest : public LifecycleTest, public ::testing::WithParamInterface<bool> {
protected:
    Journal frameAfterBreak() {
        RuntimeOptions chosen = options();
        chosen.pauseOnBreak = GetParam();
        // Restarting comes first, so that the object below is created in the runtime that has the
        // chosen option.
        restart(std::move(chosen));
        Ref<GameObject> object = GameObject::Create("x");
        add(*object, "r");
        // This frame uses up Start, so the frame after the break can hold only Update and
        // LateUpdate.
        tick();
        take();
        Debug::Break();
        tick();
        return take();
    }
};

TEST_P(BreakTest, PausesOnlyWhenTheRuntimeIsToldTo) {
    const bool pauseOnBreak = GetParam();
    const Journal ran = frameAfterBreak();
    EXPECT_EQ(runtime->isPaused(), pauseOnBreak);
    if (pauseOnBreak) {
        // A paused runtime's tick runs no callbacks. After unpausing, one tick gives one Update;
        // the skipped frame is not made up for.
        EXPECT_THAT(ran, IsEmpty());
        runtime->setPaused(false);
        tick();
        EXPECT_THAT(take(), ElementsAre("r.Update", "r.LateUpdate"));
    } else {
        EXPECT_THAT(ran, ElementsAre("r.Update", "r.LateUpdate"));
    }
}

INSTANTIATE_TEST_SUITE_P(PauseOnBreak, BreakTest, ::testing::Bool());

}  // namespace
}  // namespace platform::testing
