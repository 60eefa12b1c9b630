#pragma once
// The flow-step runner under the name the backend looks up: the root of the FlowStepHost on the same
// object (added when missing) advances by 1.0 every frame, so time in that step counts frames. The
// product registration of the in-app purchases waits in it.
#include "game/framework/flow_step.h"
#include "game/framework/flow_step_runner.h"

class FlowStepTicker : public FlowStepRunner {
public:
    // The tick sequence as an enumerator: each MoveNext advances the step once and answers true until
    // disposed; it cannot be restarted.
    class TickEnumerator {
    public:
        explicit TickEnumerator(FlowStep::Ptr step) : step_(std::move(step)) {}
        bool MoveNext();
        // std::logic_error: the sequence cannot be restarted.
        [[noreturn]] void Reset();
        void Dispose() { disposed_ = true; }

    private:
        FlowStep::Ptr step_;
        bool disposed_ = false;
    };

    // The registered ticker, cached while it lives; std::runtime_error when none is registered.
    static FlowStepTicker& Instance();

    const FlowStep::Ptr& get_Step() { return get_Root(); }
};
