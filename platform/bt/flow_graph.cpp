/*
 * Builds a FlowGraph from its JSON document and checks it whole before anyone gets it. FromJson
 * reads the states one by one through ReadState, then checks the start state and every
 * transition's goal by name. Faults are thrown as FlowGraphError, and Read passes their message to
 * the document reader.
 */
#include "platform/bt/flow_graph.h"

#include <set>

#include "platform/bt/behaviour_document_reader.h"

namespace platform::bt {

namespace {

// A missing key reads as an empty text, which leaves it to the caller to decide whether the member
// is required.
std::string Text(const Json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return {};
    if (!it->is_string()) throw FlowGraphError(where + ": '" + key + "' is not a text");
    return it->get<std::string>();
}

const Json& List(const Json& object, const char* key, const std::string& where, std::size_t limit) {
    // Static, because the function returns a reference that must outlive the call.
    static const Json empty = Json::array();
    const auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_array()) throw FlowGraphError(where + ": '" + key + "' is not a list");
    if (it->size() > limit) throw FlowGraphError(where + ": too many entries in '" + key + "'");
    return *it;
}

FlowState ReadState(const Json& entry, std::size_t index) {
    const std::string where = "flow graph state " + std::to_string(index);
    if (!entry.is_object()) throw FlowGraphError(where + " is not an object");
    FlowState state;
    state.name = Text(entry, "name", where);
    if (state.name.empty()) throw FlowGraphError(where + " has no name");
    for (const Json& operation : List(entry, "enter", where, FlowGraph::kMaxEntries)) {
        if (!operation.is_string()) throw FlowGraphError(where + ": an entry operation is not a text");
        state.enter.push_back(operation.get<std::string>());
    }
    for (const Json& next : List(entry, "next", where, FlowGraph::kMaxEntries)) {
        if (!next.is_object()) throw FlowGraphError(where + ": a transition is not an object");
        FlowTransition transition{Text(next, "property", where), Text(next, "condition", where), Text(next, "to", where)};
        // Equal answers mean both are given or both are missing. With only a property, the test is
        // false == true and the transition passes.
        if (transition.property.empty() == transition.condition.empty())
            throw FlowGraphError(where + ": a transition needs exactly one property or condition");
        state.next.push_back(std::move(transition));
    }
    return state;
}

}  // namespace

// The pointer leads into the states vector and holds only while that is unchanged.
const FlowState* FlowGraph::Find(std::string_view stateName) const {
    for (const FlowState& state : states) {
        if (state.name == stateName) return &state;
    }
    return nullptr;
}

FlowGraph FlowGraph::FromJson(const Json& document) {
    if (!document.is_object()) throw FlowGraphError("flow graph: the document is not an object");
    if (Text(document, "kind", "flow graph") != kKind) throw FlowGraphError("flow graph: the kind is not flowGraph");
    FlowGraph graph;
    graph.title = Text(document, "name", "flow graph");
    graph.start = Text(document, "start", "flow graph");
    const Json& states = List(document, "states", "flow graph", kMaxStates);
    std::set<std::string> names;
    for (std::size_t i = 0; i < states.size(); ++i) {
        FlowState state = ReadState(states[i], i);
        // The name is recorded before the state is moved into the graph, as the move may empty it.
        if (!names.insert(state.name).second) throw FlowGraphError("flow graph: the state " + state.name + " is given twice");
        graph.states.push_back(std::move(state));
    }
    // A missing start is caught here too: it reads as empty, and no state has an empty name.
    if (!graph.Find(graph.start)) throw FlowGraphError("flow graph: no start state '" + graph.start + "'");
    // A second pass, once all states are known, lets a transition lead to a state listed later or
    // to its own.
    for (const FlowState& state : graph.states) {
        for (const FlowTransition& transition : state.next) {
            if (!graph.Find(transition.to))
                throw FlowGraphError("flow graph: the state " + state.name + " leads to no state '" + transition.to + "'");
        }
    }
    return graph;
}

std::unique_ptr<BehaviourDocument> FlowGraph::Read(const Json& document, BehaviourDocumentReader& reader) {
    try {
        return std::make_unique<FlowGraph>(FromJson(document));
    } catch (const FlowGraphError& error) {
        reader.fail(error.what());
    }
}

}  // namespace platform::bt
