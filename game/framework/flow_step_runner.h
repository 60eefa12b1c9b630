#pragma once

// Drives the FlowStepHost of its object: gets or adds the host and advances the host's root with 1.0
// every frame from a coroutine, so time in that tree counts frames.

#include "game/framework/flow_step.h"
#include "game/framework/flow_step_host.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace platform {
class TypeRegistry;
}

class FlowStepRunner : public platform::Behaviour {
public:
    static constexpr double kTick = 1.0;

    // The root of the host on this object (the host is added on first use when missing).
    const FlowStep::Ptr& get_Root();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;

private:
    platform::Routine Run();

    platform::Ref<FlowStepHost> host_;
};
