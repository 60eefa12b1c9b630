#pragma once
// The auto-play panel's progress gauge over a clip: one step of the gauge is one sample of its source.
#include <memory>

#include "platform/core/behaviour.h"

class AutoClip;

class AutoPlayGaugeView : public platform::Behaviour {
public:
    // Keeps 1 / the source's sample count; 1 for a source without samples.
    void SetSource(std::shared_ptr<const AutoClip> source);
    float get_StepFraction() const { return stepFraction_; }
    const std::shared_ptr<const AutoClip>& get_Source() const { return source_; }

private:
    std::shared_ptr<const AutoClip> source_;
    float stepFraction_ = 1.0f;
};
