#pragma once

// One event of a sequencer track over a frame range, and the protocol its kinds fill in: the track's
// walk calls UpdateEvent, which triggers the event on its first frame, updates it on every frame and
// finishes it on its last; Init and Stop return it to idle.

#include <climits>
#include <functional>
#include <string>
#include <utility>

#include "game/battle_fx/sequencer/frame_range.h"
#include "game/battle_fx/sequencer/sequence_object.h"
#include "game/framework/type_name_key.h"
#include "platform/core/game_object.h"

class SequenceTrack;
namespace platform {
class TypeInfo;
class TypeRegistry;
}  // namespace platform

class SequenceEventBase : public SequenceObject {
public:
    using Key = std::pair<int, int>;

    // An object named after T with a new T: its key set from the pair, then set up with the second.
    template <class T>
    static platform::Ref<T> Create(Key key) {
        platform::Ref<T> event = platform::GameObject::Create(TypeNameKey<T>())->template AddComponent<T>();
        SequenceEventBase& base = *event;
        base.key_ = key;
        base.Setup(key.second);
        return event;
    }
    // An object named after the type with the event component, its range set, then its defaults.
    // Null when the type is not an event kind with a factory.
    static platform::Ref<SequenceEventBase> Create(const platform::TypeInfo& type, FrameRange range);
    template <class T>
    static platform::Ref<T> Create(FrameRange range) {
        platform::Ref<T> event = platform::GameObject::Create(TypeNameKey<T>())->template AddComponent<T>();
        event->PrepareCreated(range);
        return event;
    }

    const Key& key() const { return key_; }

    SequenceTrack* Track() const { return track_.get(); }
    // Stores the track and parents this event's object under it (unparents for null).
    void SetTrack(SequenceTrack* track);

    CutsceneSequence* Sequence() const override;
    platform::Transform* Owner() const override;
    void Init() override;
    void Stop() override;

    // -- The protocol, driven by the track's walk. --
    void Trigger(float time);
    void UpdateEvent(int framesSinceStart, float timeSinceStart);
    void Finish();
    void Pause() { OnPause(); }
    void Resume() { OnResume(); }

    bool IsTriggered() const { return triggered_; }
    bool IsFinished() const { return finished_; }
    bool TriggerOnSkip() const { return triggerOnSkip_; }
    void SetTriggerOnSkip(bool on) { triggerOnSkip_ = on; }

    // -- Frame range. --
    const FrameRange& GetFrameRange() const { return range_; }
    void SetFrameRange(FrameRange range);
    // Not Start and End: Start is the component's start-up message.
    int StartFrame() const { return range_.start; }
    int EndFrame() const { return range_.end; }
    void SetStartFrame(int frame) { SetFrameRange({frame, range_.end}); }
    void SetEndFrame(int frame) { SetFrameRange({range_.start, frame}); }
    int Length() const { return range_.Length(); }
    void SetLength(int length) { SetFrameRange({range_.start, range_.start + length}); }
    float StartTime() const { return static_cast<float>(range_.start) * FrameDuration(); }
    float EndTime() const { return static_cast<float>(range_.end) * FrameDuration(); }
    float LengthTime() const { return static_cast<float>(Length()) * FrameDuration(); }
    bool IsFirstEvent() const { return Id() == 0; }
    bool IsLastEvent() const;
    bool Collides(const SequenceEventBase& other) const { return range_.Collides(other.range_); }
    // From the previous event's end (0 for the first) to the following event's start (the sequence's
    // length for the last).
    FrameRange GetMaxFrameRange() const;

    // By start frame; the one comparer every track sorts with.
    static bool Compare(const SequenceEventBase& a, const SequenceEventBase& b) {
        return a.StartFrame() < b.StartFrame();
    }
    static const std::function<bool(const platform::Ref<SequenceEventBase>&,
                                    const platform::Ref<SequenceEventBase>&)>&
    StartFrameComparer();

    // -- Hooks for the event kinds, neutral by default. --
    virtual std::string GetLabel() const { return {}; }
    virtual void SetDefaultValues() {}
    virtual int GetMinLength() const { return 1; }
    virtual int GetMaxLength() const { return INT_MAX; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    // Set-up with the second number of the factory's key.
    virtual void Setup(int value) { (void)value; }
    virtual void OnFrameRangeChanged(const FrameRange& oldRange) { (void)oldRange; }
    virtual void OnTrigger(float timeSinceStart) { (void)timeSinceStart; }
    virtual void OnFinish() {}
    virtual void OnInit() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnStop() {}
    virtual void OnUpdateEvent(float timeSinceStart) { (void)timeSinceStart; }

    // The sequence's frame duration (1/60 s without a sequence).
    float FrameDuration() const;

private:
    friend class SequenceTrack;
    void PrepareCreated(FrameRange range);

    platform::Ref<SequenceTrack> track_;
    bool triggerOnSkip_ = true;
    FrameRange range_;
    bool triggered_ = false;
    bool finished_ = false;
    Key key_{0, 0};
};
