/*
 * Ties a nested sequence to the outer one that plays it. A search along play-sequence events
 * refuses a nested sequence that leads back to the outer one; otherwise the track gets a cache
 * whose build makes the nested sequence's tracks create their own. Those can be playback tracks
 * too, so building and clearing work down through the levels of nesting.
 */
#include "game/battle_fx/sequencer/sequence_playback_track.h"

#include <set>

#include "game/battle_fx/sequencer/animator_recording_cache.h"
#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/play_sequence_event.h"
#include "game/battle_fx/sequencer/sequence_container.h"
#include "game/battle_fx/sequencer/sequence_timeline.h"
#include "game/battle_fx/sequencer/sequencer_names.h"
#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

namespace {

template <class F>
void ForEachTrack(const CutsceneSequence& sequence, F&& visit) {
    for (const auto& container : sequence.Containers()) {
        if (!container) continue;
        for (const auto& timeline : container->Timelines()) {
            if (!timeline) continue;
            for (const auto& track : timeline->Tracks()) {
                if (track) visit(*track);
            }
        }
    }
}

CutsceneSequence* SequenceOn(platform::Transform* owner) {
    return owner ? owner->gameObject().GetComponent<CutsceneSequence>().get() : nullptr;
}

// Depth-first search. If A plays B and B plays A, asking whether B leads back to A visits B,
// follows its event to A and returns true.
bool Reaches(const CutsceneSequence& from, const CutsceneSequence& target,
             std::set<const CutsceneSequence*>& seen) {
    if (&from == &target) return true;
    // Ends the search in loops that do not contain the target, such as B and C playing each other
    // below A, which would otherwise recurse forever.
    if (!seen.insert(&from).second) return false;
    bool found = false;
    ForEachTrack(from, [&](SequenceTrack& track) {
        for (const auto& event : track.Events()) {
            // Returning leaves only the current track's visit; ForEachTrack still goes on to the
            // others, and the flag makes each of them end at once.
            if (found) return;
            if (!dynamic_cast<PlaySequenceEvent*>(event.get())) continue;
            const CutsceneSequence* next = SequenceOn(event->Owner());
            if (next && Reaches(*next, target, seen)) found = true;
        }
    });
    return found;
}

}  // namespace

bool SequencePlaybackTrack::LeadsBackTo(const CutsceneSequence& nested, const CutsceneSequence& outer) {
    std::set<const CutsceneSequence*> seen;
    return Reaches(nested, outer, seen);
}

CutsceneSequence* SequencePlaybackTrack::PlayableNested(CutsceneSequence* nested,
                                                        const CutsceneSequence* outer, bool& reported) {
    // With either sequence missing there is nothing to search, so nested is returned as it came,
    // null included, without a warning.
    if (!nested || !outer || !LeadsBackTo(*nested, *outer)) return nested;
    if (!reported)
        platform::Debug::LogWarning(nested->gameObject().name() + SequencerNames::kNestedSequenceLoop);
    reported = true;
    return nullptr;
}

CutsceneSequence* SequencePlaybackTrack::NestedSequence() {
    if (!lookedUp_) {
        nested_ = SequenceOn(Owner());
        // Only a successful lookup is kept: while the owner has no sequence, every call looks
        // again.
        lookedUp_ = nested_ != nullptr;
    }
    return nested_.get();
}

void SequencePlaybackTrack::Init() {
    SequenceTrack::Init();
    if (platform::Application::isPlaying()) setEnabled(true);
}

void SequencePlaybackTrack::CreateCache() {
    if (cache_) return;
    if (!PlayableNested(NestedSequence(), Sequence(), reportedLoop_)) return;
    // Assigned before Rebuild, so a call that comes back to this track during the build returns at
    // the first check.
    cache_ = std::make_unique<NestedSequenceCache>(this);
    cache_->Rebuild();
}

void SequencePlaybackTrack::ClearCache() {
    if (!cache_) return;
    // Clear goes before the reset because OnClear is what takes down the caches of the nested
    // tracks.
    cache_->Clear();
    cache_.reset();
}

void SequencePlaybackTrack::RegisterType(platform::TypeRegistry& registry) {
    registry.add<SequencePlaybackTrack>("SequencePlaybackTrack").base<SequenceTrack>();
}

bool NestedSequenceCache::OnBuild() {
    auto* track = static_cast<SequencePlaybackTrack*>(Track());
    const CutsceneSequence* outer = track->Sequence();
    CutsceneSequence* nested = track->NestedSequence();
    if (!outer || !nested) return false;
    const bool forward = outer->IsPlayingForward();
    const bool playing = platform::Application::isPlaying();
    ForEachTrack(*nested, [&](SequenceTrack& inner) {
        const int mode = inner.CacheMode();
        // The direction is the outer sequence's, not the nested one's. With the outer one running
        // backward in play mode, only tracks with the backward bit build; outside play mode the
        // editor bit is enough in either direction.
        const bool wanted = ((mode & SequenceTrack::kCacheForward) != 0 && forward) ||
                            ((mode & SequenceTrack::kCacheBackward) != 0 && !forward) ||
                            ((mode & SequenceTrack::kCacheEditor) != 0 && !playing);
        if (wanted) inner.CreateCache();
    });
    return true;
}

bool NestedSequenceCache::OnClear() {
    auto* track = static_cast<SequencePlaybackTrack*>(Track());
    if (CutsceneSequence* nested = track->NestedSequence()) {
        ForEachTrack(*nested, [](SequenceTrack& inner) {
            if (inner.Cache()) inner.ClearCache();
        });
        // Animator recordings are removed by sequence, in addition to the caches cleared track by
        // track above.
        AnimatorRecordingCache::RemoveSequence(*nested);
    }
    return true;
}

void NestedSequenceCache::SetTime(float t) {
    auto* track = static_cast<SequencePlaybackTrack*>(Track());
    const CutsceneSequence* outer = track->Sequence();
    if (!outer) return;
    // The frame is cut down to a whole number while the time stays exact: at 30 frames per second,
    // 0.55 s is passed as frame 16 with time 0.55.
    track->UpdateEventsEditor(static_cast<int>(static_cast<float>(outer->FrameRate()) * t), t);
}
