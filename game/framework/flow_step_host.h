#pragma once

// Holds a stand-alone root step for the components of its object; a runner on the same object advances
// the root once per frame with 1.0, so time in this tree counts frames.

#include <memory>

#include "game/framework/flow_step.h"
#include "platform/core/behaviour.h"

class FlowStepHost : public platform::Behaviour {
public:
    FlowStepHost() : root_(std::make_shared<FlowStep>(false, true, true)) {}

    const FlowStep::Ptr& get_Root() const { return root_; }

private:
    FlowStep::Ptr root_;
};
