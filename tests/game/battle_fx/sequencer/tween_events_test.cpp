// Tween values, the tween-driven event kinds, transform tracks and the kind-specific creation of
// tracks; played through a sequence at 60 frames per second.
#include <cmath>

#include "game/battle_fx/sequencer/light_tween_events.h"
#include "game/battle_fx/sequencer/renderer_events.h"
#include "game/battle_fx/sequencer/script_tween_events.h"
#include "game/battle_fx/sequencer/sequence_renderer_track.h"
#include "game/battle_fx/sequencer/sequence_transform_track.h"
#include "game/battle_fx/sequencer/transform_tween_events.h"
#include "game/battle_fx/sequencer/volume_tween_events.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_source.h"
#include "tests/game/battle_fx/sequencer/sequencer_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace sequencer_test {
namespace {

using platform::Color;
using platform::Ref;
using platform::Vector3;

// Hands every normalised time it receives to the journal.
class ProbeTweenEvent : public SequenceEvent<TweenFloat> {
public:
    // Records the frame and the time instead of writing to an object, so a test can compare the
    // exact run of calls in the order they came.
    void SetValueAt(float t) override { Journal().push_back({"value", Sequence()->CurrentFrame(), t, Id()}); }
};

// A script with members a sequence may write.
class Beacon : public platform::Behaviour {
public:
    Color glow{};
    Vector3 drift{};
};

// Registers the test's own event and script types, and gives the tests At to jump to a frame and
// Linear to add an event whose value moves in plain proportion. On an event from frame 0 to 60,
// frame 30 is then half of the tween.
class TweenEventsTest : public SequencerTest {
protected:
    TweenEventsTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        registry.add<ProbeTweenEvent>("ProbeTweenEvent").base<SequenceEventBase>();
        auto beacon = registry.add<Beacon>("Beacon, Game");
        beacon.base<platform::Behaviour>().field("glow", &Beacon::glow).field("drift", &Beacon::drift);
        // Both members are put on the list a sequence may write, so a refusal in these tests must
        // have another cause.
        SequenceWritable::Allow(beacon, "glow drift");
        // The snapshots belong to the class and not to one track, so those of an earlier test have
        // to go before the next one plays.
        SequenceTransformTrack::ClearSnapshots();
    }
    void At(int frame) { sequence->SetCurrentFrame(frame); }
    template <class E>
    Ref<E> Linear(SequenceTrack& track, int start, int end) {
        Ref<E> event = AddEvent<E>(track, start, end);
        // Set outright, so the expected values below do not depend on the default easing.
        event->tween.easingType = EasingType::Linear;
        return event;
    }
};

struct EaseCase {
    EasingType easing;
    float t;
    float expected;
};

TEST_F(TweenEventsTest, AFloatTweenEasesByItsType) {
    for (const EaseCase& c :
         {EaseCase{EasingType::Linear, 0.5f, 5.0f}, EaseCase{EasingType::EaseInOutQuad, 0.5f, 5.0f},
          EaseCase{EasingType::EaseInOutQuad, 0.25f, 1.25f}}) {
        TweenFloat tween(0.0f, 10.0f);
        // A case that names the default easing leaves the tween as constructed, and so checks the
        // default too. Easing in and out at 0.25 gives 2 * 0.25 * 0.25 = 0.125, which is 1.25 on
        // the way from 0 to 10.
        if (c.easing != SequencerTweenBase::kDefaultEasing) tween.easingType = c.easing;
        EXPECT_FLOAT_EQ(tween.Evaluate(c.t), c.expected) << static_cast<int>(c.easing) << " at " << c.t;
    }
    TweenColor colour({0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f, 1.0f});
    colour.easingType = EasingType::Linear;
    // The channels move separately: red runs from 0 to 1 and stands at 0.25, while green runs from
    // 1 to 0 and stands at 0.75.
    EXPECT_EQ(colour.Evaluate(0.25f), (Color{0.25f, 0.75f, 0.25f, 0.25f}));
}

TEST_F(TweenEventsTest, TheEventHandsTheNormalisedTimeToItsKind) {
    Ref<SequenceTrack> track = AddTrack();
    AddEvent<ProbeTweenEvent>(*track, 0, 60);
    sequence->Play(0.0f);
    // Frame 15 of a 60 frame event is the time 0.25; frame 60 is its end, where the last update is
    // followed by the finish.
    At(15);
    At(60);
    std::vector<float> times;
    for (const Hook& hook : Journal()) times.push_back(hook.time);
    // Trigger and update at 0, the update at 0.25, the last update and the finish at 1.
    EXPECT_EQ(times, (std::vector<float>{0.0f, 0.0f, 0.25f, 1.0f, 1.0f}));
}

TEST_F(TweenEventsTest, LightColourRestoresWhatItFoundAndRangeFallsBackToTheStartValue) {
    Ref<platform::Light> light = actor->AddComponent<platform::Light>();
    light->setColor({0.2f, 0.3f, 0.4f, 1.0f});
    light->setRange(3.0f);
    Ref<SequenceTrack> colours = AddTrack();
    Ref<SequenceTrack> ranges = AddTrack();
    Linear<LightColorEvent>(*colours, 10, 70);
    Linear<LightRangeEvent>(*ranges, 10, 70);
    sequence->Play(0.0f);
    // The events start at frame 10, so frame 40 is (40 - 10) / 60 = 0.5 of the tween.
    At(40);
    EXPECT_EQ(light->color(), (Color{1.0f, 0.5f, 0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(light->range(), 15.0f);
    At(5);  // back before the events: they stop
    EXPECT_EQ(light->color(), (Color{0.2f, 0.3f, 0.4f, 1.0f}));
    // The 3 set above does not come back: a stopped range event leaves the start value of its
    // tween, 10, whereas the colour event puts back what it found.
    EXPECT_FLOAT_EQ(light->range(), 10.0f);
}

TEST_F(TweenEventsTest, LightIntensityAndSpotAngleFollowTheirTweens) {
    Ref<platform::Light> light = actor->AddComponent<platform::Light>();
    light->setIntensity(0.5f);
    Ref<SequenceTrack> track = AddTrack();
    Linear<LightIntensityEvent>(*track, 0, 60);
    Linear<LightSpotAngleEvent>(*AddTrack(), 0, 60);
    sequence->Play(0.0f);
    At(30);
    EXPECT_FLOAT_EQ(light->intensity(), 1.5f);
    EXPECT_FLOAT_EQ(light->spotAngle(), 37.5f);
    // Stopping in the middle of the events has to undo them as well; the intensity returns to the
    // 0.5 set before playing, not to a value of the tween.
    sequence->Stop(false);
    EXPECT_FLOAT_EQ(light->intensity(), 0.5f);
    EXPECT_FLOAT_EQ(light->spotAngle(), 30.0f);
}

TEST_F(TweenEventsTest, ARotationTweenTurnsAboutTheVerticalAxis) {
    Ref<SequenceTransformTrack> track = AddTrack<SequenceTransformTrack>();
    Linear<TweenRotationEvent>(*track, 0, 60);
    sequence->Play(0.0f);
    At(30);
    const platform::Quaternion expected = platform::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    const platform::Quaternion actual = actor->transform().localRotation();
    // A quaternion and its negative stand for the same rotation, so the components cannot be
    // compared directly. A dot product of 1 or -1 means equal rotations, hence the absolute value.
    const float dot =
        actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w;
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5f);
    // Half of the full turn is 180 degrees, and the y component is the sine of half that angle,
    // sin(90) = 1.
    EXPECT_NEAR(std::fabs(actual.y), 1.0f, 1e-5f);
}

TEST_F(TweenEventsTest, PositionAndScaleTweensAndTheTrackGiveTheTransformBack) {
    actor->transform().setLocalPosition({1.0f, 2.0f, 3.0f});
    actor->transform().setLocalScale({2.0f, 2.0f, 2.0f});
    Ref<SequenceTransformTrack> moves = AddTrack<SequenceTransformTrack>();
    Ref<SequenceTransformTrack> scales = AddTrack<SequenceTransformTrack>();
    Linear<TweenPositionEvent>(*moves, 0, 60);
    Linear<TweenScaleEvent>(*scales, 0, 60);
    sequence->Play(0.0f);
    // Two tracks on one actor must share what they remember of the transform. If the second took
    // its own copy after the first had begun to move the actor, it would give back a tweened
    // value.
    EXPECT_EQ(moves->Snapshot(), scales->Snapshot());
    At(30);
    // The tween writes absolute local values: halfway to (0, 0, 1) is (0, 0, 0.5), with nothing
    // added from the (1, 2, 3) the actor had before.
    EXPECT_EQ(actor->transform().localPosition(), (Vector3{0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(actor->transform().localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    sequence->Stop(false);
    EXPECT_EQ(actor->transform().localPosition(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(actor->transform().localScale(), (Vector3{2.0f, 2.0f, 2.0f}));
}

TEST_F(TweenEventsTest, ScriptTweensWriteWritableMembersOfTheOwnersScript) {
    Ref<Beacon> beacon = actor->AddComponent<Beacon>();
    Ref<SequenceTrack> track = AddTrack();
    Ref<ScriptTweenColorEvent> glow = Linear<ScriptTweenColorEvent>(*track, 0, 60);
    // The type is registered as "Beacon, Game", yet the short name before the comma is enough to
    // find it.
    glow->set_TypeName("Beacon");
    glow->set_MemberName("glow");
    Ref<ScriptTweenVector3Event> drift = Linear<ScriptTweenVector3Event>(*AddTrack(), 0, 60);
    drift->set_TypeName("Beacon");
    drift->set_MemberName("drift");
    sequence->Play(0.0f);
    At(30);
    EXPECT_EQ(beacon->glow, (Color{1.0f, 1.0f, 1.0f, 0.5f}));
    EXPECT_EQ(beacon->drift, (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenEventsTest, AMemberOfAnotherTypeIsRefusedWithOneError) {
    Ref<Beacon> beacon = actor->AddComponent<Beacon>();
    Ref<ScriptTweenFloatEvent> wrong = Linear<ScriptTweenFloatEvent>(*AddTrack(), 0, 60);
    wrong->set_TypeName("Beacon");
    // The member exists and may be written, but it is a vector and the event carries a float, so
    // the type alone is the reason for the refusal.
    wrong->set_MemberName("drift");
    platform::testing::LogCapture log;
    sequence->Play(0.0f);
    At(20);
    At(30);
    // The event is evaluated at frames 0, 20 and 30, and the error must still be logged once, not
    // once per update.
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_EQ(beacon->drift, Vector3{});
}

TEST_F(TweenEventsTest, VolumesFollowTheirTweens) {
    Ref<platform::audio::SoundSource> source = actor->AddComponent<platform::audio::SoundSource>();
    Linear<GlobalVolumeEvent>(*AddTrack(), 0, 60);
    Ref<AudioVolumeEvent> volume = Linear<AudioVolumeEvent>(*AddTrack(), 0, 60);
    volume->tween = TweenFloat(1.0f, 0.0f);
    // Assigning a new tween also replaces the easing that Linear had set, so it is set again. At
    // frame 45 the time is 0.75, and running from 1 down to 0 leaves 0.25.
    volume->tween.easingType = EasingType::Linear;
    sequence->Play(0.0f);
    At(45);
    EXPECT_FLOAT_EQ(platform::audio::AudioListenerVolume::get(), 0.75f);
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    // The listener volume is global and outlives the test, so it is put back for those that
    // follow.
    platform::audio::AudioListenerVolume::set(1.0f);
}

TEST_F(TweenEventsTest, TracksAreCreatedForTheirEventKinds) {
    Ref<SequenceTrack> renderer = SequenceTrack::Create<RendererTweenFloatEvent>();
    ASSERT_TRUE(renderer);
    EXPECT_NE(dynamic_cast<SequenceRendererTrack*>(renderer.get()), nullptr);
    EXPECT_EQ(renderer->gameObject().name(), "RendererTweenFloatEvent");
    EXPECT_EQ(renderer->EventTypeName(), "RendererTweenFloatEvent");
    Ref<SequenceTrack> light = SequenceTrack::Create<LightColorEvent>();
    ASSERT_TRUE(light);
    // A cast to the base class would also succeed for a derived track, so the registered name is
    // compared to show that a light event gets the plain track.
    EXPECT_EQ(platform::TypeRegistry::instance().findFor(*light)->name(), "SequenceTrack");

    Ref<SequenceTimeline> timeline = SequenceTimeline::Create(&actor->transform());
    container().AddTimeline(*timeline);
    // With a frame range given, the track comes with its first event already in place, of the kind
    // named and covering that range.
    Ref<SequenceTrack> added = timeline->AddTrack<TweenPositionEvent>(FrameRange{5, 25});
    ASSERT_TRUE(added);
    EXPECT_NE(dynamic_cast<SequenceTransformTrack*>(added.get()), nullptr);
    ASSERT_EQ(added->EventCount(), 1);
    auto* event = dynamic_cast<TweenPositionEvent*>(added->GetEventAt(0));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->GetFrameRange(), (FrameRange{5, 25}));
    EXPECT_EQ(event->tween.To(), (Vector3{0.0f, 0.0f, 1.0f}));

    platform::testing::LogCapture log;
    // A light is a component and not an event kind, so no track is made: the result is null and
    // one error is logged.
    EXPECT_FALSE(SequenceTrack::Create<platform::Light>());
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
}

}  // namespace
}  // namespace sequencer_test
