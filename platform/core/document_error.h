#pragma once
// A document (scene, prefab, asset) that cannot load: the text names the document and the place in it.
#include <stdexcept>

namespace platform {

class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A prefab that places itself or nests beyond the limit: a fault of the documents around it, so none of
// them loads past it (a document that merely fails on its own content is left out by the one using it).
class DocumentNestingError : public DocumentError {
public:
    using DocumentError::DocumentError;
};

}  // namespace platform
