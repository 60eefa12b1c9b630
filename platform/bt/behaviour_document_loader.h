#pragma once
// The one loader of behaviour documents (behaviour trees, flow graphs, ...): JSON documents under
// data/ whose "kind" member names the reader that builds them. Behaviour trees ("behaviourTree", see
// BehaviourTree) are built in; another kind adds its reader with RegisterKind.
//
// A document that is not JSON, too large or deep, of an unknown kind, or whose nodes name unknown
// task types or carry values of the wrong type loads nothing: DocumentError names the document and
// the place. An unknown field of a task is logged with its place; the rest loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bt/behaviour_document.h"
#include "platform/bt/behaviour_document_reader.h"
#include "platform/core/field_codec.h"

namespace platform::bt {

class BehaviourTree;

class BehaviourDocumentLoader {
public:
    // Builds the document of one kind from its JSON (already known to be an object).
    using KindReader = std::function<std::unique_ptr<BehaviourDocument>(const Json& document,
                                                                        BehaviourDocumentReader& reader)>;

    // Adds (or replaces) the reader of a kind.
    static void RegisterKind(std::string kind, KindReader reader);

    // Parses and builds a document of any registered kind.
    static std::shared_ptr<BehaviourDocument> Load(std::string_view text, const std::string& documentName);
    // The same, for a document that must be of the kind of D (DocumentError otherwise).
    template <class D>
    static std::shared_ptr<D> LoadAs(std::string_view text, const std::string& documentName) {
        std::shared_ptr<D> document = std::dynamic_pointer_cast<D>(LoadKind(text, documentName, D::kKind));
        if (!document) WrongType(documentName, D::kKind);
        return document;
    }
    static std::shared_ptr<BehaviourTree> LoadTree(std::string_view text, const std::string& documentName);
    // A behaviour tree from a text asset at a resource path (DocumentError when there is none).
    static std::shared_ptr<BehaviourTree> LoadTreeResource(std::string_view path);

private:
    static std::shared_ptr<BehaviourDocument> LoadKind(std::string_view text, const std::string& documentName,
                                                       const char* wantedKind);
    [[noreturn]] static void WrongType(const std::string& documentName, const char* kind);
};

}  // namespace platform::bt
