/*
 * Keeps the events of one kind and plays them against the sequence's current frame. Init and Stop
 * put a remembered index at the first event of the play direction, and UpdateEvents walks on from
 * there, so events already passed are not visited again. The walk and most queries stop early on
 * the first event out of reach, which relies on the list being sorted by start frame. The sequence
 * and owner are reached through the timeline, so a track without one does not play.
 */
#include "game/battle_fx/sequencer/sequence_track.h"

#include <algorithm>
#include <cstdint>

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "game/battle_fx/sequencer/sequence_timeline.h"
#include "game/battle_fx/sequencer/sequencer_names.h"
#include "platform/core/debug.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

namespace {
int Clamp(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}
}  // namespace

void SequenceTrack::SetTimeline(SequenceTimeline* timeline) {
    timeline_ = timeline;
    transform().SetParent(timeline ? &timeline->transform() : nullptr, true);
}

CutsceneSequence* SequenceTrack::Sequence() const {
    SequenceTimeline* timeline = timeline_.get();
    return timeline ? timeline->Sequence() : nullptr;
}

platform::Transform* SequenceTrack::Owner() const {
    SequenceTimeline* timeline = timeline_.get();
    return timeline ? timeline->Owner() : nullptr;
}

// Answers 0 without a sequence, which makes GetFreeLengthAt find no room behind the last event.
int SequenceTrack::SequenceLength() const {
    const CutsceneSequence* sequence = Sequence();
    return sequence ? sequence->Length() : 0;
}

// Counts as forward without a sequence. Backward on an empty track gives -1, which is also the end
// index of a backward walk.
void SequenceTrack::ResetEventIndex() {
    const CutsceneSequence* sequence = Sequence();
    const bool forward = !sequence || sequence->IsPlayingForward();
    currentEventIndex_ = forward ? 0 : EventCount() - 1;
}

void SequenceTrack::Init() {
    ResetEventIndex();
    ForEachLive(events_, [](SequenceEventBase& event) { event.Init(); });
}

// Stops the triggered events from last to first, so that the earliest one has the last word on
// anything they share.
void SequenceTrack::Stop() {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
        SequenceEventBase* e = it->get();
        if (e && e->IsTriggered()) e->Stop();
    }
    ResetEventIndex();
}

void SequenceTrack::Pause() {
    ForEachLive(events_, [](SequenceEventBase& event) {
        if (event.IsTriggered() && !event.IsFinished()) event.Pause();
    });
}

void SequenceTrack::Resume() {
    ForEachLive(events_, [](SequenceEventBase& event) {
        if (event.IsTriggered() && !event.IsFinished()) event.Resume();
    });
}

// Example, forward at frame 15 with events 0-10, 10-20 and 30-40: the first is finished if it
// still needs it and the index moves to 1, the second is updated with local frame 5, and the third
// has not started and ends the walk. The next update begins at the second event.
void SequenceTrack::UpdateEvents(int frame, float time) {
    const int count = EventCount();
    if (count == 0) return;
    const CutsceneSequence* sequence = Sequence();
    if (!sequence) return;
    const bool forward = sequence->IsPlayingForward();
    const int step = forward ? 1 : -1;
    const int endIndex = forward ? count : -1;
    if (currentEventIndex_ == endIndex) return;
    // The index may be left over from a longer list or from the other direction.
    currentEventIndex_ = Clamp(currentEventIndex_, 0, count - 1);
    for (int i = currentEventIndex_; i != endIndex; i += step) {
        SequenceEventBase* e = events_[static_cast<std::size_t>(i)].get();
        if (!e) continue;
        // The event lies ahead of the frame; if triggered, it is stopped. Going forward, the later
        // events start no earlier, so the walk ends; going backward, it goes on to the event
        // before.
        if (frame < e->StartFrame()) {
            if (e->IsTriggered()) e->Stop();
            if (forward) return;
            currentEventIndex_ = Clamp(i - 1, 0, count - 1);
        } else if (frame <= e->EndFrame()) {
            // Played again: a finished event runs once more whenever the frame changes.
            if (e->IsFinished() && sequence->CurrentFrame() != sequence->PreviousFrame()) e->Stop();
            // The index stays on a running event, so the next update visits it again. Both ends
            // count as inside: at frame 10, events 0-10 and 10-20 are both updated.
            if (!e->IsFinished()) e->UpdateEvent(frame - e->StartFrame(), time - e->StartTime());
        } else {
            // The frame may have jumped past the end, so a running event gets one last update at
            // its full length and lands on its final value. An event that was never triggered gets
            // it only if it asks to be triggered on a skip.
            if (!e->IsFinished() && (e->IsTriggered() || e->TriggerOnSkip()))
                e->UpdateEvent(e->Length(), e->LengthTime());
            if (!forward) return;
            // Clamped to the last event, so the index never reaches the end index here, which
            // would make the next update return at once.
            currentEventIndex_ = Clamp(i + 1, 0, count - 1);
        }
    }
}

// A scrubbed frame can jump either way, so the remembered index is no use and the walk covers the
// events from the start of the direction.
void SequenceTrack::UpdateEventsEditor(int frame, float time) {
    ResetEventIndex();
    UpdateEvents(frame, time);
}

// Only a successful lookup is kept; a name that is not registered yet is looked up again on the
// next call.
const platform::TypeInfo* SequenceTrack::EventType() const {
    if (!eventType_ && !eventTypeName_.empty()) {
        const platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        eventType_ = registry.find(eventTypeName_ + SequencerNames::kGameAssemblySuffix);
        if (!eventType_) eventType_ = registry.find(eventTypeName_);
    }
    return eventType_;
}

// A refused type leaves the current kind and its name as they were.
bool SequenceTrack::SetEventType(const platform::TypeInfo* type) {
    const platform::TypeInfo* base = platform::TypeRegistry::instance().find<SequenceEventBase>();
    if (!type || !base || !type->isA(*base)) {
        platform::Debug::LogError((type ? type->name() : std::string("(no type)")) +
                                  SequencerNames::kNotAnEventType);
        return false;
    }
    eventType_ = type;
    eventTypeName_ = type->name();
    return true;
}

platform::Ref<SequenceTrack> SequenceTrack::Create(const platform::TypeInfo& eventType) {
    const platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    const platform::TypeInfo* base = registry.find<SequenceEventBase>();
    if (!base || !eventType.isA(*base)) {
        platform::Debug::LogError(eventType.name() + SequencerNames::kNotAnEventType);
        return nullptr;
    }
    const platform::TypeInfo* trackType = SequenceEventAttribute::TrackTypeOf(eventType);
    const platform::TypeInfo* trackBase = registry.find<SequenceTrack>();
    platform::Ref<platform::GameObject> object = platform::GameObject::Create(eventType.name());
    SequenceTrack* track = nullptr;
    // The track type comes from the event kind's metadata, so it is checked to be a track that can
    // be added as a component before it is used.
    if (trackType && trackBase && trackType->isA(*trackBase) && trackType->addComponent)
        track = dynamic_cast<SequenceTrack*>(trackType->addComponent(*object));
    if (!track) {
        platform::Debug::LogError(eventType.name() + SequencerNames::kNotATrackType);
        // The object was made before the component could be tried, so it is removed again on
        // failure and no empty object stays in the scene.
        platform::Object::DestroyImmediate(object);
        return nullptr;
    }
    track->SetEventType(&eventType);
    track->SetCacheMode(track->RequiredCacheMode());
    return track;
}

platform::Ref<SequenceEventBase> SequenceTrack::CreateEvent(FrameRange range) {
    const platform::TypeInfo* type = EventType();
    if (!type) return nullptr;
    platform::Ref<SequenceEventBase> event = SequenceEventBase::Create(*type, range);
    if (event) Add(*event);
    return event;
}

void SequenceTrack::Add(SequenceEventBase& event) {
    event.SetTrack(this);
    const auto later = std::find_if(
        events_.begin(), events_.end(),
        [&](const platform::Ref<SequenceEventBase>& e) { return e && e->StartFrame() > event.EndFrame(); });
    if (later != events_.end()) {
        events_.insert(later, platform::Ref<SequenceEventBase>(event));
        SortAndRenumber();
        return;
    }
    event.SetId(EventCount());
    events_.emplace_back(event);
    const CutsceneSequence* sequence = Sequence();
    // Init covers the whole track, not just the new event: the index is reset and the other events
    // are initialised again as well.
    if (sequence && sequence->CurrentFrame() >= 0) Init();
}

void SequenceTrack::Remove(SequenceEventBase& event) {
    const auto it = std::find(events_.begin(), events_.end(), &event);
    if (it == events_.end()) return;
    events_.erase(it);
    event.SetTrack(nullptr);
    event.SetId(-1);
    SortAndRenumber();
}

// Takes the events from the child objects and sets their track directly, without going through
// SetTrack. The order of the children matters only between events with the same start frame, since
// the list is sorted afterwards.
void SequenceTrack::RebuildFromHierarchy() {
    events_.clear();
    const platform::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        platform::Transform& child = self.GetChild(i);
        if (platform::Ref<SequenceEventBase> event = child.GetComponent<SequenceEventBase>()) {
            event->track_ = this;
            events_.push_back(event);
        }
    }
    SortAndRenumber();
}

// The sort is stable, so events with equal start frames keep their order. Ids are renumbered after
// it because the sort may move events to other places.
void SequenceTrack::SortAndRenumber() {
    std::stable_sort(events_.begin(), events_.end(), SequenceEventBase::StartFrameComparer());
    Renumber(events_);
}

SequenceEventBase* SequenceTrack::GetEventAt(int index) const {
    if (index < 0 || index >= EventCount()) return nullptr;
    return events_[static_cast<std::size_t>(index)].get();
}

// Stops at the first event starting after the frame or when the buffer is full. At frame 10,
// events 0-10 and 10-20 are both found, which is why the overload below has two slots.
int SequenceTrack::GetEventsAt(int frame, std::span<SequenceEventBase*> buffer) const {
    std::size_t count = 0;
    for (const auto& event : events_) {
        SequenceEventBase* e = event.get();
        if (!e) continue;
        if (e->StartFrame() > frame || count == buffer.size()) break;
        if (frame <= e->EndFrame()) buffer[count++] = e;
    }
    return static_cast<int>(count);
}

int SequenceTrack::GetEventsAt(int frame, SequenceEventBase*& first, SequenceEventBase*& second) const {
    SequenceEventBase* found[2] = {nullptr, nullptr};
    const int count = GetEventsAt(frame, found);
    first = found[0];
    second = found[1];
    return count;
}

// The answer may still be running: with events 0-10 and 12-20, frame 15 gives the second, while
// frame 12 gives the first because the start must lie strictly before the frame.
SequenceEventBase* SequenceTrack::GetEventBefore(int frame) const {
    SequenceEventBase* before = nullptr;
    for (const auto& event : events_) {
        SequenceEventBase* e = event.get();
        if (!e) continue;
        if (e->StartFrame() >= frame) break;
        before = e;
    }
    return before;
}

// Finds the last event that has ended by the frame and answers the one behind it, or null if there
// is none. With events 0-10, 12-20 and 30-40, frame 15 gives 12-20, which is already running. If
// no event has ended, the answer is the first event.
SequenceEventBase* SequenceTrack::GetEventAfter(int frame) const {
    for (int i = EventCount() - 1; i >= 0; --i) {
        const SequenceEventBase* e = GetEventAt(i);
        if (e && e->EndFrame() <= frame) return GetEventAt(i + 1);
    }
    return GetEventAt(0);
}

// The end frame counts as free here, unlike in UpdateEvents: event 0-10 takes frames 0 to 9, and
// another may start at 10.
bool SequenceTrack::IsFrameFree(int frame) const {
    for (const auto& event : events_) {
        const SequenceEventBase* e = event.get();
        if (e && e->StartFrame() <= frame && frame < e->EndFrame()) return false;
    }
    return true;
}

bool SequenceTrack::CanAdd(const SequenceEventBase& event) const {
    for (const auto& other : events_) {
        const SequenceEventBase* e = other.get();
        if (!e) continue;
        if (e->StartFrame() > event.EndFrame()) return true;
        if (event.Collides(*e)) return false;
    }
    return true;
}

// Tests the given range in place of the event's own and skips the event itself, so moving or
// resizing it does not collide with where it is now.
bool SequenceTrack::CanAdd(const SequenceEventBase& event, const FrameRange& range) const {
    for (const auto& other : events_) {
        const SequenceEventBase* e = other.get();
        if (!e || e == &event) continue;
        if (e->StartFrame() > range.end) return true;
        if (range.Collides(e->GetFrameRange())) return false;
    }
    return true;
}

// With events 0-10 and 30-40 in a sequence of length 100, frame 10 gives 20 up to the next event,
// frame 35 is taken, and frame 40 gives 60 up to the end. On failure the length is 0.
bool SequenceTrack::GetFreeLengthAt(int frame, int& length) const {
    length = 0;
    if (frame < 0) return false;
    for (const auto& event : events_) {
        const SequenceEventBase* e = event.get();
        if (!e) continue;
        if (e->StartFrame() > frame) {
            length = e->StartFrame() - frame;
            return true;
        }
        if (frame < e->EndFrame()) return false;
    }
    const int sequenceLength = SequenceLength();
    if (frame >= sequenceLength - 1) return false;
    length = sequenceLength - frame;
    return true;
}

FrameRange SequenceTrack::GetAvailableRange(const SequenceEventBase& event) const {
    FrameRange range = event.GetMaxFrameRange();
    // Summed in 64 bits, as a very large maximum length would overflow an int. The sum is narrowed
    // only when it is below the range's end: start 10 with a maximum length of 30 cuts an end of
    // 100 to 40.
    const std::int64_t longest = static_cast<std::int64_t>(range.start) + event.GetMaxLength();
    if (longest < range.end) range.end = static_cast<int>(longest);
    return range;
}

// Only the name of the event kind is registered; EventType finds the type from it on first use.
void SequenceTrack::RegisterType(platform::TypeRegistry& registry) {
    registry.add<SequenceTrack>("SequenceTrack")
        .base<SequenceObject>()
        .field("eventTypeName", &SequenceTrack::eventTypeName_)
        .field("cacheMode", &SequenceTrack::cacheMode_);
}
