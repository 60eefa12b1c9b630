#pragma once
// A UI text entry: holds the text the player typed (or code set). Typing itself is not simulated.
#include <functional>
#include <string>
#include <vector>
#include <utility>

#include "platform/ui/selectable.h"

namespace platform {

class InputField final : public Selectable {
public:
    using EndEditListener = std::function<void(const std::string&)>;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // Runs when the player finishes editing (the text as it then stands).
    void AddEndEditListener(EndEditListener listener) { endEdit_.push_back(std::move(listener)); }
    void RemoveAllEndEditListeners() { endEdit_.clear(); }
    // The player typed `text` and confirmed it.
    void SubmitText(std::string text) {
        text_ = std::move(text);
        const auto listeners = endEdit_;
        for (const auto& listener : listeners) listener(text_);
    }

private:
    std::string text_;
    std::vector<EndEditListener> endEdit_;
};

}  // namespace platform
