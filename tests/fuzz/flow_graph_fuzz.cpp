// A flow graph document from any bytes through the behaviour document loader: it reads, or fails with
// a document error, and a graph
// that reads runs against a component whose flags follow the input, for a bounded number of frames.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bt/behaviour_document_loader.h"
#include "platform/bt/condition_task.h"
#include "platform/bt/flow_graph.h"
#include "platform/bt/graph_owner.h"
#include "platform/core/document_error.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/type_registry.h"
#include "tests/fuzz/document_runtime.h"

namespace {

class FlowTarget : public platform::Behaviour {
public:
    void Step() { ++steps; }
    bool a = false;
    bool b = false;
    int steps = 0;
};

class Always : public platform::bt::ConditionTask {
protected:
    bool OnCheck() override { return true; }
};

void RegisterTypes(platform::TypeRegistry& registry) {
    registry.add<FlowTarget>("FlowTarget")
        .base<platform::Behaviour>()
        .field("a", &FlowTarget::a)
        .field("b", &FlowTarget::b)
        .method("Step", &FlowTarget::Step);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Runtime& runtime = fuzz_support::DocumentRuntime(RegisterTypes);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<platform::bt::FlowGraph> graph;
    try {
        graph = platform::bt::BehaviourDocumentLoader::LoadAs<platform::bt::FlowGraph>(text, "fuzz");
    } catch (const platform::DocumentError&) {
        return 0;
    }
    const auto object = platform::GameObject::Create("Flow");
    const auto target = object->AddComponent<FlowTarget>();
    const auto owner = object->AddComponent<platform::bt::GraphOwner>();
    owner->RegisterCondition("Always", [] { return std::make_unique<Always>(); });
    owner->setFlowGraph(graph, target);
    owner->StartBehaviour();
    for (std::size_t frame = 0; frame < 32; ++frame) {
        const std::uint8_t bits = size ? data[frame % size] : 0;
        target->a = (bits & 1) != 0;
        target->b = (bits & 2) != 0;
        runtime.tick(0.1f);
    }
    fuzz_support::ClearScene(runtime, 0.1f);
    return 0;
}
