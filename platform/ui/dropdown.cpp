#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/ui/text.h"

namespace platform {

int Dropdown::Clamp(int value) const {
    if (options_.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::setValue(int value) {
    const int clamped = Clamp(value);
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener(value_);
}

void Dropdown::RefreshShownValue() {
    value_ = Clamp(value_);
    shown_ = options_.empty() ? std::string() : options_[static_cast<size_t>(value_)];
    if (captionText) captionText->setText(shown_);
}

}  // namespace platform
