/*
 * Turns JSON text into a document by looking up its kind in a table of readers. Each load runs
 * through LoadKind, which parses the text, checks the kind and calls the reader with a fresh
 * context that carries the document name for errors. RegisterKind writes to the same table, so a
 * kind must be registered before a document of it is loaded.
 */
#include "platform/bt/behaviour_document_loader.h"

#include <map>
#include <utility>

#include "platform/bt/behaviour_tree.h"
#include "platform/core/document_error.h"
#include "platform/core/document_loader.h"
#include "platform/core/resources.h"
#include "platform/core/text_asset.h"
#include "platform/bt/flow_graph.h"

namespace platform::bt {
namespace {

// Built on the first call, so the built-in kinds are in place before a registration, even one from
// a static initialiser, adds to or replaces them.
std::map<std::string, BehaviourDocumentLoader::KindReader, std::less<>>& Kinds() {
    static std::map<std::string, BehaviourDocumentLoader::KindReader, std::less<>> kinds{
        {BehaviourTree::kKind, &BehaviourTree::Read}, {FlowGraph::kKind, &FlowGraph::Read}};
    return kinds;
}

}  // namespace

void BehaviourDocumentLoader::RegisterKind(std::string kind, KindReader reader) {
    Kinds()[std::move(kind)] = std::move(reader);
}

std::shared_ptr<BehaviourDocument> BehaviourDocumentLoader::Load(std::string_view text,
                                                                 const std::string& documentName) {
    return LoadKind(text, documentName, nullptr);
}

std::shared_ptr<BehaviourDocument> BehaviourDocumentLoader::LoadKind(std::string_view text,
                                                                     const std::string& documentName,
                                                                     const char* wantedKind) {
    const Json document = DocumentLoader::Parse(text, documentName);
    BehaviourDocumentReader reader(documentName);
    const std::string& kind = reader.text(document, "kind");
    // Tested before the lookup, so a document of another kind fails without its reader running; a
    // null wantedKind accepts any registered kind.
    if (wantedKind && kind != wantedKind)
        reader.fail("a \"" + std::string(wantedKind) + "\" document was expected, not \"" + kind + "\"");
    const auto found = Kinds().find(kind);
    if (found == Kinds().end()) reader.fail("unknown document kind \"" + kind + "\"");
    std::string name = documentName;
    if (const Json* given = reader.member(document, "name")) {
        if (!given->is_string()) reader.fail("\"name\" must be a string");
        name = given->get<std::string>();
    }
    std::unique_ptr<BehaviourDocument> built = found->second(document, reader);
    if (!built) reader.fail("the \"" + kind + "\" reader built nothing");
    // Set here and not by the readers, so a reader needs no access to these private fields.
    built->kind_ = kind;
    built->name_ = std::move(name);
    return std::shared_ptr<BehaviourDocument>(std::move(built));
}

// Reached when the kind text matched but the cast in LoadAs failed, as can happen after
// RegisterKind replaced a reader.
void BehaviourDocumentLoader::WrongType(const std::string& documentName, const char* kind) {
    throw DocumentError(documentName + ": the \"" + kind + "\" reader built another type of document");
}

std::shared_ptr<BehaviourTree> BehaviourDocumentLoader::LoadTree(std::string_view text,
                                                                 const std::string& documentName) {
    return LoadAs<BehaviourTree>(text, documentName);
}

// The path doubles as the document name, so it labels errors and names a tree without a "name".
std::shared_ptr<BehaviourTree> BehaviourDocumentLoader::LoadTreeResource(std::string_view path) {
    const Ref<TextAsset> asset = Resources::Load<TextAsset>(path);
    if (!asset) throw DocumentError(std::string(path) + ": no behaviour tree document at this resource path");
    return LoadTree(asset->text(), std::string(path));
}

}  // namespace platform::bt
