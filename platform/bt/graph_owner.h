#pragma once
// The component that runs a behaviour graph on its object: the agent of the graph's tasks. Only the
// graph's name is kept here; the trees themselves run through TaskSequenceRunner.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/behaviour.h"

namespace platform::bt {

struct Graph {
    std::string name;
};

class GraphOwner : public Behaviour {
public:
    const std::shared_ptr<Graph>& graph() const { return graph_; }
    void setGraph(std::shared_ptr<Graph> graph) { graph_ = std::move(graph); }
    // The graph's name; none without a graph.
    std::optional<std::string> graphName() const {
        if (!graph_) return std::nullopt;
        return graph_->name;
    }

private:
    std::shared_ptr<Graph> graph_;
};

}  // namespace platform::bt
