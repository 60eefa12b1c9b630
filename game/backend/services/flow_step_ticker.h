#pragma once
// Advances one flow step by 1.0 every frame for as long as the component lives (time in that step counts
// frames). The step is the root of the FlowStepHost on the same object, added when missing; the product
// registration of the in-app purchases waits in it.
#include <stdexcept>

#include "game/framework/base_behaviour.h"
#include "game/framework/flow_step.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

class FlowStepTicker : public BaseBehaviour {
public:
    static constexpr double kTick = 1.0;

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

    const FlowStep::Ptr& get_Step() const { return step_; }

protected:
    void Start() override;

private:
    platform::Routine Tick();

    FlowStep::Ptr step_;
};
