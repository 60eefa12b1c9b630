/*
 * Runs a flow graph as a state machine on a target component. StartBehaviour enters the start
 * state, Enter enables that state's condition tasks and calls its operations by name through the
 * type registry, and Update polls the transitions in their listed order. The current state is a
 * plain pointer into the graph that flow_ holds, so the run must stop before that graph is
 * released.
 */
#include "platform/bt/graph_owner.h"

#include <any>
#include <typeindex>

#include "platform/bt/condition_task.h"
#include "platform/bt/flow_graph.h"
#include "platform/core/debug.h"
#include "platform/core/type_registry.h"

namespace platform::bt {

GraphOwner::GraphOwner() = default;
// Defined here, where ConditionTask is complete, since destroying the owned tasks needs the full
// type.
GraphOwner::~GraphOwner() = default;

void GraphOwner::setFlowGraph(std::shared_ptr<const FlowGraph> flow, Ref<Component> target) {
    // Comes first, since current_ points into the graph that the next line may free.
    StopBehaviour();
    flow_ = std::move(flow);
    target_ = std::move(target);
    graph_ = flow_ ? std::make_shared<Graph>(Graph{flow_->title}) : nullptr;
}

void GraphOwner::RegisterCondition(std::string name, ConditionFactory factory) {
    conditions_[std::move(name)] = std::move(factory);
}

void GraphOwner::StartBehaviour() {
    StopBehaviour();
    if (!flow_ || !target_) return;
    if (const FlowState* start = flow_->Find(flow_->start)) Enter(*start);
}

void GraphOwner::StopBehaviour() {
    for (auto& [index, task] : active_) task->Disable();
    active_.clear();
    current_ = nullptr;
}

std::string GraphOwner::currentState() const { return current_ ? current_->name : std::string(); }

void GraphOwner::Enter(const FlowState& state) {
    for (auto& [index, task] : active_) task->Disable();
    active_.clear();
    current_ = &state;
    for (std::size_t i = 0; i < state.next.size(); ++i) {
        const FlowTransition& transition = state.next[i];
        if (transition.condition.empty()) continue;
        const auto factory = conditions_.find(transition.condition);
        if (factory == conditions_.end()) {
            Debug::LogWarning("GraphOwner: no condition task '" + transition.condition + "'");
            continue;
        }
        std::unique_ptr<ConditionTask> task = factory->second();
        if (!task) continue;
        task->Enable();
        // Keyed by the transition's index, which Triggered looks up: in a state with a property
        // transition and then a condition, only key 1 exists.
        active_.emplace(i, std::move(task));
    }
    // The operations may stop the graph or destroy the target: each call checks again.
    const std::shared_ptr<const FlowGraph> keep = flow_;
    // Holding keep leaves state valid even if an operation calls setFlowGraph and so drops flow_.
    for (const std::string& operation : state.enter) {
        if (current_ != &state || !target_) return;
        // Through a reference typeid gives the target's actual class, the one whose registration
        // is searched.
        const auto& object = *target_;
        const TypeInfo* type = TypeRegistry::instance().find(std::type_index(typeid(object)));
        const MethodInfo* method = type ? type->findMethod(operation) : nullptr;
        if (!method || !method->invoke(target_.get(), std::any())) {
            Debug::LogWarning("GraphOwner: no operation '" + operation + "' on the flow graph's target");
        }
    }
    // The first test spares a run that an operation has meanwhile moved to another state.
    if (current_ == &state && state.next.empty()) StopBehaviour();
}

bool GraphOwner::Triggered(std::size_t transition) {
    const FlowTransition& next = current_->next[transition];
    if (!next.condition.empty()) {
        const auto task = active_.find(transition);
        // A condition without a task, because none was registered or the factory gave none, does
        // not fire.
        return task != active_.end() && task->second->Check();
    }
    const auto& object = *target_;
    const TypeInfo* type = TypeRegistry::instance().find(std::type_index(typeid(object)));
    const FieldInfo* field = type ? type->findField(next.property) : nullptr;
    if (!field || !field->get) return false;
    const std::any value = field->get(target_.get());
    // The pointer form gives null for a field of another type, which then counts as false.
    const bool* flag = std::any_cast<bool>(&value);
    return flag && *flag;
}

void GraphOwner::Update() {
    if (!current_ || !flow_) return;
    if (!target_) {
        StopBehaviour();
        return;
    }
    for (std::size_t i = 0; i < current_->next.size(); ++i) {
        if (!Triggered(i)) continue;
        const FlowState* to = flow_->Find(current_->next[i].to);
        if (to) Enter(*to);
        // Leaves the loop because Enter may have changed current_, and i counts the old state's
        // transitions.
        return;
    }
}

}  // namespace platform::bt
