/*
 * Drives an animator through one state on the layer of the event's track. OnTrigger finds the
 * animator, which the later callbacks reuse and which stays empty if the owner has none. Whether
 * the state is started at the trigger, and whether the layer is released at the end, depends on
 * the neighbouring events, found in the track by Id() minus or plus one. The frame questions at
 * the end of the code work from the clip alone and need no animator.
 */
#include "game/battle_fx/sequencer/play_animation_event.h"

#include <climits>
#include <cmath>

#include "game/battle_fx/sequencer/sequence_animation_track.h"
#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "game/battle_fx/sequencer/sequencer_clip_utility.h"
#include "game/battle_fx/sequencer/sequencer_names.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace {
// The advance on a trigger stays just short of the trigger's time.
constexpr float kAdvanceLead = 0.001f;
}  // namespace

SequenceAnimationTrack* PlayAnimationEvent::AnimationTrack() const {
    return dynamic_cast<SequenceAnimationTrack*>(Track());
}

int PlayAnimationEvent::Layer() const {
    const SequenceAnimationTrack* track = AnimationTrack();
    return track ? track->layer : -1;
}

void PlayAnimationEvent::SetLoop(bool loop) {
    // The clip is consulted only at this call, so it has to be set before the loop flag; a later
    // change of clip does not check the flag again.
    loop_ = SequencerClipUtility::IsAdjustableClip(clip.get()) ? loop : false;
}

void PlayAnimationEvent::Advance(float timeSinceStart) {
    // A trigger that comes 0.5 s late advances the animator by 0.499 s, and one exactly on time by
    // 0. animator_ is used unchecked, so callers must have found it.
    animator_->Update(timeSinceStart > 0.0f ? timeSinceStart - kAdvanceLead : 0.0f);
}

void PlayAnimationEvent::OnTrigger(float timeSinceStart) {
    SequenceAnimationTrack* track = AnimationTrack();
    platform::Transform* owner = Owner();
    animator_ = owner ? owner->gameObject().GetComponent<platform::Animator>() : nullptr;
    if (!animator_) return;
    // Assigned only when it differs, so events that follow each other on one track do not set the
    // same controller again.
    if (track && animator_->runtimeAnimatorController() != track->animatorController)
        animator_->setRuntimeAnimatorController(track->animatorController);
    // An event without a clip switches the animator off and starts no state.
    animator_->setEnabled(static_cast<bool>(clip));
    if (!clip) return;
    const int layer = Layer();
    animator_->SetLayerWeight(layer, 1.0f);
    const SequenceEventBase* previous = track && !IsFirstEvent() ? track->GetEventAt(Id() - 1) : nullptr;
    // Play is called only if the previous event ends before this one starts. If it ends at frame
    // 30 and this one starts at 30, the state is not started here and the animator just advances.
    if (!(previous && previous->EndFrame() >= StartFrame())) {
        const float length = clip->length();
        // Turns the offset into a fraction of the clip: 15 frames of 1/30 s are 0.5 s, which in a
        // 2 s clip gives 0.25. A clip of zero length starts at 0 instead of dividing by it.
        const float normalized =
            length > 0.0f ? static_cast<float>(startOffset) * FrameDuration() / length : 0.0f;
        animator_->Play(stateHash, layer, normalized);
    }
    Advance(timeSinceStart);
}

void PlayAnimationEvent::OnUpdateEvent(float) {
    if (animator_ && !animator_->enabled()) animator_->setEnabled(true);
}

// Undoes the layer weight and the enabling from OnTrigger. Callers check animator_ first.
void PlayAnimationEvent::Release() {
    animator_->SetLayerWeight(Layer(), 0.0f);
    animator_->setEnabled(false);
}

void PlayAnimationEvent::OnFinish() {
    if (!animator_) return;
    const SequenceAnimationTrack* track = AnimationTrack();
    const SequenceEventBase* next = track ? track->GetEventAt(Id() + 1) : nullptr;
    if (next && next->StartFrame() == EndFrame()) return;  // it takes over
    Release();
}

void PlayAnimationEvent::OnStop() {
    if (!animator_) return;
    const SequenceAnimationTrack* track = AnimationTrack();
    const SequenceEventBase* previous = track && !IsFirstEvent() ? track->GetEventAt(Id() - 1) : nullptr;
    // The playhead moves back into the previous event here, which still needs the animator and the
    // layer weight.
    if (previous && previous->EndFrame() == StartFrame()) return;
    Release();
}

void PlayAnimationEvent::OnPause() {
    if (animator_) animator_->setEnabled(false);
}

void PlayAnimationEvent::OnResume() {
    if (animator_) animator_->setEnabled(true);
}

int PlayAnimationEvent::GetMaxLength() const {
    if (SequencerClipUtility::IsAdjustableClip(clip.get()) || clip->loop()) return INT_MAX;
    // A 2 s clip at 30 frames per second with an offset of 10 allows 50 frames. The sum stays in
    // double until it has been compared with INT_MAX, because casting a larger value to int is
    // undefined.
    const double frames =
        std::nearbyint(static_cast<double>(clip->length()) * clip->frameRate() - startOffset);
    return frames >= INT_MAX ? INT_MAX : static_cast<int>(frames);
}

std::string PlayAnimationEvent::GetLabel() const {
    return clip ? clip->name() : SequencerNames::kNoneLabel;
}

bool PlayAnimationEvent::BlendsWithPrevious() const {
    const SequenceAnimationTrack* track = AnimationTrack();
    if (!track || IsFirstEvent() || !track->animatorController || !clip) return false;
    const auto* previous = dynamic_cast<const PlayAnimationEvent*>(track->GetEventAt(Id() - 1));
    return previous && previous->EndFrame() == StartFrame() && previous->clip;
}

// For a clip that does not loop, the result is its frames minus the event's: 60 frames in an event
// of 45 give 15, and in an event of 70 give -10. A looping clip returns the event's own length.
int PlayAnimationEvent::FramesBeyondEnd() const {
    if (!clip) return 0;
    if (clip->loop()) return Length();
    return static_cast<int>(std::lround(clip->length() * clip->frameRate())) - Length();
}

void PlayAnimationEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<PlayAnimationEvent>("PlayAnimationEvent").base<SequenceEventBase>();
    builder.field("clip", &PlayAnimationEvent::clip)
        .field("blendLength", &PlayAnimationEvent::blendLength)
        .field("startOffset", &PlayAnimationEvent::startOffset)
        .field("stateHash", &PlayAnimationEvent::stateHash)
        .property<bool>(
            "loop", [](const PlayAnimationEvent& e) { return e.Loop(); },
            [](PlayAnimationEvent& e, bool v) { e.SetLoop(v); });
    SequenceEventAttribute::Mark(builder, "Animation/Play Animation", "SequenceAnimationTrack");
}
