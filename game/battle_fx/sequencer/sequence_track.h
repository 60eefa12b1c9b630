#pragma once

// An ordered list of events of one kind on a timeline, and the walk that runs them: each update the
// track visits its events from a remembered index in the play direction and stops, triggers,
// updates, finishes or skips them for the current frame.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/battle_fx/sequencer/sequence_event_base.h"
#include "game/battle_fx/sequencer/sequence_object.h"
#include "game/battle_fx/sequencer/sequence_track_cache.h"
#include "platform/core/type_registry.h"

class SequenceTimeline;

class SequenceTrack : public SequenceObject {
public:
    // Cache-mode flags.
    static constexpr int kCacheEditor = 1 << 0;
    static constexpr int kCacheForward = 1 << 1;
    static constexpr int kCacheBackward = 1 << 2;

    SequenceTimeline* Timeline() const { return timeline_.get(); }
    // Stores the timeline and parents this track's object under it (unparents for null).
    void SetTimeline(SequenceTimeline* timeline);

    CutsceneSequence* Sequence() const override;
    platform::Transform* Owner() const override;
    void Init() override;
    void Stop() override;

    virtual int RequiredCacheMode() const { return 0; }
    virtual int AllowedCacheMode() const { return 0; }
    virtual void Pause();
    virtual void Resume();
    virtual void UpdateEvents(int frame, float time);
    // Walks from the first event of the direction, as the editor's scrubbing does.
    virtual void UpdateEventsEditor(int frame, float time);
    virtual void CreateCache() {}
    virtual void ClearCache() { cache_.reset(); }

    int CacheMode() const { return cacheMode_; }
    void SetCacheMode(int mode) { cacheMode_ = mode; }
    SequenceTrackCache* Cache() const { return cache_.get(); }
    int CurrentEventIndex() const { return currentEventIndex_; }

    // The event kind: resolved from the stored name (the game's, then the bare registered name) on
    // first use. SetEventType takes only event kinds: another type is logged and refused.
    const platform::TypeInfo* EventType() const;
    const std::string& EventTypeName() const { return eventTypeName_; }
    bool SetEventType(const platform::TypeInfo* type);
    // A new event of the track's kind over the range, added to the track; null without a kind.
    platform::Ref<SequenceEventBase> CreateEvent(FrameRange range);

    void Add(SequenceEventBase& event);
    void Remove(SequenceEventBase& event);
    void RebuildFromHierarchy();
    void SortAndRenumber();

    // -- Queries; events are sorted by start frame. --
    bool IsEmpty() const { return events_.empty(); }
    int EventCount() const { return static_cast<int>(events_.size()); }
    const std::vector<platform::Ref<SequenceEventBase>>& Events() const { return events_; }
    SequenceEventBase* GetEventAt(int index) const;
    // The events with start <= frame <= end, as many as the buffer holds; answers the count.
    int GetEventsAt(int frame, std::span<SequenceEventBase*> buffer) const;
    int GetEventsAt(int frame, SequenceEventBase*& first, SequenceEventBase*& second) const;
    SequenceEventBase* GetEventBefore(int frame) const;
    SequenceEventBase* GetEventAfter(int frame) const;
    bool IsFrameFree(int frame) const;
    bool CanAdd(const SequenceEventBase& event) const;
    bool CanAdd(const SequenceEventBase& event, const FrameRange& range) const;
    bool GetFreeLengthAt(int frame, int& length) const;
    FrameRange GetAvailableRange(const SequenceEventBase& event) const;

    // A new object named after the event kind with a track of the kind's track type, holding that kind,
    // its cache mode the modes the track type requires. Null (logged) for a type that is not an event
    // kind or a track type that is not a track.
    static platform::Ref<SequenceTrack> Create(const platform::TypeInfo& eventType);
    template <class TEvent>
    static platform::Ref<SequenceTrack> Create() {
        const platform::TypeInfo* type = platform::TypeRegistry::instance().find<TEvent>();
        return type ? Create(*type) : nullptr;
    }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void ResetEventIndex();
    std::unique_ptr<SequenceTrackCache> cache_;

private:
    friend class SequenceEventBase;
    friend class SequenceTimeline;
    int SequenceLength() const;

    platform::Ref<SequenceTimeline> timeline_;
    std::string eventTypeName_;
    mutable const platform::TypeInfo* eventType_ = nullptr;
    std::vector<platform::Ref<SequenceEventBase>> events_;
    int cacheMode_ = 0;
    int currentEventIndex_ = 0;
};
