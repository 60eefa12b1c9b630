/*
 * Records what an animator does over a whole sequence, so that a given time can later be shown by
 * playback instead of simulation. Recordings are shared per sequence and owner, and tracks reach
 * theirs through GetOrCreate. OnBuild runs the sequence frame by frame with the recorder on and
 * notes the frame ranges in which the animator was enabled. SetTime starts playback and uses
 * MapTime to turn sequence time into recorder time, which leaves out the gaps between ranges.
 * OnClear ends playback and detaches the tracks.
 */
#include "game/battle_fx/sequencer/animator_recording_cache.h"

#include <algorithm>

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/sequence_container.h"
#include "game/battle_fx/sequencer/sequence_timeline.h"
#include "game/battle_fx/sequencer/transform_snapshot.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace {

// A build runs the sequence, which asks its tracks for caches again: those requests wait for it.
bool g_building = false;

// Null becomes -1, so tracks without a sequence or an owner share that key.
int IdOf(const platform::Object* object) {
    return object ? object->GetInstanceID() : -1;
}

}  // namespace

AnimatorRecordingCache::AnimatorRecordingCache(SequenceAnimationTrack* owner)
    : SequenceTrackCache(owner), owner_(owner) {}

AnimatorRecordingCache::Registry& AnimatorRecordingCache::Recordings() {
    static Registry registry;
    return registry;
}

AnimatorRecordingCache* AnimatorRecordingCache::TryGet(const CutsceneSequence* sequence,
                                                       const platform::Transform* owner) {
    Registry& registry = Recordings();
    const auto bySequence = registry.find(IdOf(sequence));
    if (bySequence == registry.end()) return nullptr;
    const auto byOwner = bySequence->second.find(IdOf(owner));
    return byOwner == bySequence->second.end() ? nullptr : byOwner->second.get();
}

AnimatorRecordingCache& AnimatorRecordingCache::GetOrCreate(SequenceAnimationTrack& track) {
    // Both lookups insert missing entries, and the first track to ask becomes the new recording's
    // owner; the returned reference lasts until Remove or RemoveSequence.
    std::unique_ptr<AnimatorRecordingCache>& slot = Recordings()[IdOf(track.Sequence())][IdOf(track.Owner())];
    if (!slot) slot = std::make_unique<AnimatorRecordingCache>(&track);
    return *slot;
}

void AnimatorRecordingCache::Remove(SequenceAnimationTrack& track) {
    Registry& registry = Recordings();
    const auto bySequence = registry.find(IdOf(track.Sequence()));
    if (bySequence == registry.end()) return;
    const auto byOwner = bySequence->second.find(IdOf(track.Owner()));
    if (byOwner == bySequence->second.end()) return;
    // Clear goes first because erasing destroys the recording, which tracks may still refer to
    // through recording_.
    byOwner->second->Clear();
    bySequence->second.erase(byOwner);
}

void AnimatorRecordingCache::RemoveSequence(const CutsceneSequence& sequence) {
    Registry& registry = Recordings();
    const auto bySequence = registry.find(IdOf(&sequence));
    if (bySequence == registry.end()) return;
    for (auto& [owner, recording] : bySequence->second) recording->Clear();
    registry.erase(bySequence);
}

SequenceAnimationTrack* AnimatorRecordingCache::OwnerTrack() const {
    return owner_.get();
}

platform::Animator* AnimatorRecordingCache::GetAnimator() {
    if (!animator_) {
        const SequenceAnimationTrack* owner = OwnerTrack();
        animator_ = owner ? owner->OwnerAnimator() : nullptr;
    }
    return animator_.get();
}

void AnimatorRecordingCache::Collect(std::vector<SequenceTrack*>& simulated) {
    tracks_.clear();
    const SequenceAnimationTrack* ownerTrack = OwnerTrack();
    const CutsceneSequence* sequence = ownerTrack ? ownerTrack->Sequence() : nullptr;
    const platform::Transform* owner = ownerTrack ? ownerTrack->Owner() : nullptr;
    if (!sequence || !owner) return;
    for (const auto& container : sequence->Containers()) {
        if (!container) continue;
        for (const auto& timeline : container->Timelines()) {
            if (!timeline || timeline->Owner() != owner) continue;
            for (const auto& track : timeline->Tracks()) {
                if (!track || !track->enabled()) continue;
                if (auto* animation = dynamic_cast<SequenceAnimationTrack*>(track.get())) {
                    if (animation->leaving_) continue;
                    tracks_.emplace_back(animation);
                    // The plain pointers in simulated serve one build only, while tracks_ outlives
                    // it and is tested for empty references in OnClear.
                    simulated.push_back(animation);
                } else if (dynamic_cast<SequenceTransformTrack*>(track.get())) {
                    // Transform tracks run along because they act on the same owner, but they are
                    // given no recording.
                    simulated.push_back(track.get());
                }
            }
        }
    }
}

bool AnimatorRecordingCache::OnBuild() {
    if (g_building) return false;
    std::vector<SequenceTrack*> simulated;
    Collect(simulated);
    ranges_.clear();
    platform::Animator* animator = GetAnimator();
    if (tracks_.empty() || !animator || !animator->runtimeAnimatorController()) return false;
    // The first listed track owns the recording from here on.
    SetTrack(tracks_.front().get());
    owner_ = tracks_.front();
    // There must be no return between here and the reset below, or every later build would be
    // refused.
    g_building = true;
    CutsceneSequence& sequence = *OwnerTrack()->Sequence();
    platform::Transform& owner = *OwnerTrack()->Owner();
    // This keeps the pose the owner has now; the recording itself starts from the first track's
    // snapshot, if there is one.
    const TransformSnapshot rest = TransformSnapshot::Create(&owner, false);
    if (const TransformSnapshot* snapshot = tracks_.front()->Snapshot()) snapshot->Restore();

    const bool wasActive = owner.gameObject().activeSelf();
    const float speed = sequence.Speed();
    const bool wasPlaying = sequence.IsPlaying();
    const int frame = sequence.CurrentFrame();
    if (speed != 1.0f) sequence.SetSpeed(1.0f);
    animator->setSpeed(1.0f);
    if (!sequence.IsStopped()) sequence.Stop(false);
    if (!sequence.IsInitialized()) sequence.Init();
    if (!wasActive) owner.gameObject().SetActive(true);
    for (const auto& track : tracks_) {
        // recording_ stays null during the run and is set again only if the recorder has worked.
        track->recording_ = nullptr;
        track->Stop();
    }
    const platform::Animator::CullingMode culling = animator->cullingMode();
    // A culled animator may skip its evaluation, which would leave poses out of the recording.
    animator->setCullingMode(platform::Animator::CullingMode::AlwaysAnimate);
    animator->setEnabled(true);
    for (int layer = 0; layer < animator->layerCount(); ++layer) animator->SetLayerWeight(layer, 0.0f);
    animator->StartRecording(0);

    const bool recorded = animator->isRecording();
    if (recorded) {
        // The run starts with the animator disabled, so a range opens only when an event enables
        // it.
        animator->setEnabled(false);
        inverseFrameRate_ = sequence.InverseFrameRate();
        const float dt = inverseFrameRate_;
        FrameRange current{};
        bool open = false;
        for (int j = 0; j <= sequence.Length(); ++j) {
            const bool wasEnabled = animator->enabled();
            for (SequenceTrack* track : simulated) track->UpdateEvents(j, static_cast<float>(j) * dt);
            // If events enable the animator at frame 2 and disable it at frame 5, frame 2 opens
            // {2, 2} with a zero step, frames 3 and 4 move the end on, and frame 5 closes the
            // range as {2, 5}: three steps of dt in the recording.
            if (wasEnabled) {
                ++current.end;
                if (animator->enabled()) {
                    animator->Update(dt);
                } else {
                    // The events have just disabled the animator, but the time up to this frame
                    // still belongs to the range, so it is switched on for one last step.
                    animator->setEnabled(true);
                    animator->Update(dt);
                    animator->setEnabled(false);
                    ranges_.push_back(current);
                    open = false;
                }
            } else if (animator->enabled()) {
                animator->Update(0.0f);
                current = {j, j};
                open = true;
            }
        }
        // A range still running at the sequence's end is recorded too.
        if (open) ranges_.push_back(current);
        for (const auto& track : tracks_) track->recording_ = this;
        animator->StopRecording();
    }

    if (!wasActive) owner.gameObject().SetActive(false);
    if (speed != 1.0f) sequence.SetSpeed(speed);
    animator->setCullingMode(culling);
    sequence.Stop(true);
    // Reset before the sequence resumes, so that builds its tracks ask for from then on are not
    // refused.
    g_building = false;
    if (frame >= 0) {
        const float time = static_cast<float>(frame) * sequence.InverseFrameRate();
        if (wasPlaying) {
            sequence.Play(time);
        } else {
            sequence.SetCurrentTime(time);
        }
        // This comes last because playing or setting the time can move the owner.
        rest.Restore();
    }
    return recorded;
}

bool AnimatorRecordingCache::OnClear() {
    StopPlayback();
    for (const auto& track : tracks_) {
        // A track that has since been given another recording keeps it.
        if (track && track->recording_ == this) track->recording_ = nullptr;
    }
    tracks_.clear();
    return true;
}

void AnimatorRecordingCache::StartPlayback() {
    platform::Animator* animator = GetAnimator();
    if (playingBack_ || !animator) return;
    animator->setEnabled(true);
    animator->StartPlayback();
    playingBack_ = true;
}

void AnimatorRecordingCache::StopPlayback() {
    if (!playingBack_) return;
    if (platform::Animator* animator = GetAnimator()) animator->StopPlayback();
    playingBack_ = false;
}

void AnimatorRecordingCache::SetTime(float time) {
    StartPlayback();
    platform::Animator* animator = GetAnimator();
    const SequenceAnimationTrack* owner = OwnerTrack();
    if (!animator || !owner || !owner->Owner() || !owner->Owner()->gameObject().activeInHierarchy()) return;
    animator->setPlaybackTime(MapTime(time));
    animator->Update(0.0f);
}

// For ranges {2, 5} and {8, 10} at 0.1 s a frame, time 0.9 gives 0.3 for the whole first range and
// 0.1 into the second, so 0.4 plus the edge. Time 0.6 lies in the gap and gives 0.3 minus the
// edge.
float AnimatorRecordingCache::MapTime(float time) const {
    float accumulated = 0.0f;
    for (const FrameRange& range : ranges_) {
        const float start = static_cast<float>(range.start) * inverseFrameRate_;
        const float end = static_cast<float>(range.end) * inverseFrameRate_;
        if (time < start) {
            // Stepping back by the edge keeps a time in a gap on the last pose of the range before
            // it, not the first pose of the next.
            accumulated -= kRangeEdge;
            break;
        }
        if (time < end) {
            accumulated += time - start + kRangeEdge;
            break;
        }
        accumulated += end - start;
    }
    const platform::Animator* animator = animator_.get();
    const float low = animator ? animator->recorderStartTime() : 0.0f;
    const float high = animator ? animator->recorderStopTime() - kRangeEdge : accumulated;
    // std::clamp requires a low that is not above high, so the inner max covers a recording
    // shorter than the edge.
    return std::clamp(accumulated, low, std::max(low, high));
}
