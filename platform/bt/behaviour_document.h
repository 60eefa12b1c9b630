#pragma once
// What the behaviour document loader hands out: one document of a named kind (a behaviour tree, a
// flow graph, ...). Each kind derives its own document from this base.
#include <string>

namespace platform::bt {

class BehaviourDocument {
public:
    virtual ~BehaviourDocument() = default;

    // The document's "kind" member, as the loader read it.
    const std::string& kind() const { return kind_; }
    // The document's "name" member; the document name given to the loader when it has none.
    const std::string& name() const { return name_; }

private:
    friend class BehaviourDocumentLoader;
    std::string kind_;
    std::string name_;
};

}  // namespace platform::bt
