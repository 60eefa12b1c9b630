#pragma once

// Attaches a handler object to a new child step: the handler gives the step its condition and hears
// its events. The step holds the handler, so a handler must not hold its own step.

#include <exception>
#include <memory>
#include <string>

#include "game/framework/flow_step.h"

class FlowStepHandler {
public:
    virtual ~FlowStepHandler() = default;

    virtual void OnStarted(FlowStep& /*step*/) {}
    virtual void OnSatisfied(FlowStep& /*step*/) {}
    virtual void OnChildrenDone(FlowStep& /*step*/) {}
    virtual void OnCancelled(FlowStep& /*step*/) {}
    // The step is failed when this runs; calling step.Complete() lets the tree go on.
    virtual void OnFailed(FlowStep& /*step*/, const std::exception_ptr& /*error*/) {}
    virtual bool Condition(FlowStep& /*step*/, double /*dt*/) { return true; }
};

class FlowStepBinding {
public:
    // One creating form per adder of FlowStep. Without a name the child is named after its kind and a
    // counter shared by all forms.
    static FlowStepBinding Interrupt(FlowStep& parent, std::shared_ptr<FlowStepHandler> handler,
                                     bool required);
    static FlowStepBinding Interrupt(FlowStep& parent, std::string name,
                                     std::shared_ptr<FlowStepHandler> handler, bool required);
    static FlowStepBinding Spawn(FlowStep& parent, std::shared_ptr<FlowStepHandler> handler, bool required);
    static FlowStepBinding Spawn(FlowStep& parent, std::string name, std::shared_ptr<FlowStepHandler> handler,
                                 bool required);
    static FlowStepBinding ThenSpawn(FlowStep& parent, std::shared_ptr<FlowStepHandler> handler,
                                     bool required);
    static FlowStepBinding ThenSpawn(FlowStep& parent, std::string name,
                                     std::shared_ptr<FlowStepHandler> handler, bool required);
    static FlowStepBinding Then(FlowStep& parent, std::shared_ptr<FlowStepHandler> handler, bool required);
    static FlowStepBinding Then(FlowStep& parent, std::string name, std::shared_ptr<FlowStepHandler> handler,
                                bool required);

    const FlowStep::Ptr& get_Step() const { return step_; }
    const std::shared_ptr<FlowStepHandler>& get_Handler() const { return handler_; }

private:
    FlowStepBinding(FlowStep::Ptr step, std::shared_ptr<FlowStepHandler> handler);

    FlowStep::Ptr step_;
    std::shared_ptr<FlowStepHandler> handler_;
};
