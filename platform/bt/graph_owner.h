#pragma once
// The component that runs a behaviour graph on its object: the agent of the graph's tasks. For a
// behaviour tree only the graph's name is kept here (the trees run through TaskSequenceRunner); a flow
// graph runs here, against a target component: StartBehaviour enters the start state, and every
// frame the first transition of the current state whose trigger is true moves on (one per frame).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform::bt {

class ConditionTask;
struct FlowGraph;
struct FlowState;

struct Graph {
    std::string name;
};

class GraphOwner : public Behaviour {
public:
    using ConditionFactory = std::function<std::unique_ptr<ConditionTask>()>;

    GraphOwner();
    ~GraphOwner() override;

    const std::shared_ptr<Graph>& graph() const { return graph_; }
    void setGraph(std::shared_ptr<Graph> graph) { graph_ = std::move(graph); }
    // The graph's name; none without a graph.
    std::optional<std::string> graphName() const {
        if (!graph_) return std::nullopt;
        return graph_->name;
    }

    // The flow graph to run and the component whose registered operations and bool properties its
    // states name. A running graph is stopped.
    void setFlowGraph(std::shared_ptr<const FlowGraph> flow, Ref<Component> target);
    // Condition tasks the flow graph's transitions name; one task per state entered.
    void RegisterCondition(std::string name, ConditionFactory factory);

    // Enters the flow graph's start state; nothing without a flow graph or target.
    void StartBehaviour();
    void StopBehaviour();
    bool isRunning() const { return current_ != nullptr; }
    // The current state's name; empty when not running.
    std::string currentState() const;

protected:
    void Update() override;

private:
    void Enter(const FlowState& state);
    bool Triggered(std::size_t transition);

    std::shared_ptr<Graph> graph_;
    std::shared_ptr<const FlowGraph> flow_;
    Ref<Component> target_;
    std::unordered_map<std::string, ConditionFactory> conditions_;
    const FlowState* current_ = nullptr;
    std::unordered_map<std::size_t, std::unique_ptr<ConditionTask>> active_;
};

}  // namespace platform::bt
