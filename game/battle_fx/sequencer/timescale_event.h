#pragma once

// Drives the global time scale from a curve over the seconds since the event's start.

#include "game/battle_fx/sequencer/sequence_event_base.h"
#include "platform/anim/animation_curve.h"

class TimescaleEvent : public SequenceEventBase {
public:
    static constexpr float kMaxTimeScale = 100.0f;

    platform::AnimationCurve curve;
    bool resetAtEnd = true;

    void SetDefaultValues() override;
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnUpdateEvent(float timeSinceStart) override;
    void OnFinish() override;
    void OnStop() override;
    void OnFrameRangeChanged(const FrameRange& oldRange) override;
};
