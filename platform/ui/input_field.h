#pragma once
// A UI text entry: holds the text the player typed (or code set). Typing itself is not simulated.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <utility>

#include "platform/ui/selectable.h"

namespace platform {

class InputField final : public Selectable {
public:
    using EndEditListener = std::function<void(const std::string&)>;
    using ListenerId = std::uint64_t;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // Runs when the player finishes editing (the text as it then stands).
    // Answers an id that RemoveEndEditListener takes.
    ListenerId AddEndEditListener(EndEditListener listener) {
        endEdit_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void RemoveEndEditListener(ListenerId id) {
        std::erase_if(endEdit_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllEndEditListeners() { endEdit_.clear(); }
    // The player typed `text` and confirmed it.
    void SubmitText(std::string text) {
        text_ = std::move(text);
        const auto listeners = endEdit_;
        for (const auto& entry : listeners) entry.second(text_);
    }

private:
    std::string text_;
    std::vector<std::pair<ListenerId, EndEditListener>> endEdit_;
    ListenerId nextId_ = 1;
};

}  // namespace platform
