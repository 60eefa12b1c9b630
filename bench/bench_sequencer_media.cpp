// Sequencer media and the tween script player: one sequence frame of three renderer tracks on one
// owner (a colour tween, a float tween, a texture), with the heap requests per frame; one build of the
// animator recording of a 600-frame sequence with two animation tracks; the bytes a
// particle recording of 600 frames at 1,000 particles holds (and the time to build it); and one full
// Build of a tween script of 50 groups of 10 steps.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_new_counter.h"
#include "game/battle_fx/effects/tween_script_player.h"
#include "game/battle_fx/sequencer/animator_recording_cache.h"
#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/play_animation_event.h"
#include "game/battle_fx/sequencer/play_particle_event.h"
#include "game/battle_fx/sequencer/renderer_events.h"
#include "game/battle_fx/sequencer/sequence_container.h"
#include "game/battle_fx/sequencer/sequence_particle_track.h"
#include "game/battle_fx/sequencer/sequence_renderer_track.h"
#include "game/battle_fx/sequencer/sequence_timeline.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_2d.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_ops.h"

namespace {

using platform::Ref;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kLength = 600;
constexpr int kGroups = 50;
constexpr int kStepsPerGroup = 10;

platform::RuntimeOptions Options() {
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    return options;
}

// Each call makes a new timeline and track for the owner it is given, so three calls with one
// owner put three tracks on it. The event spans the whole sequence and is due in every measured
// frame. It is returned so the caller can set fields of its own type, such as the texture.
template <class E>
Ref<E> AddRendererTrack(SequenceContainer& container, platform::Transform& owner) {
    Ref<SequenceTimeline> timeline = SequenceTimeline::Create(&owner);
    container.AddTimeline(*timeline);
    Ref<SequenceRendererTrack> track =
        platform::GameObject::Create("Track")->AddComponent<SequenceRendererTrack>();
    timeline->AddTrack(*track);
    Ref<E> event = SequenceEventBase::Create<E>(FrameRange{0, kLength});
    track->Add(*event);
    return event;
}

void BM_ThreeRendererTracksOnOneOwner(benchmark::State& state) {
    platform::Runtime runtime(Options());
    Ref<CutsceneSequence> sequence = CutsceneSequence::CreateSequence();
    sequence->SetLength(kLength);
    sequence->SetLoop(true);
    Ref<platform::GameObject> actor = platform::GameObject::Create("Actor");
    actor->AddComponent<platform::MeshRenderer>();
    SequenceContainer& container = *sequence->Containers().front();
    AddRendererTrack<RendererTweenColorEvent>(container, actor->transform());
    AddRendererTrack<RendererTweenFloatEvent>(container, actor->transform());
    // The unique_ptr alone decides how long the texture lives; the event just refers to it, so it
    // has to stay in scope until the measured loop is over.
    const auto texture = std::make_unique<platform::Texture2D>(4, 4, "mask");
    AddRendererTrack<RendererSetTextureEvent>(container, actor->transform())->texture =
        Ref<platform::Texture2D>(texture.get());
    sequence->Play();
    float now = 0.0f;
    for (int i = 0; i < kLength; ++i) sequence->UpdateSequence(now += kStep);  // one whole pass first
    // The lambda holds now by reference, so time runs on from the warm-up pass without a jump, and
    // looping carries the sequence past frame 600.
    bench::CountFrames(state, [&] { sequence->UpdateSequence(now += kStep); });
}
BENCHMARK(BM_ThreeRendererTracksOnOneOwner)->Unit(benchmark::kMicrosecond);

void BM_AnimatorRecordingBuild(benchmark::State& state) {
    platform::Runtime runtime(Options());
    Ref<CutsceneSequence> sequence = CutsceneSequence::CreateSequence();
    sequence->SetLength(kLength);
    Ref<platform::GameObject> actor = platform::GameObject::Create("Actor");
    Ref<platform::AnimatorController> controller =
        platform::ScriptableObject::CreateInstance<platform::AnimatorController>();
    controller->states = {{1, 1.0f}, {2, 2.0f}};
    const auto clip = std::make_unique<platform::AnimationClip>("Clip", 1.0f);
    Ref<SequenceAnimationTrack> first;
    for (int t = 0; t < 2; ++t) {
        Ref<SequenceTimeline> timeline = SequenceTimeline::Create(&actor->transform());
        sequence->Containers().front()->AddTimeline(*timeline);
        Ref<SequenceAnimationTrack> track =
            platform::GameObject::Create("Track")->AddComponent<SequenceAnimationTrack>();
        track->animatorController = controller;
        timeline->AddTrack(*track);
        for (int e = 0; e < 5; ++e) {
            // Both tracks end their events together, at 100, 220, 340, 460 and 580, while track 1
            // starts each one ten frames after track 0. Between them lie stretches with no event
            // on either track, such as frames 100 to 120, so the events form five separate spans.
            Ref<PlayAnimationEvent> event =
                SequenceEventBase::Create<PlayAnimationEvent>(FrameRange{e * 120 + t * 10, e * 120 + 100});
            event->clip = Ref<platform::AnimationClip>(clip.get());
            event->stateHash = 1 + t;
            track->Add(*event);
        }
        // CreateCache is called on this track alone, though both tracks act on the same actor.
        if (!first) first = track;
    }
    sequence->Init();
    // This function adds no Animator itself and uses the result of GetComponent at once, so the
    // actor must have one by now; keep this line after the tracks and Init.
    actor->GetComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
    // The switch is static and so shared by the whole process: it is off just for the loop, where
    // log output would be timed too, and turned on again for whatever runs later.
    platform::Animator::SetLogging(false);
    for (auto _ : state) first->CreateCache();
    platform::Animator::SetLogging(true);
    // Shows zero when there is no recording, so a build that produced nothing can be told from a
    // fast one.
    state.counters["ranges"] =
        static_cast<double>(first->Recording() ? first->Recording()->RecordedRanges().size() : 0);
}
BENCHMARK(BM_AnimatorRecordingBuild)->Unit(benchmark::kMillisecond);

void BM_ParticleRecording600Frames(benchmark::State& state) {
    platform::Runtime runtime(Options());
    Ref<CutsceneSequence> sequence = CutsceneSequence::CreateSequence();
    sequence->SetLength(kLength);
    Ref<platform::GameObject> actor = platform::GameObject::Create("Actor");
    Ref<platform::ParticleSystem> system = actor->AddComponent<platform::ParticleSystem>();
    // At 1,000 particles a second living two seconds, 2,000 would be alive at once, so the limit
    // of 1,000 is what holds. It is reached after about one second, some 60 frames, and the
    // remaining 540 or so are recorded at the full count.
    system->setMaxParticles(1000);
    system->setEmissionRate(1000.0f);
    system->setStartLifetime(2.0f);
    Ref<SequenceTimeline> timeline = SequenceTimeline::Create(&actor->transform());
    sequence->Containers().front()->AddTimeline(*timeline);
    Ref<SequenceParticleTrack> track =
        platform::GameObject::Create("Track")->AddComponent<SequenceParticleTrack>();
    timeline->AddTrack(*track);
    track->Add(*SequenceEventBase::Create<PlayParticleEvent>(FrameRange{0, kLength}));
    sequence->Init();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A new cache per iteration makes each Build start from nothing. Its destruction is timed
        // as well, and HeldBytes has to be read before that; the last iteration's value is the one
        // reported.
        ParticleRecordingCache recording(track.get());
        recording.Build();
        bytes = recording.HeldBytes();
    }
    state.counters["held_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ParticleRecording600Frames)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TweenScriptBuild(benchmark::State& state) {
    platform::Runtime runtime(Options());
    Ref<TweenScriptPlayer> player = platform::GameObject::Create("Player")->AddComponent<TweenScriptPlayer>();
    // Indexed by step number, so it needs at least kStepsPerGroup entries; raising that constant
    // means adding kinds here.
    const int kinds[] = {platform::TweenOps::kMoveX,     platform::TweenOps::kMove,
                         platform::TweenOps::kRotateY,   platform::TweenOps::kScale,
                         platform::TweenOps::kScaleX,    platform::TweenOps::kRotateLocal,
                         platform::TweenOps::kMoveLocal, platform::TweenOps::kColor,
                         platform::TweenOps::kAlpha,     platform::TweenOps::kMoveY};
    for (int g = 0; g < kGroups; ++g) {
        TweenGroupData group(0.1f * static_cast<float>(g));
        // Even groups repeat and odd ones do not, 25 of each, so one build goes through both
        // cases.
        group.Repeat = g % 2 == 0;
        group.RepeatCount = 3;
        for (int s = 0; s < kStepsPerGroup; ++s) {
            TweenTrackData step(0.05f * static_cast<float>(s));
            step.Kind = kinds[s];
            step.Duration = 0.5f;
            group.Tracks.push_back(step);
        }
        player->groups.push_back(group);
    }
    player->repeat = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(player->Build(false));
        // A frame passes between builds, as in the game: the cancelled tweens leave the running set.
        state.PauseTiming();
        // A step of zero seconds lets the running set be tidied without moving the new tweens on
        // in time, and the pause keeps it out of the figure.
        platform::Tween::Step(0.0f);
        state.ResumeTiming();
    }
    // Counted after the last build and step, as a check on the size of the work: tweens left over
    // from earlier builds would make it grow with the iterations.
    state.counters["tweens"] = static_cast<double>(platform::Tween::TweensOf(player->gameObject()).size());
}
BENCHMARK(BM_TweenScriptBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
