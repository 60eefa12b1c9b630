// The flow graph: its document form and the errors it names, and a graph owner running it against a
// component's registered operations, bool properties and condition tasks.
#include "platform/bt/flow_graph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/bt/behaviour_document_loader.h"
#include "platform/bt/condition_task.h"
#include "platform/core/document_error.h"
#include "platform/bt/graph_owner.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Json;
using platform::bt::FlowGraph;
using platform::bt::FlowGraphError;
using platform::bt::GraphOwner;

// The component the graph acts on. Its calls are kept in order, so a test can tell which enter
// operations ran, how often and in what sequence.
class Target : public platform::Behaviour {
public:
    void Open() { calls.push_back("Open"); }
    void Close() { calls.push_back("Close"); }
    bool ready = false;
    std::vector<std::string> calls;
};

class Switch : public platform::bt::ConditionTask {
public:
    // Keeps a reference, not a copy, so a test can flip its own bool after the owner has created
    // the condition. That bool has to live as long as the condition is checked.
    explicit Switch(const bool& on) : on_(on) {}

protected:
    bool OnCheck() override { return on_; }

private:
    const bool& on_;
};

// Wait leaves on a property, Opened on a condition, and Closed has no way out, which makes it
// final. Closed lists Close twice to show that repeated enter operations are each run.
constexpr const char* kGraph = R"({"kind": "flowGraph", "name": "Door", "start": "Wait", "states": [
    {"name": "Wait", "next": [{"property": "ready", "to": "Opened"}]},
    {"name": "Opened", "enter": ["Open"], "next": [{"condition": "Switch", "to": "Closed"}]},
    {"name": "Closed", "enter": ["Close", "Close"]}]})";

class FlowGraphTest : public platform::testing::RuntimeTest {
protected:
    // The graph names its operations and properties as text, so "ready", "Open" and "Close" here
    // must match the spelling in kGraph.
    FlowGraphTest() {
        platform::TypeRegistry::instance()
            .add<Target>("FlowTarget")
            .base<platform::Behaviour>()
            .field("ready", &Target::ready)
            .method("Open", &Target::Open)
            .method("Close", &Target::Close);
    }
};

TEST_F(FlowGraphTest, DocumentsThatDoNotFormAGraphNameTheirFault) {
    struct Case {
        const char* document;
        const char* fragment;
    };
    // The fragment ties each refusal to its own fault, so a document refused for some other reason
    // still fails the test. In the case with property "x", the missing state "C" is what must be
    // reported.
    const std::vector<Case> cases = {
        {R"([])", "not an object"},
        {R"({"kind": "Tree", "start": "A", "states": [{"name": "A"}]})", "kind"},
        {R"({"kind": "flowGraph", "start": "B", "states": [{"name": "A"}]})", "no start state"},
        {R"({"kind": "flowGraph", "start": "A", "states": [{"name": "A"}, {"name": "A"}]})", "twice"},
        {R"({"kind": "flowGraph", "start": "A", "states": [{"name": "A", "next": [{"property": "x", "to": "C"}]}]})",
         "leads to no state"},
        {R"({"kind": "flowGraph", "start": "A", "states": [{"name": "A", "next": [{"to": "A"}]}]})", "exactly one"},
        {R"({"kind": "flowGraph", "start": "A", "states": [{"name": "A", "enter": [3]}]})", "not a text"},
        {R"({"kind": "flowGraph", "start": "A", "states": {"name": "A"}})", "not a list"},
    };
    for (const Case& c : cases) {
        try {
            FlowGraph::FromJson(Json::parse(c.document));
            // Reached when the bad document was accepted without an exception. The document is
            // printed because the cases share this one line.
            ADD_FAILURE() << c.document;
        } catch (const FlowGraphError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
        // The behaviour document loader reads the kind and fails the document the same way.
        try {
            // Through the loader the same faults arrive as a DocumentError, and the message must
            // carry the given document name so that the reader knows which one failed.
            platform::bt::BehaviourDocumentLoader::LoadAs<FlowGraph>(c.document, "graph.json");
            ADD_FAILURE() << c.document;
        } catch (const platform::DocumentError& error) {
            EXPECT_NE(std::string(error.what()).find("graph.json"), std::string::npos) << error.what();
        }
    }
}

TEST_F(FlowGraphTest, TheOwnerMovesOnWhenAPropertyOrAConditionTurnsTrueAndStopsInAFinalState) {
    const auto object = platform::GameObject::Create("Door");
    const auto target = object->AddComponent<Target>();
    const auto owner = object->AddComponent<GraphOwner>();
    bool switched = false;
    // Registers a factory, not a condition: the owner gets a new Switch from it, and that Switch
    // watches the local bool.
    owner->RegisterCondition("Switch", [&switched] { return std::make_unique<Switch>(switched); });
    owner->setFlowGraph(platform::bt::BehaviourDocumentLoader::LoadAs<FlowGraph>(kGraph, "door"), target);
    EXPECT_EQ(owner->graphName(), "Door");
    // Setting a graph does not start it. Even after two ticks the owner is idle until
    // StartBehaviour is called.
    tick(2);
    EXPECT_FALSE(owner->isRunning());
    owner->StartBehaviour();
    // With ready still false, the owner has to stay in Wait however many ticks pass.
    tick(2);
    EXPECT_EQ(owner->currentState(), "Wait");
    target->ready = true;
    // One tick is enough to see the property, move to Opened and run its enter list.
    tick(1);
    EXPECT_EQ(owner->currentState(), "Opened");
    EXPECT_EQ(target->calls, std::vector<std::string>{"Open"});
    // Two ticks with the switch off must neither leave Opened nor run Open again; the exact list
    // of calls at the end would show a second Open.
    tick(2);
    switched = true;
    // This single tick takes the transition, runs both Close operations and ends the run, because
    // Closed leads nowhere.
    tick(1);
    EXPECT_FALSE(owner->isRunning());
    EXPECT_EQ(target->calls, (std::vector<std::string>{"Open", "Close", "Close"}));
}

}  // namespace
