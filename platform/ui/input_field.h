#pragma once
// A UI text entry: holds the text the player typed (or code set). Typing itself is not simulated.
#include <string>
#include <utility>

#include "platform/ui/selectable.h"

namespace platform {

class InputField final : public Selectable {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace platform
