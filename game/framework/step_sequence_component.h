#pragma once
// A small scene script that runs a sequence of named flow steps of one second each. It records its
// local scale when it starts, then builds the sequence at once, or a frame later from a coroutine.
#include <memory>
#include <string>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/framework/flow_step.h"
#include "platform/core/coroutine.h"
#include "platform/math/vector3.h"

class StepSequenceComponent : public BaseBehaviour {
public:
    static constexpr double kStepDuration = 1.0;

    float FirstValue = 10.0f;
    float SecondValue = 2.0f;
    float ThirdValue = 3.0f;
    bool BuildAtStart = true;

    const platform::Vector3& get_StartScale() const { return startScale_; }
    // Null until built.
    const FlowStep::Ptr& get_Sequence() const { return sequence_; }
    // The steps whose completion handler ran, in order.
    const std::vector<std::string>& get_Completed() const { return completed_; }

protected:
    void Start() override;
    void Update() override;

private:
    platform::Routine BuildLater();
    void Build();

    platform::Vector3 startScale_;
    FlowStep::Ptr sequence_;
    std::vector<std::string> completed_;
};
