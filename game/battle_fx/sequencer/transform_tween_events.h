#pragma once

// Tweens of the owner's local position, rotation (Euler angles in degrees, eased one by one, so 0 to
// 360 about y turns once) and scale. They sit on transform tracks, which also give the owner back its
// transform from the track's start whenever the whole track stops.

#include "game/battle_fx/sequencer/sequence_event.h"
#include "platform/math/quaternion.h"

class TransformTweenEvent : public SequenceEvent<TweenVector3> {
protected:
    platform::Transform* Target() const;
};

class TweenPositionEvent : public TransformTweenEvent {
public:
    void SetDefaultValues() override;
    void SetValueAt(float t) override;
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnTrigger(float timeSinceStart) override;
    void OnStop() override;

private:
    platform::Vector3 saved_{};
};

class TweenRotationEvent : public TransformTweenEvent {
public:
    void SetDefaultValues() override;
    void SetValueAt(float t) override;
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnTrigger(float timeSinceStart) override;
    void OnStop() override;

private:
    platform::Quaternion saved_ = platform::Quaternion::identity();
};

class TweenScaleEvent : public TransformTweenEvent {
public:
    void SetDefaultValues() override;
    void SetValueAt(float t) override;
    static void RegisterType(platform::TypeRegistry& registry);
};
