#include "game/framework/flow_step_binding.h"

#include <utility>

namespace {

constexpr const char* kStepPrefix = "BoundStep";
constexpr const char* kSpawnPrefix = "BoundSpawn";
constexpr const char* kThenSpawnPrefix = "BoundThenSpawn";

std::string NextName(const char* prefix) {
    static int counter = 0;
    return prefix + std::to_string(counter++);
}

StepCondition ConditionOf(const std::shared_ptr<FlowStepHandler>& handler) {
    return [handler](FlowStep& step, double dt) { return handler->Condition(step, dt); };
}

}  // namespace

FlowStepBinding::FlowStepBinding(FlowStep::Ptr step, std::shared_ptr<FlowStepHandler> handler)
    : step_(std::move(step)), handler_(std::move(handler)) {
    // Each listener shares the handler, so the handler lives as long as the step listens.
    const auto shared = handler_;
    step_->add_Started([shared](FlowStep& step) { shared->OnStarted(step); });
    step_->add_Satisfied([shared](FlowStep& step) { shared->OnSatisfied(step); });
    step_->add_ChildrenDone([shared](FlowStep& step) { shared->OnChildrenDone(step); });
    step_->add_Cancelled([shared](FlowStep& step) { shared->OnCancelled(step); });
    step_->add_Failed(
        [shared](FlowStep& step, const std::exception_ptr& error) { shared->OnFailed(step, error); });
}

FlowStepBinding FlowStepBinding::Interrupt(FlowStep& parent, std::shared_ptr<FlowStepHandler> handler,
                                           bool required) {
    return Interrupt(parent, NextName(kStepPrefix), std::move(handler), required);
}

FlowStepBinding FlowStepBinding::Interrupt(FlowStep& parent, std::string name,
                                           std::shared_ptr<FlowStepHandler> handler, bool required) {
    parent.Interrupt(std::move(name), ConditionOf(handler), required);
    return FlowStepBinding(parent.get_LastAdded(), std::move(handler));
}

FlowStepBinding FlowStepBinding::Spawn(FlowStep& parent, std::shared_ptr<FlowStepHandler> handler,
                                       bool required) {
    return Spawn(parent, NextName(kSpawnPrefix), std::move(handler), required);
}

FlowStepBinding FlowStepBinding::Spawn(FlowStep& parent, std::string name,
                                       std::shared_ptr<FlowStepHandler> handler, bool required) {
    parent.Spawn(std::move(name), ConditionOf(handler), required);
    return FlowStepBinding(parent.get_LastAdded(), std::move(handler));
}

FlowStepBinding FlowStepBinding::ThenSpawn(FlowStep& parent, std::shared_ptr<FlowStepHandler> handler,
                                           bool required) {
    return ThenSpawn(parent, NextName(kThenSpawnPrefix), std::move(handler), required);
}

FlowStepBinding FlowStepBinding::ThenSpawn(FlowStep& parent, std::string name,
                                           std::shared_ptr<FlowStepHandler> handler, bool required) {
    parent.ThenSpawn(std::move(name), ConditionOf(handler), required);
    return FlowStepBinding(parent.get_LastAdded(), std::move(handler));
}

FlowStepBinding FlowStepBinding::Then(FlowStep& parent, std::shared_ptr<FlowStepHandler> handler,
                                      bool required) {
    return Then(parent, NextName(kStepPrefix), std::move(handler), required);
}

FlowStepBinding FlowStepBinding::Then(FlowStep& parent, std::string name,
                                      std::shared_ptr<FlowStepHandler> handler, bool required) {
    parent.Then(std::move(name), ConditionOf(handler), required);
    return FlowStepBinding(parent.get_LastAdded(), std::move(handler));
}
