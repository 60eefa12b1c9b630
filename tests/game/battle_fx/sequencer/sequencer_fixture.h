/*
 * Gives the sequencer tests a ready sequence, an actor to act on, and a record of what events are
 * told. The fixture registers the types, empties the journal and builds the sequence; a test then
 * adds tracks and events through the helpers and drives playback. RecordingEvent turns the hooks
 * it overrides into journal entries in the order they arrive, and tests compare these entries or
 * their names. The journal is shared by the whole test program, so it must be emptied before hooks
 * are counted.
 */
#pragma once
// A runtime with the sequencer's types, a sequence built by its factory, and an event kind that
// records every hook it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/sequence_container.h"
#include "game/battle_fx/sequencer/sequence_timeline.h"
#include "game/battle_fx/sequencer/sequence_track.h"
#include "game/battle_fx/sequencer/sequencer_types.h"
#include "platform/audio/audio_types.h"
#include "platform/core/core_types.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/render_types.h"
#include "tests/platform/core/runtime_fixture.h"

namespace sequencer_test {

struct Hook {
    std::string name;
    // The sequence's current frame when the hook arrived, or -1 if the event belonged to no
    // sequence.
    int frame;
    // Filled in for trigger and update; the other hooks carry no time and leave 0.
    float time;
    int id;
    bool operator==(const Hook&) const = default;
};

inline std::vector<Hook>& Journal() {
    // A static local of an inline function is one object across all the test sources that include
    // this header.
    static std::vector<Hook> journal;
    return journal;
}

class RecordingEvent : public SequenceEventBase {
protected:
    void Note(const char* hook, float time = 0.0f) {
        const CutsceneSequence* sequence = Sequence();
        Journal().push_back({hook, sequence ? sequence->CurrentFrame() : -1, time, Id()});
    }
    void OnTrigger(float time) override { Note("trigger", time); }
    void OnUpdateEvent(float time) override { Note("update", time); }
    void OnFinish() override { Note("finish"); }
    void OnInit() override { Note("init"); }
    void OnStop() override { Note("stop"); }
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }
};

class SequencerTest : public platform::testing::RuntimeTest {
protected:
    SequencerTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        platform::RegisterCoreTypes(registry);
        platform::RegisterRenderTypes(registry);
        platform::audio::RegisterAudioTypes(registry);
        RegisterSequencerTypes(registry);
        registry.add<RecordingEvent>("RecordingEvent").base<SequenceEventBase>();
        // Entries from an earlier test would otherwise still be here.
        Journal().clear();
        sequence = CutsceneSequence::CreateSequence();
        actor = platform::GameObject::Create("Actor");
    }

    // Relies on the factory creating the sequence with at least one container.
    SequenceContainer& container() const { return *sequence->Containers().front(); }

    // A timeline on the owner in the first container with one track of T.
    template <class T = SequenceTrack>
    platform::Ref<T> AddTrack(platform::Transform* owner = nullptr) {
        // Without an explicit owner the track acts on the fixture's actor. Every call makes a new
        // timeline, so two tracks on one actor sit on separate timelines.
        platform::Ref<SequenceTimeline> timeline =
            SequenceTimeline::Create(owner ? owner : &actor->transform());
        container().AddTimeline(*timeline);
        platform::Ref<T> track = platform::GameObject::Create("Track")->AddComponent<T>();
        timeline->AddTrack(*track);
        return track;
    }
    // Both start and end are frames of the event, so 10 to 20 is still active at 20.
    template <class E = RecordingEvent>
    platform::Ref<E> AddEvent(SequenceTrack& track, int start, int end) {
        platform::Ref<E> event = SequenceEventBase::Create<E>(FrameRange{start, end});
        track.Add(*event);
        return event;
    }
    // Drops frame, time and id, for tests that care just about which hooks came and in what order.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Hook& hook : Journal()) names.push_back(hook.name);
        return names;
    }

    platform::Ref<CutsceneSequence> sequence;
    platform::Ref<platform::GameObject> actor;
};

}  // namespace sequencer_test
