// The simple event kinds and the transform snapshot.
#include <stdexcept>

#include "game/battle_fx/sequencer/anchor_event.h"
#include "game/battle_fx/sequencer/call_function_event.h"
#include "game/battle_fx/sequencer/camera_manager_event.h"
#include "game/battle_fx/sequencer/comment_event.h"
#include "game/battle_fx/sequencer/instantiate_event.h"
#include "game/battle_fx/sequencer/look_at_event.h"
#include "game/battle_fx/sequencer/sequence_comment_track.h"
#include "game/battle_fx/sequencer/sequence_control_events.h"
#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "game/battle_fx/sequencer/set_active_event.h"
#include "game/battle_fx/sequencer/timescale_event.h"
#include "game/battle_fx/sequencer/transform_snapshot.h"
#include "platform/core/application.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "tests/game/battle_fx/sequencer/sequencer_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace sequencer_test {
namespace {

using platform::Quaternion;
using platform::Ref;
using platform::Vector3;

// A quaternion and its negative describe the same rotation, so comparing components could fail on
// equal rotations. For unit quaternions the absolute dot product is 1 exactly when the rotations
// agree.
void ExpectRotation(const Quaternion& actual, const Quaternion& expected) {
    const float dot =
        actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w;
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5f);
}

class EventKindsTest : public SequencerTest {
protected:
    // Jumps with SetCurrentFrame, where going back replays the sequence from its start, so a test
    // may visit frames in any order.
    void At(int frame) { sequence->SetCurrentFrame(frame); }
    // Each camera gets a game object of its own, because the events switch whole objects on and
    // off and take their label from the object's name.
    Ref<platform::Camera> MakeCamera(const char* name) {
        return platform::GameObject::Create(name)->AddComponent<platform::Camera>();
    }
};

// Init turns both cameras off, so until playback starts no camera of the track is on. After that
// the event at the current frame decides: frame 31 turns the second one on, and going back to 10
// turns it off and the first on again.
TEST_F(EventKindsTest, CamerasSwitchWithTheirEventsAndStayOnAtTheEnd) {
    Ref<SequenceTrack> track = AddTrack();
    Ref<platform::Camera> first = MakeCamera("First");
    Ref<platform::Camera> second = MakeCamera("Second");
    AddEvent<CameraManagerEvent>(*track, 0, 30)->camera = first;
    AddEvent<CameraManagerEvent>(*track, 31, 60)->camera = second;
    sequence->Init();
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
    sequence->Play(0.0f);
    EXPECT_TRUE(first->gameObject().activeSelf());
    At(31);
    EXPECT_TRUE(second->gameObject().activeSelf());
    At(10);
    EXPECT_FALSE(second->gameObject().activeSelf());
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(track->GetEventAt(0)->GetLabel(), "First");
}

// Init has to walk past an event of another kind and one without a camera. The actor staying
// active shows that the SetActiveEvent's object is not switched off along with the cameras.
TEST_F(EventKindsTest, ACameraTrackHoldingOtherKindsSwitchesOffOnlyTheCameras) {
    Ref<SequenceTrack> track = AddTrack();
    Ref<platform::Camera> camera = MakeCamera("Camera");
    AddEvent<CameraManagerEvent>(*track, 0, 10)->camera = camera;
    AddEvent<SetActiveEvent>(*track, 20, 30);
    AddEvent<CameraManagerEvent>(*track, 40, 50);  // no camera set
    sequence->Init();
    EXPECT_FALSE(camera->gameObject().activeSelf());
    EXPECT_TRUE(actor->activeSelf());
    EXPECT_EQ(track->GetEventAt(2)->GetLabel(), SequencerNames::kNoneLabel);
}

// With active set to false the event hides its owner on trigger and applies the opposite at its
// last frame, 20. Stop does neither: it brings back the state saved before the trigger, which here
// is active.
TEST_F(EventKindsTest, SetActiveHidesOnTriggerShowsOnTheLastFrameAndStopRestores) {
    Ref<SequenceTrack> track = AddTrack();
    Ref<SetActiveEvent> event = AddEvent<SetActiveEvent>(*track, 10, 20);
    event->active = false;
    sequence->Play(0.0f);
    At(12);
    EXPECT_FALSE(actor->activeSelf());
    At(20);
    EXPECT_TRUE(actor->activeSelf());
    At(15);  // replayed from the start: hidden again
    EXPECT_FALSE(actor->activeSelf());
    sequence->Stop(false);
    EXPECT_TRUE(actor->activeSelf());
}

// Playing at speed -1 meets the event from its far end, so right after Play it counts as finished
// although its finish step never ran. If that step had run, the actor would be visible here.
TEST_F(EventKindsTest, SetActivePlayedBackwardNeverRunsItsFinish) {
    Ref<SequenceTrack> track = AddTrack();
    Ref<SetActiveEvent> event = AddEvent<SetActiveEvent>(*track, 10, 20);
    event->active = false;
    sequence->SetSpeed(-1.0f);
    sequence->Play();
    EXPECT_TRUE(event->IsFinished());
    EXPECT_FALSE(actor->activeSelf());  // the last frame applied, not the opposite
    sequence->Stop(false);
    EXPECT_TRUE(actor->activeSelf());
    // The saved state must be the one from before the event hid the actor; saving again later
    // would record false and Stop would leave the actor hidden.
    EXPECT_TRUE(event->SavedState());
}

// Has two methods alike in all but name, both registered below, so a difference in their counts
// can come only from which one was allowed.
class Waver : public platform::Behaviour {
public:
    int waves = 0;
    int hidden = 0;
    void Wave() { ++waves; }
    void Hidden() { ++hidden; }
};

// Being registered is not enough for a method to be called by name; it must also be marked through
// AllowCalls. The event naming Hidden stays unresolved and playback goes on without calling it.
TEST_F(EventKindsTest, CallFunctionCallsOnlySequenceCallableMethods) {
    platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    auto builder = registry.add<Waver>("Waver").base<platform::Behaviour>();
    builder.method("Wave", &Waver::Wave).method("Hidden", &Waver::Hidden);
    CallFunctionEvent::AllowCalls(builder, "Wave");
    Ref<Waver> waver = actor->AddComponent<Waver>();

    Ref<SequenceTrack> track = AddTrack();
    Ref<CallFunctionEvent> wave = AddEvent<CallFunctionEvent>(*track, 10, 20);
    // With callOnce off the method runs on the trigger and again on each update.
    wave->callOnce = false;
    wave->componentTypeName = "Waver";
    wave->methodName = "Wave";
    // A second track lets both events cover the same frames, 10 to 20.
    Ref<SequenceTrack> other = AddTrack();
    Ref<CallFunctionEvent> hidden = AddEvent<CallFunctionEvent>(*other, 10, 20);
    hidden->componentTypeName = "Waver";
    hidden->methodName = "Hidden";

    sequence->Play(0.0f);
    EXPECT_TRUE(wave->IsResolved());
    EXPECT_FALSE(hidden->IsResolved());
    At(10);
    // Frame 10 both triggers and updates the event, hence two calls; frames 11 and 12 then add one
    // update each, which makes four.
    EXPECT_EQ(waver->waves, 2);
    At(11);
    At(12);
    EXPECT_EQ(waver->waves, 4);
    EXPECT_EQ(waver->hidden, 0);
}

// Doubling the length from 120 to 240 frames doubles the key times, so 2.0 becomes 4.0. The
// tangents are value per time and must halve, 0.5 to 0.25, or the stretched curve would change its
// shape.
TEST_F(EventKindsTest, TimescaleFollowsItsCurveClampedAndStretchesWithItsLength) {
    Ref<SequenceTrack> track = AddTrack();
    Ref<TimescaleEvent> event = AddEvent<TimescaleEvent>(*track, 0, 120);
    // A new event already holds one key, so the test replaces the whole curve instead of adding to
    // it.
    ASSERT_EQ(event->curve.length(), 1);  // the default key
    event->curve = platform::AnimationCurve({{0.0f, 1.0f, 0.5f, 0.5f}, {2.0f, 2.0f, 0.5f, 0.5f}});
    event->SetLength(240);
    ASSERT_EQ(event->curve.length(), 2);
    EXPECT_FLOAT_EQ(event->curve.keys()[1].time, 4.0f);
    EXPECT_FLOAT_EQ(event->curve.keys()[1].inTangent, 0.25f);
    EXPECT_FLOAT_EQ(event->curve.keys()[1].outTangent, 0.25f);

    struct Case {
        float value;
        float scale;
    };
    sequence->Play(0.0f);
    // A curve with one flat key gives its value at any time, so the frame does not matter. 150 is
    // cut to 100 and -3 is raised to 0, while 0.5 passes unchanged.
    for (const Case c : {Case{150.0f, 100.0f}, Case{-3.0f, 0.0f}, Case{0.5f, 0.5f}}) {
        event->curve = platform::AnimationCurve({{0.0f, c.value, 0.0f, 0.0f}});
        // The cases land on frames 105, 5 and 5, all inside the event. The last one sets the frame
        // it is already on, and the new curve must still take effect.
        At(5 + static_cast<int>(c.scale));
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), c.scale);
    }
    // The time scale is global, so Stop has to put it back to 1; otherwise it would go on slowing
    // whatever runs next.
    sequence->Stop(false);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

// Frame 30 of 60 with linear easing is a factor of 0.5 between the rotation saved at the trigger
// and the one facing the target. Stop goes back to the saved rotation.
TEST_F(EventKindsTest, LookAtEasesHalfwayFromTheSavedRotation) {
    Ref<platform::GameObject> target = platform::GameObject::Create("Target");
    target->transform().setPosition({10.0f, 0.0f, 0.0f});
    const Quaternion start = Quaternion::Euler(0.0f, 0.0f, 0.0f);
    actor->transform().setRotation(start);
    Ref<SequenceTrack> track = AddTrack();
    Ref<LookAtEvent> event = AddEvent<LookAtEvent>(*track, 0, 60);
    event->target = &target->transform();
    event->lookDirectly = false;
    // Any other curve could give a factor different from 0.5 at the middle frame.
    event->SetEasingType(EasingType::Linear);
    sequence->Play(0.0f);
    At(30);
    const Quaternion goal = Quaternion::LookRotation({10.0f, 0.0f, 0.0f});
    ExpectRotation(actor->transform().rotation(), Quaternion::Lerp(start, goal, 0.5f));
    At(60);
    ExpectRotation(actor->transform().rotation(), goal);
    sequence->Stop(false);
    ExpectRotation(actor->transform().rotation(), start);
}

// Leaves lookDirectly at its default, so the goal is reached at once, without easing. The target
// moves after the trigger, which shows that its position is read again on update and not kept from
// the start.
TEST_F(EventKindsTest, LookAtDirectlyFollowsTheTarget) {
    Ref<platform::GameObject> target = platform::GameObject::Create("Target");
    target->transform().setPosition({0.0f, 0.0f, -5.0f});
    Ref<SequenceTrack> track = AddTrack();
    AddEvent<LookAtEvent>(*track, 0, 60)->target = &target->transform();
    sequence->Play(0.0f);
    ExpectRotation(actor->transform().rotation(), Quaternion::LookRotation({0.0f, 0.0f, -5.0f}));
    target->transform().setPosition({5.0f, 0.0f, 0.0f});
    At(10);
    ExpectRotation(actor->transform().rotation(), Quaternion::LookRotation({5.0f, 0.0f, 0.0f}));
}

// The actor begins under a stage with its own local offset and scale, so Stop has to restore the
// parent as well as the local values. While anchored it takes on the anchor's height of 2.
TEST_F(EventKindsTest, AnchorPutsTheOwnerUnderItsAnchorAndStopRestoresParentAndLocals) {
    Ref<platform::GameObject> stage = platform::GameObject::Create("Stage");
    Ref<platform::GameObject> anchor = platform::GameObject::Create("Anchor");
    anchor->transform().setPosition({1.0f, 2.0f, 3.0f});
    anchor->transform().setRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    actor->transform().SetParent(&stage->transform());
    actor->transform().setLocalPosition({4.0f, 0.0f, 0.0f});
    actor->transform().setLocalScale({2.0f, 2.0f, 2.0f});
    Ref<SequenceTrack> track = AddTrack();
    AddEvent<AnchorEvent>(*track, 0, 30)->anchor = &anchor->transform();
    sequence->Play(0.0f);
    EXPECT_EQ(actor->transform().parent(), &anchor->transform());
    EXPECT_NEAR(actor->transform().position().y, 2.0f, 1e-5f);
    sequence->Stop(false);
    EXPECT_EQ(actor->transform().parent(), &stage->transform());
    // Local values are relative to the parent, so these comparisons mean something only once the
    // stage is the parent again.
    EXPECT_EQ(actor->transform().localPosition(), (Vector3{4.0f, 0.0f, 0.0f}));
    EXPECT_EQ(actor->transform().localScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    ExpectRotation(actor->transform().localRotation(), Quaternion::identity());
}

// One comment sits on a comment track with a display, the other on a plain track that has nowhere
// to show it. The text appears from the start and is cleared on the last frame.
TEST_F(EventKindsTest, ACommentShowsOnItsTrackAndOnAnotherKindOfTrackShowsNothingAndLogsOnce) {
    Ref<SequenceCommentTrack> comments = AddTrack<SequenceCommentTrack>();
    comments->display = platform::GameObject::Create("Display")->AddComponent<platform::Text>();
    Ref<CommentEvent> shown = AddEvent<CommentEvent>(*comments, 0, 10);
    shown->text = "Enter the hero";
    Ref<SequenceTrack> plain = AddTrack();
    AddEvent<CommentEvent>(*plain, 0, 10);
    platform::testing::LogCapture log;
    sequence->Play(0.0f);
    EXPECT_EQ(comments->display->text(), "Enter the hero");
    At(5);
    // Going back from 5 to 3 runs the events again, yet the plain track's comment must not log a
    // second warning.
    At(3);
    At(10);
    EXPECT_EQ(comments->display->text(), "");
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
    // An event without text gets the default label.
    EXPECT_EQ(SequenceEventBase::Create<CommentEvent>(FrameRange{0, 1})->GetLabel(),
              SequencerNames::kCommentDefault);
}

// Reaching the last frame, 10, does not remove the copy; that happens on Stop. Outside play mode
// the copy must be gone as soon as Stop returns, since no later frame can be relied on to remove
// it.
TEST_F(EventKindsTest, InstantiateKeepsItsCopyUntilStoppedOutsidePlayAtOnce) {
    Ref<platform::GameObject> prefab = platform::GameObject::Create("Spark");
    Ref<SequenceTrack> track = AddTrack();
    Ref<InstantiateEvent> event = AddEvent<InstantiateEvent>(*track, 0, 10);
    event->prefab = prefab;
    sequence->Play(0.0f);
    At(10);
    Ref<platform::GameObject> copy = event->Instance();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Spark(Clone)");
    platform::Application::setIsPlayingOverride(false);
    sequence->Stop(false);
    // The override is process-wide, so it is lifted before the final check; left in place, it
    // would make later tests run as if not playing.
    platform::Application::setIsPlayingOverride(std::nullopt);
    EXPECT_FALSE(copy);
}

// The prefab is the sequence's own object, so a copy would hold this same event and could copy
// itself again when played. The event makes no instance and logs one error instead.
TEST_F(EventKindsTest, InstantiateRefusesAPrefabThatHoldsTheEventItself) {
    Ref<SequenceTrack> track = AddTrack();
    Ref<InstantiateEvent> event = AddEvent<InstantiateEvent>(*track, 0, 10);
    event->prefab = &sequence->gameObject();
    platform::testing::LogCapture log;
    sequence->Play(0.0f);
    EXPECT_EQ(event->Instance(), nullptr);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
}

// The track hangs under the inner sequence but is driven by the outer one. The events must
// therefore act on the sequence of their owner, not on the one that plays them.
TEST_F(EventKindsTest, PauseAndStopSequenceEventsActOnTheOwnersSequence) {
    Ref<CutsceneSequence> inner = CutsceneSequence::CreateSequence();
    Ref<SequenceTrack> track = AddTrack(&inner->transform());
    AddEvent<PauseSequenceEvent>(*track, 10, 12);
    AddEvent<StopSequenceEvent>(*track, 20, 22);
    // The inner sequence has to be playing first, or its paused and stopped states would not show
    // what the events did.
    inner->Play(0.0f);
    sequence->Play(0.0f);
    At(10);
    EXPECT_TRUE(inner->IsPaused());
    At(20);
    EXPECT_TRUE(inner->IsStopped());
}

// An empty track kind means that the event names no special track. Where a kind is named,
// TrackTypeOf turns that name into the registered type, so a misspelt name would show up in the
// last two checks.
TEST_F(EventKindsTest, TheKindsCarryTheirMenuPathAndTrackKind) {
    const platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    struct Case {
        const char* type;
        const char* menuPath;
        const char* trackKind;
    };
    const Case cases[] = {
        {"CameraManagerEvent", "Camera/Camera Manager", ""},
        {"CommentEvent", "Misc/Comment", "SequenceCommentTrack"},
        {"AnchorEvent", "Transform/Anchor", "SequenceTransformTrack"},
        {"TimescaleEvent", "Time/Timescale", ""},
        {"CallFunctionEvent", "Script/Call Function", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const platform::TypeInfo* type = registry.find(c.type);
        ASSERT_NE(type, nullptr);
        const SequenceEventAttribute attribute = SequenceEventAttribute::Of(*type);
        EXPECT_EQ(attribute.menuPath, c.menuPath);
        EXPECT_EQ(attribute.trackKind, c.trackKind);
    }
    EXPECT_EQ(SequenceEventAttribute::TrackTypeOf(*registry.find("AnchorEvent"))->name(), "SequenceTransformTrack");
    EXPECT_EQ(SequenceEventAttribute::TrackTypeOf(*registry.find("CommentEvent"))->name(),
              "SequenceCommentTrack");
}

// The child is both moved and detached after the snapshot, so restoring needs the saved parent
// too. Its local position of (0, 1, 0) is relative to the actor and is right only once it hangs
// under the actor again.
TEST_F(EventKindsTest, ASnapshotWithChildrenRestoresTheWholeHierarchy) {
    Ref<platform::GameObject> child = platform::GameObject::Create("Child");
    child->transform().SetParent(&actor->transform());
    child->transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    const TransformSnapshot snapshot = TransformSnapshot::Create(&actor->transform(), true);
    actor->transform().setLocalPosition({5.0f, 5.0f, 5.0f});
    child->transform().setLocalPosition({9.0f, 9.0f, 9.0f});
    child->transform().SetParent(nullptr);
    snapshot.Restore();
    EXPECT_EQ(actor->transform().localPosition(), (Vector3{}));
    EXPECT_EQ(child->transform().parent(), &actor->transform());
    EXPECT_EQ(child->transform().localPosition(), (Vector3{0.0f, 1.0f, 0.0f}));
    // Without a transform there is nothing to record, so creating a snapshot from null throws.
    EXPECT_THROW(TransformSnapshot::Create(nullptr, false), std::invalid_argument);
}

}  // namespace
}  // namespace sequencer_test
