#pragma once
// A document (scene, prefab, asset) that cannot load: the text names the document and the place in it.
#include <stdexcept>

namespace platform {

class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
