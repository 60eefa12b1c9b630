#pragma once

// The least of the cutscene sequencer's tween event: a value tweened from `from` to `to` over the
// event's normalized time, applied to the event's affected object by Evaluate. The sequencer sets the
// affected object and runs Prepare for every event when it prepares a timeline.

#include <type_traits>

#include "game/battle_fx/sequencer/sequence_event_base.h"
#include "platform/core/component.h"

template <class T>
class SequencerTweenEvent : public SequenceEventBase {
public:
    T from{};
    T to{};

    // Applies the value for t (0 to 1).
    virtual void Evaluate(float t) { (void)t; }

    // Linear for numbers; any other value switches from `from` to `to` at the end.
    virtual T GetValue(float t) const {
        if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(from + (to - from) * t);
        } else {
            return t < 1.0f ? from : to;
        }
    }

    virtual platform::Component* GetAffectedObject() const { return affected_; }
    void SetAffectedObject(platform::Component* affected) { affected_ = affected; }

    virtual void Prepare() {}

private:
    platform::Component* affected_ = nullptr;
};
