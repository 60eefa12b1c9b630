#pragma once

// Turns the owner towards its target: at once and following it, or eased from the rotation it had
// at the trigger over the event's length. Its stop gives the saved rotation back.

#include "game/battle_fx/sequencer/sequence_easing.h"
#include "game/battle_fx/sequencer/sequence_event_base.h"
#include "platform/math/quaternion.h"

class LookAtEvent : public SequenceEventBase {
public:
    platform::Ref<platform::Transform> target;
    bool lookDirectly = true;

    EasingType GetEasingType() const { return easingType_; }
    // A number outside the table (authored, possibly downloaded) falls back to linear with a warning.
    void SetEasingType(EasingType type);
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnTrigger(float timeSinceStart) override;
    void OnUpdateEvent(float timeSinceStart) override;
    void OnFinish() override { OnUpdateEvent(LengthTime()); }
    void OnStop() override;

private:
    void Apply(float progress);

    EasingType easingType_ = EasingType::Linear;
    platform::Quaternion savedRotation_;
    bool saved_ = false;
};
