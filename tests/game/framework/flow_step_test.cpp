/*
 * Drives trees of FlowStep by hand, mostly with updates of 1.0, and checks the order of events,
 * the frames in which conditions are polled, and what a failure does to a step and its parent. The
 * fixture holds a root and two logs: Watch writes lifecycle events to one, Logged writes polls to
 * the other, and comparing whole lists catches extra entries as well as missing ones. A step's
 * time counts from its own first update, so expected frames add up along a sequence. The last
 * tests attach handlers through FlowStepBinding and reuse the event log.
 */
#include "game/framework/flow_step.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/framework/flow_step_binding.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// Rethrowing is how the text is read back, as an exception_ptr gives no access to what it holds.
// The pointer must not be null; anything not derived from std::exception answers "?".
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "?";
    }
}

// Holds once the step has been updated for `frames` units of time.
StepCondition AfterTime(double frames) {
    // The time already includes the update being polled, so with updates of 1.0 AfterTime(1) holds
    // at the first poll and AfterTime(2) at the second.
    return [frames](FlowStep& step, double) { return step.get_Time() >= frames; };
}

StepCondition Never() {
    return [] { return false; };
}

class FlowStepTest : public ::testing::Test {
protected:
    // Records "name.Event" for the step's lifecycle events.
    void Watch(FlowStep& step) {
        const auto record = [this](const char* event) {
            return StepEvent([this, event](FlowStep& s) { events.push_back(s.get_Name() + "." + event); });
        };
        // Failed is not among these: a listener for it would change whether an error propagates to
        // the caller, so tests that need one add it themselves.
        step.add_Started(record("Started"));
        step.add_Satisfied(record("Satisfied"));
        step.add_ChildrenDone(record("ChildrenDone"));
        step.add_Suspended(record("Suspended"));
        step.add_Resumed(record("Resumed"));
        step.add_Cancelled(record("Cancelled"));
    }

    void WatchLastAdded(FlowStep& parent) { Watch(*parent.get_LastAdded()); }

    // A condition that logs each poll with the frame number, then answers `holds`.
    StepCondition Logged(std::function<bool(FlowStep&)> holds) {
        // `holds` is copied into the condition, while `frame` is read at each poll; a test that
        // calls Update itself must set `frame` first for the log to be right.
        return [this, holds](FlowStep& step, double) {
            polls.push_back(step.get_Name() + "@" + std::to_string(frame));
            return holds(step);
        };
    }

    // Updates once per frame with 1.0 until done; answers the number of frames used.
    int RunToEnd(FlowStep& root, int maxFrames = 50) {
        // `frame` carries on from its current value, so maxFrames limits the total, not the frames
        // of this call. It is raised before the update, which makes the first poll frame 1.
        while (frame < maxFrames) {
            ++frame;
            if (root.Update(1.0)) {
                return frame;
            }
        }
        return -1;
    }

    FlowStep root;
    std::vector<std::string> events;
    std::vector<std::string> polls;
    int frame = 0;
};

TEST_F(FlowStepTest, StepHoldingAtOnceIsDoneAfterOneUpdate) {
    FlowStep step(
        "A", [] { return true; }, true, true);
    Watch(step);

    // No time passes, so the step is not even started, although its condition would hold.
    EXPECT_FALSE(step.Update(0));
    EXPECT_THAT(events, IsEmpty());

    EXPECT_TRUE(step.Update(1.0));
    EXPECT_THAT(events, ElementsAre("A.Started", "A.Satisfied", "A.ChildrenDone"));
}

TEST_F(FlowStepTest, SequenceRunsEveryStepInTurnToTheEnd) {
    root.Then("A", Logged([](FlowStep& s) { return s.get_Time() >= 2; }));
    root.Then("B", Logged([](FlowStep&) { return true; }));
    root.Then("C", Logged([](FlowStep& s) { return s.get_Time() >= 3; }));
    Watch(root);

    // A takes 2 updates, B 1 and C 3; C's time starts at its own first poll in frame 4, so it
    // reaches 3 in frame 6.
    EXPECT_EQ(RunToEnd(root), 6);
    // Each step is first polled in the update after the one that found its predecessor done.
    EXPECT_THAT(polls, ElementsAre("A@1", "A@2", "B@3", "C@4", "C@5", "C@6"));
    EXPECT_THAT(events, ElementsAre("Root.Started", "Root.Satisfied", "Root.ChildrenDone"));
    EXPECT_FALSE(root.get_IsFailed());
}

TEST_F(FlowStepTest, NonBlockingStepsAheadOfABlockingOneStartRunningNextTick) {
    root.ThenSpawn("N", Logged([](FlowStep&) { return false; }));
    root.Then("B", Logged([](FlowStep& s) { return s.get_Time() >= 2; }));

    frame = 1;
    root.Update(1.0);
    // N stands ahead of B but is only released in this update; from the next one it is polled, and
    // before B.
    EXPECT_THAT(polls, ElementsAre("B@1"));
    frame = 2;
    root.Update(1.0);
    EXPECT_THAT(polls, ElementsAre("B@1", "N@2", "B@2"));
    // N is required and still pending.
    EXPECT_FALSE(root.get_IsDone());
}

TEST_F(FlowStepTest, PendingOptionalChildIsClosedWhenRequiredOnesAreDone) {
    root.Spawn("required", AfterTime(1));
    root.Spawn("optional", Never(), false);
    WatchLastAdded(root);

    // The required step holds at the first update, and that closes the optional one: it reports
    // Satisfied even though its condition never held.
    EXPECT_TRUE(root.Update(1.0));
    EXPECT_THAT(events, ElementsAre("optional.Started", "optional.Satisfied", "optional.ChildrenDone"));
}

TEST_F(FlowStepTest, HoldOpenStepRunsItsChildrenAtOnceAndEndsWhenClosed) {
    root.Spawn("service", true, false);
    FlowStep& service = *root.get_LastAdded();
    Watch(service);
    service.Then("job", Logged([](FlowStep&) { return true; }));
    root.Then("main", AfterTime(3));

    EXPECT_EQ(RunToEnd(root), 3);
    EXPECT_THAT(polls, ElementsAre("job@1"));
    // ChildrenDone comes before Satisfied here, as the job ends in frame 1 while the service stays
    // open until main is done in frame 3.
    EXPECT_THAT(events, ElementsAre("service.Started", "service.ChildrenDone", "service.Satisfied"));
}

TEST_F(FlowStepTest, InterruptSuspendsTheFrontUntilTheInterruptingStepIsDone) {
    root.Then("A", AfterTime(2));
    WatchLastAdded(root);
    root.Update(1.0);

    root.Interrupt("I", [] { return true; });
    WatchLastAdded(root);
    root.Update(1.0);
    root.Update(1.0);
    root.Update(1.0);

    EXPECT_THAT(events, ElementsAre("A.Started", "A.Suspended", "I.Started", "I.Satisfied", "I.ChildrenDone",
                                    "A.Resumed", "A.Satisfied", "A.ChildrenDone"));
    EXPECT_TRUE(root.get_IsDone());
}

TEST_F(FlowStepTest, FinishCancelsOncePendingStepsLastQueuedFirst) {
    FlowStep step("parent", Never(), true, true);
    step.Then("X", Never()).Then("Y", Never()).Spawn("Z", Never());
    for (const char* name : {"X", "Y", "Z"}) {
        Watch(*step.FindChild(name, true));
    }
    Watch(step);
    step.Update(1.0);
    events.clear();

    step.Finish();
    step.Finish();

    // The queue is emptied from the back, Y then X, then comes the spawned Z, and the parent is
    // last.
    EXPECT_THAT(events, ElementsAre("Y.Cancelled", "X.Cancelled", "Z.Cancelled", "parent.Cancelled"));
    EXPECT_TRUE(step.Update(1.0));
}

TEST_F(FlowStepTest, TickIntervalRunsWholeTicksAndCarriesTheRest) {
    std::vector<double> deltas;
    FlowStep step(
        "ticked",
        [&](FlowStep&, double dt) {
            deltas.push_back(dt);
            return false;
        },
        true, true);
    step.set_TickInterval(0.5);

    // 1.2 holds two ticks of 0.5, and 0.2 is kept; the later 0.3 fills that up to a third tick.
    // Time counts the ticks run, so it shows 1.0 and not 1.2.
    step.Update(1.2);
    EXPECT_THAT(deltas, ElementsAre(0.5, 0.5));
    EXPECT_DOUBLE_EQ(step.get_Time(), 1.0);
    step.Update(0.3);
    EXPECT_THAT(deltas, ElementsAre(0.5, 0.5, 0.5));
}

TEST_F(FlowStepTest, PollIntervalPollsOncePerWholeUnitOfOwnTime) {
    std::vector<double> deltas;
    std::vector<int> polledAt;
    FlowStep step(
        "polled",
        [&](FlowStep&, double dt) {
            deltas.push_back(dt);
            polledAt.push_back(frame);
            return false;
        },
        true, true);
    step.set_PollInterval(1.0);

    for (frame = 1; frame <= 5; ++frame) {
        // Two updates of 0.5 make one poll, which gets the gathered 1.0 as its dt. The fifth
        // leaves 0.5 unpolled, so the condition time stays at 2.0.
        step.Update(0.5);
    }
    EXPECT_THAT(polledAt, ElementsAre(2, 4));
    EXPECT_THAT(deltas, ElementsAre(1.0, 1.0));
    EXPECT_DOUBLE_EQ(step.get_ConditionTime(), 2.0);
}

TEST_F(FlowStepTest, SkipCompletesThePendingStepAtTheNextPositiveUpdate) {
    root.Then("stuck", Never());
    FlowStep& stuck = *root.get_LastAdded();
    Watch(stuck);
    root.Update(1.0);

    // Raises no event by itself; the step completes only in an update that has time in it.
    stuck.Skip();
    EXPECT_THAT(events, ElementsAre("stuck.Started"));
    EXPECT_FALSE(root.get_IsDone());

    EXPECT_TRUE(root.Update(1.0));
    EXPECT_THAT(events, ElementsAre("stuck.Started", "stuck.Satisfied", "stuck.ChildrenDone"));
}

TEST_F(FlowStepTest, SkipAllCompletesTheWholeTree) {
    root.Then("a", Never()).Then("b", Never());
    root.get_LastAdded()->Spawn("b.inner", Never());
    root.SkipAll();
    // a completes at the first update, b and its inner step at the second.
    EXPECT_EQ(RunToEnd(root), 2);
}

TEST_F(FlowStepTest, AddingToADoneStepReopensIt) {
    root.Then("first");
    Watch(root);
    EXPECT_TRUE(root.Update(1.0));

    root.Then("late", AfterTime(2));
    // Adding alone takes the done state back, before any update. The root does not start or get
    // satisfied again; only ChildrenDone is raised a second time.
    EXPECT_FALSE(root.get_IsDone());
    EXPECT_FALSE(root.Update(1.0));
    EXPECT_TRUE(root.Update(1.0));
    EXPECT_THAT(events,
                ElementsAre("Root.Started", "Root.Satisfied", "Root.ChildrenDone", "Root.ChildrenDone"));
}

TEST_F(FlowStepTest, FindChildSearchesTheQueueFirst) {
    root.Spawn("twin", Never()).Then("twin", Never()).Spawn("other", Never());
    // The spawned twin was added first, yet the queued one is found; being blocking tells them
    // apart.
    EXPECT_TRUE(root.FindChild("twin")->get_IsBlocking());
    EXPECT_EQ(root.FindChild("missing"), nullptr);
    try {
        root.FindChild("missing", true);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("missing"));
        EXPECT_THAT(error.what(), HasSubstr(FlowStep::kRootName));
    }
}

TEST_F(FlowStepTest, OutlineShowsTheQueueFrontAndEveryRunningChild) {
    root.Then("A").Then("B").Spawn("S", Never());
    root.get_LastAdded()->Spawn("S1", Never());
    // B is left out because it waits behind A, and no update is needed for S and S1 to be listed
    // as running. Each level is indented by three spaces.
    EXPECT_EQ(root.ToString(),
              "Step: Root\n"
              "Queue:\n"
              "   Step: A\n"
              "Running:\n"
              "   Step: S\n"
              "   Running:\n"
              "      Step: S1\n");
}

// --- failures ---

struct FailureCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Makes the step "load" fail in its own way.
    std::function<void(FlowStep& load, bool& throwNow)> arm;
};

class FlowStepFailureTest : public FlowStepTest, public ::testing::WithParamInterface<FailureCase> {};

// A step whose work failed is reported failed and stops the sequence: it is neither satisfied nor done,
// however long the tree runs, and the parent sees the failure.
TEST_P(FlowStepFailureTest, FailedStepIsNotSatisfiedAndStopsTheSequence) {
    bool throwNow = true;
    root.Then("load", AfterTime(1));
    FlowStep& load = *root.get_LastAdded();
    // Armed ahead of Watch, so a throwing Satisfied listener is added before the recorder, and
    // load.Satisfied is expected to stay out of the log.
    GetParam().arm(load, throwNow);
    Watch(load);
    root.Then("next", Logged([](FlowStep&) { return true; }));
    std::vector<std::string> reported;
    load.add_Failed([&](FlowStep& step, const std::exception_ptr& error) {
        reported.push_back(step.get_Name() + ": " + MessageOf(error));
    });

    // Ten updates without an end. A single report in that time shows that the failure is not
    // raised again each frame.
    EXPECT_EQ(RunToEnd(root, 10), -1);

    EXPECT_THAT(reported, ElementsAre("load: broken"));
    EXPECT_THAT(events, Not(Contains("load.Satisfied")));
    EXPECT_TRUE(load.get_IsFailed());
    EXPECT_FALSE(load.get_IsSatisfied());
    EXPECT_FALSE(load.get_IsDone());
    EXPECT_THAT(polls, IsEmpty());
    // The listener on load keeps the error from the caller, but the root still counts as failed
    // and hands out the same error.
    EXPECT_TRUE(root.get_IsFailed());
    EXPECT_EQ(MessageOf(root.get_Error()), "broken");
}

INSTANTIATE_TEST_SUITE_P(Sources, FlowStepFailureTest,
                         ::testing::Values(FailureCase{"Condition",
                                                       [](FlowStep& load, bool& throwNow) {
                                                           // Puts a throwing condition in place of
                                                           // AfterTime(1). It holds throwNow by reference, so
                                                           // the flag must live as long as the step is updated.
                                                           load.Init(
                                                               "load",
                                                               [&throwNow]() -> bool {
                                                                   if (throwNow)
                                                                       throw std::runtime_error("broken");
                                                                   return true;
                                                               },
                                                               true, true);
                                                       }},
                                           FailureCase{"StartedListener",
                                                       [](FlowStep& load, bool&) {
                                                           load.add_Started([](FlowStep&) {
                                                               throw std::runtime_error("broken");
                                                           });
                                                       }},
                                           FailureCase{"SatisfiedListener",
                                                       [](FlowStep& load, bool&) {
                                                           load.add_Satisfied([](FlowStep&) {
                                                               throw std::runtime_error("broken");
                                                           });
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowStepTest, FailureHandlerThatCompletesTheStepLetsTheSequenceGoOn) {
    int conditionCalls = 0;
    root.Then("load", [&]() -> bool {
        ++conditionCalls;
        throw std::runtime_error("offline");
    });
    FlowStep& load = *root.get_LastAdded();
    Watch(load);
    // Completing from inside the listener counts as a normal end: Satisfied is raised, next gets
    // its turn in frame 2, and the condition that threw is not called again.
    load.add_Failed([](FlowStep& step, const std::exception_ptr&) { step.Complete(); });
    root.Then("next", Logged([](FlowStep&) { return true; }));

    EXPECT_EQ(RunToEnd(root), 2);
    EXPECT_EQ(conditionCalls, 1);
    EXPECT_THAT(polls, ElementsAre("next@2"));
    EXPECT_THAT(events, ElementsAre("load.Started", "load.Satisfied", "load.ChildrenDone"));
    EXPECT_FALSE(root.get_IsFailed());
}

TEST_F(FlowStepTest, FailedStepCanBeCompletedLater) {
    root.Then("load", []() -> bool { throw std::runtime_error("offline"); });
    FlowStep& load = *root.get_LastAdded();
    // Does nothing, but its presence keeps Update from throwing, so the failed state can be looked
    // at.
    load.add_Failed([](FlowStep&, const std::exception_ptr&) {});
    root.Update(1.0);
    root.Update(1.0);
    ASSERT_TRUE(root.get_IsFailed());

    load.Complete();
    // The root's failure goes at once with the child's, without waiting for an update.
    EXPECT_FALSE(root.get_IsFailed());
    EXPECT_TRUE(root.Update(1.0));
}

TEST_F(FlowStepTest, ErrorWithoutFailedListenerPropagatesToTheCaller) {
    root.Then("load", []() -> bool { throw std::runtime_error("broken"); });
    // Neither load nor the root has a Failed listener, so the exception leaves Update.
    EXPECT_THROW(root.Update(1.0), std::runtime_error);
}

TEST_F(FlowStepTest, ChildErrorNotHandledByTheChildFailsTheParent) {
    FlowStep::Ptr load;
    root.Then("load", []() -> bool { throw std::runtime_error("broken"); });
    load = root.get_LastAdded();
    std::vector<std::string> reported;
    root.add_Failed([&](FlowStep& step, const std::exception_ptr& error) {
        reported.push_back(step.get_Name() + ": " + MessageOf(error));
    });

    EXPECT_FALSE(root.Update(1.0));
    EXPECT_FALSE(root.Update(1.0));
    // The report carries the root's name, not load's, as the listener sits on the root; the second
    // update adds no other.
    EXPECT_THAT(reported, ElementsAre(std::string(FlowStep::kRootName) + ": broken"));
    EXPECT_TRUE(root.get_IsFailed());
    EXPECT_FALSE(root.get_IsDone());
}

TEST_F(FlowStepTest, ErrorFromAFailedListenerPropagatesWithoutASecondReport) {
    int reports = 0;
    root.Then("load", []() -> bool { throw std::runtime_error("broken"); });
    root.get_LastAdded()->add_Failed([&](FlowStep&, const std::exception_ptr&) {
        ++reports;
        throw std::logic_error("handler broke");
    });
    // What comes out is the listener's logic_error, not the runtime_error that set it off.
    EXPECT_THROW(root.Update(1.0), std::logic_error);
    EXPECT_EQ(reports, 1);
}

TEST_F(FlowStepTest, FailedOptionalChildDoesNotHoldUpItsParent) {
    root.Spawn(
        "optional", []() -> bool { throw std::runtime_error("broken"); }, false);
    FlowStep& optional = *root.get_LastAdded();
    Watch(optional);
    optional.add_Failed([](FlowStep&, const std::exception_ptr&) {});
    root.Then("main", AfterTime(2));

    // main alone sets the length: it holds in frame 2. A pending optional child would be closed as
    // satisfied at that point, a failed one is not.
    EXPECT_EQ(RunToEnd(root), 2);
    EXPECT_FALSE(root.get_IsFailed());
    // It ends without being reported satisfied.
    EXPECT_THAT(events, ElementsAre("optional.Started"));
}

// --- bindings ---

class RecordingHandler : public FlowStepHandler {
public:
    // Keeps a reference to the log, which must outlive the handler and the steps that share it.
    explicit RecordingHandler(std::vector<std::string>& log, bool fails = false) : log_(log), fails_(fails) {}

    void OnStarted(FlowStep& step) override { log_.push_back(step.get_Name() + ".started"); }
    void OnSatisfied(FlowStep& step) override { log_.push_back(step.get_Name() + ".satisfied"); }
    void OnChildrenDone(FlowStep& step) override { log_.push_back(step.get_Name() + ".childrenDone"); }
    void OnCancelled(FlowStep& step) override { log_.push_back(step.get_Name() + ".cancelled"); }
    void OnFailed(FlowStep& step, const std::exception_ptr& error) override {
        log_.push_back(step.get_Name() + ".failed " + MessageOf(error));
    }
    // Throws at every call when `fails` was set; otherwise it holds at the second update of 1.0.
    bool Condition(FlowStep& step, double) override {
        if (fails_) {
            throw std::runtime_error("no data");
        }
        return step.get_Time() >= 2;
    }

private:
    std::vector<std::string>& log_;
    bool fails_;
};

TEST_F(FlowStepTest, BindingDrivesTheStepThroughItsHandler) {
    auto first = FlowStepBinding::Then(root, "fetch", std::make_shared<RecordingHandler>(events), true);
    FlowStepBinding::Then(root, "parse", std::make_shared<RecordingHandler>(events), true);

    EXPECT_EQ(RunToEnd(root), 4);
    EXPECT_EQ(first.get_Step()->get_Name(), "fetch");
    EXPECT_THAT(events, ElementsAre("fetch.started", "fetch.satisfied", "fetch.childrenDone", "parse.started",
                                    "parse.satisfied", "parse.childrenDone"));
}

TEST_F(FlowStepTest, BoundHandlerHearsTheFailureAndTheStepStaysFailed) {
    auto binding =
        FlowStepBinding::Then(root, "fetch", std::make_shared<RecordingHandler>(events, true), true);
    root.Then("after");

    // The handler's OnFailed acts as the failure's listener, so nothing is thrown here, but
    // hearing the error does not repair the step and "after" never gets its turn.
    EXPECT_EQ(RunToEnd(root, 5), -1);
    EXPECT_THAT(events, ElementsAre("fetch.started", "fetch.failed no data"));
    EXPECT_TRUE(binding.get_Step()->get_IsFailed());
    EXPECT_TRUE(root.get_IsFailed());
}

TEST_F(FlowStepTest, UnnamedBindingsAreNumberedAcrossKinds) {
    const auto handler = std::make_shared<FlowStepHandler>();
    const std::string a = FlowStepBinding::Then(root, handler, true).get_Step()->get_Name();
    const std::string b = FlowStepBinding::Spawn(root, handler, true).get_Step()->get_Name();
    const std::string c = FlowStepBinding::Interrupt(root, handler, true).get_Step()->get_Name();
    FlowStepBinding::ThenSpawn(root, "named", handler, true);
    const std::string d = FlowStepBinding::ThenSpawn(root, handler, true).get_Step()->get_Name();

    const auto number = [](const std::string& name) {
        return std::stoi(name.substr(name.find_first_of("0123456789")));
    };
    EXPECT_THAT(a, StartsWith("BoundStep"));
    EXPECT_THAT(b, StartsWith("BoundSpawn"));
    EXPECT_THAT(c, StartsWith("BoundStep"));
    EXPECT_THAT(d, StartsWith("BoundThenSpawn"));
    // Compared with a's number, so the test does not rest on where the count starts. "named" uses
    // up none, so d is a + 3 although it is the fifth binding.
    EXPECT_EQ(number(b), number(a) + 1);
    EXPECT_EQ(number(c), number(a) + 2);
    EXPECT_EQ(number(d), number(a) + 3);
}

}  // namespace
