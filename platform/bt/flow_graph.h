#pragma once
// A flow graph: states that call registered operations of the graph's target when entered and move on
// when a named bool property of the target, or a registered condition task, turns true. The document
// form is a JSON object:
//   {"kind": "flowGraph", "name": "...", "start": "StateName",
//    "states": [{"name": "...", "enter": ["Operation", ...],
//                "next": [{"property": "Flag", "to": "Other"}, {"condition": "Task", "to": "Other"}]}]}
// A state without transitions ends the graph once entered. The behaviour document loader reads the
// kind (BehaviourDocumentLoader::LoadAs<FlowGraph>).
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bt/behaviour_document.h"
#include "platform/core/field_codec.h"

namespace platform::bt {

class FlowGraphError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FlowTransition {
    // Exactly one of the two names the trigger.
    std::string property;
    std::string condition;
    std::string to;
};

struct FlowState {
    std::string name;
    std::vector<std::string> enter;
    std::vector<FlowTransition> next;
};

class BehaviourDocumentReader;

struct FlowGraph : BehaviourDocument {
    static constexpr const char* kKind = "flowGraph";
    // Documents beyond these are refused: graphs are authored, not generated.
    static constexpr std::size_t kMaxStates = 1024;
    static constexpr std::size_t kMaxEntries = 64;

    // The document's "name" member.
    std::string title;
    std::string start;
    std::vector<FlowState> states;

    // The state of that name; null for none.
    const FlowState* Find(std::string_view stateName) const;
    // Reads the document form; FlowGraphError names what is wrong (unknown kind, a missing or
    // duplicate state, a transition to a state that does not exist, a transition with no trigger).
    static FlowGraph FromJson(const Json& document);
    // The loader's reader of the kind: FromJson, its errors failing the document.
    static std::unique_ptr<BehaviourDocument> Read(const Json& document, BehaviourDocumentReader& reader);
};

}  // namespace platform::bt
