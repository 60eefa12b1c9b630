/*
 * Carries an event from creation on an object of its own, through parenting under a track, to
 * being triggered, updated and finished. Two flags hold its progress, and Init and Stop both clear
 * them before the kind's hook runs. The sequence and the owner are not stored but asked of the
 * track on each call, so an event without a track has neither and falls back to fixed defaults for
 * frame duration and range limits.
 */
#include "game/battle_fx/sequencer/sequence_event_base.h"

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/sequence_track.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

platform::Ref<SequenceEventBase> SequenceEventBase::Create(const platform::TypeInfo& type, FrameRange range) {
    const platform::TypeInfo* base = platform::TypeRegistry::instance().find<SequenceEventBase>();
    if (!type.addComponent || !base || !type.isA(*base)) return nullptr;
    platform::Ref<platform::GameObject> object = platform::GameObject::Create(type.name());
    auto* event = dynamic_cast<SequenceEventBase*>(type.addComponent(*object));
    // The object already exists here, so a failed cast has to destroy it or an empty object would
    // stay behind.
    if (!event) {
        platform::Object::DestroyImmediate(object);
        return nullptr;
    }
    event->PrepareCreated(range);
    return event;
}

void SequenceEventBase::PrepareCreated(FrameRange range) {
    // Written directly, not through SetFrameRange, so OnFrameRangeChanged does not fire for a new
    // event; it comes first so that SetDefaultValues can read or replace the range.
    range_ = range;
    SetDefaultValues();
}

void SequenceEventBase::SetTrack(SequenceTrack* track) {
    track_ = track;
    transform().SetParent(track ? &track->transform() : nullptr, true);
}

CutsceneSequence* SequenceEventBase::Sequence() const {
    SequenceTrack* track = track_.get();
    return track ? track->Sequence() : nullptr;
}

platform::Transform* SequenceEventBase::Owner() const {
    SequenceTrack* track = track_.get();
    return track ? track->Owner() : nullptr;
}

void SequenceEventBase::Init() {
    triggered_ = false;
    finished_ = false;
    OnInit();
}

void SequenceEventBase::Stop() {
    triggered_ = false;
    finished_ = false;
    OnStop();
}

void SequenceEventBase::Trigger(float time) {
    triggered_ = true;
    OnTrigger(time);
}

void SequenceEventBase::UpdateEvent(int framesSinceStart, float timeSinceStart) {
    // A walk that enters in mid-range still triggers the event, with the time it entered at. The
    // update below follows in the same call, so a SequenceEvent applies its first value twice.
    if (!triggered_) Trigger(timeSinceStart);
    OnUpdateEvent(timeSinceStart);
    // Only the exact frame finishes the event: with length 5, the call with framesSinceStart 5
    // does, while a step from 4 to 6 does not.
    if (framesSinceStart == Length()) Finish();
}

void SequenceEventBase::Finish() {
    finished_ = true;
    const CutsceneSequence* sequence = Sequence();
    // In backward play the event counts as finished but the hook is skipped, so a SequenceEvent
    // does not jump to its end value.
    if (!sequence || sequence->IsPlayingForward()) OnFinish();
}

void SequenceEventBase::SetFrameRange(FrameRange range) {
    const FrameRange old = range_;
    // Stored before the hook, which thus sees the new range in the event and the old one as its
    // argument. Nothing is clamped here.
    range_ = range;
    OnFrameRangeChanged(old);
}

bool SequenceEventBase::IsLastEvent() const {
    const SequenceTrack* track = track_.get();
    return track && Id() + 1 == track->EventCount();
}

FrameRange SequenceEventBase::GetMaxFrameRange() const {
    const SequenceTrack* track = track_.get();
    if (!track) return {0, INT_MAX};
    // Relies on Id being the event's index in the track's list. Between neighbours at 0 to 10 and
    // 30 to 40 the result is 10 to 30.
    const SequenceEventBase* previous = track->GetEventAt(Id() - 1);
    const SequenceEventBase* next = track->GetEventAt(Id() + 1);
    return {previous ? previous->EndFrame() : 0, next ? next->StartFrame() : track->SequenceLength()};
}

float SequenceEventBase::FrameDuration() const {
    const CutsceneSequence* sequence = Sequence();
    return sequence ? sequence->InverseFrameRate() : 1.0f / 60.0f;
}

const std::function<bool(const platform::Ref<SequenceEventBase>&, const platform::Ref<SequenceEventBase>&)>&
SequenceEventBase::StartFrameComparer() {
    // Destroyed events sort last, so the walk meets the live ones in order.
    static const std::function<bool(const platform::Ref<SequenceEventBase>&,
                                    const platform::Ref<SequenceEventBase>&)>
        comparer = [](const platform::Ref<SequenceEventBase>& a, const platform::Ref<SequenceEventBase>& b) {
            const SequenceEventBase* x = a.get();
            const SequenceEventBase* y = b.get();
            // Two destroyed events compare false both ways and so count as equal, which keeps this
            // a valid strict ordering for sorting.
            if (!x || !y) return x != nullptr && y == nullptr;
            return Compare(*x, *y);
        };
    return comparer;
}

void SequenceEventBase::RegisterType(platform::TypeRegistry& registry) {
    registry.add<SequenceEventBase>("SequenceEventBase")
        .base<SequenceObject>()
        .field("triggerOnSkip", &SequenceEventBase::triggerOnSkip_)
        .field("frameRange", &SequenceEventBase::range_);
}
