#pragma once
// A text or binary file loaded from the resources.
#include <string>
#include <utility>

#include "platform/core/object.h"

namespace platform {

class TextAsset final : public Object {
public:
    TextAsset(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& name() const { return name_; }
    const std::string& text() const { return bytes_; }
    // The same content, as raw bytes.
    const std::string& bytes() const { return bytes_; }

private:
    std::string name_;
    std::string bytes_;
};

}  // namespace platform
