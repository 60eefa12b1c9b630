#pragma once

// An event that drives one value over its frame range: its tween is evaluated at the event's
// normalised time and handed to the kind's SetValueAt. The trigger applies the first value, the last
// frame and the finish apply the end value, a stop the start value (kinds that save state restore it
// instead).

#include "game/battle_fx/sequencer/sequence_event_base.h"
#include "game/battle_fx/sequencer/sequencer_tween.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

template <class T>
class SequenceEvent : public SequenceEventBase {
public:
    using Value = typename T::Value;

    T tween;

    T& Tween() { return tween; }
    const T& Tween() const { return tween; }
    Value GetValue(float t) const { return tween.Evaluate(t); }

    // The tween as the "tween" field of the kind's documents.
    template <class E>
    static void AddTweenField(platform::TypeBuilder<E>& builder) {
        builder.template field<T>("tween", &E::tween);
    }

    // Applies the tween's value at normalised time t to the kind's target.
    virtual void SetValueAt(float t) = 0;

    // The object the kind works on: the one set, else the timeline's owner.
    platform::Component* GetAffectedObject() const {
        if (affected_) return affected_.get();
        return Owner();
    }
    void SetAffectedObject(platform::Component* affected) { affected_ = affected; }

protected:
    void OnTrigger(float timeSinceStart) override { OnUpdateEvent(timeSinceStart); }
    void OnUpdateEvent(float timeSinceStart) override {
        const float length = LengthTime();
        SetValueAt(length > 0.0f ? timeSinceStart / length : 1.0f);
    }
    void OnFinish() override { SetValueAt(1.0f); }
    void OnStop() override { SetValueAt(0.0f); }

private:
    platform::Ref<platform::Component> affected_;
};
