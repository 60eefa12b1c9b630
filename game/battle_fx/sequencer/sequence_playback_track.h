#pragma once

// A track of play-sequence events: its owner carries the nested sequence. When the outer sequence
// builds caches, the nested sequence's tracks build theirs by the outer sequence's direction. A nested
// sequence that is the outer one or leads back to it is refused (one warning): authored data must not
// recurse.

#include <memory>

#include "game/battle_fx/sequencer/sequence_track.h"
#include "game/battle_fx/sequencer/sequence_track_cache.h"

class SequencePlaybackTrack : public SequenceTrack {
public:
    // The owner's sequence, looked up on first request and kept.
    CutsceneSequence* NestedSequence();

    void Init() override;
    int RequiredCacheMode() const override { return kCacheEditor | kCacheBackward; }
    int AllowedCacheMode() const override { return RequiredCacheMode() | kCacheForward; }
    void CreateCache() override;
    void ClearCache() override;

    // Whether playing `nested` from `outer` would reach `outer` again (nested is outer, or one of its
    // play-sequence events, followed on, plays outer).
    static bool LeadsBackTo(const CutsceneSequence& nested, const CutsceneSequence& outer);
    // The owner's sequence when it does not lead back to the event's or track's own one; else null,
    // with one warning per reporter.
    static CutsceneSequence* PlayableNested(CutsceneSequence* nested, const CutsceneSequence* outer,
                                            bool& reported);

    static void RegisterType(platform::TypeRegistry& registry);

private:
    platform::Ref<CutsceneSequence> nested_;
    bool lookedUp_ = false;
    bool reportedLoop_ = false;
};

// Builds the nested sequence's track caches as the outer sequence asks.
class NestedSequenceCache : public SequenceTrackCache {
public:
    explicit NestedSequenceCache(SequencePlaybackTrack* track) : SequenceTrackCache(track) {}
    // The owner track's editor walk at the outer frame of t.
    void SetTime(float t);

protected:
    bool OnBuild() override;
    bool OnClear() override;
};
