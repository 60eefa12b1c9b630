#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

namespace platform {

namespace {
constexpr const char* kListName = "Dropdown List";
}

int Dropdown::Clamp(int value) const {
    if (options_.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::setValue(int value) {
    const int clamped = Clamp(value);
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    const auto listeners = listeners_;  // a listener may add or remove listeners
    for (const auto& [id, listener] : listeners) listener(value_);
}

void Dropdown::Show() {
    if (list_ || !isActiveAndEnabled()) return;
    list_ = GameObject::Create(kListName);
    list_->transform().SetParent(&transform(), false);
    for (const std::string& option : options_) {
        Ref<GameObject> row = GameObject::Create(option);
        row->transform().SetParent(&list_->transform(), false);
        row->AddComponent<Text>()->setText(option);
    }
}

void Dropdown::Hide() {
    if (!list_) return;
    Ref<GameObject> list = list_;
    list_ = nullptr;
    DestroyDropdownList(*list);
}

void Dropdown::ChooseOption(int index) {
    setValue(index);
    Hide();
}

void Dropdown::DestroyDropdownList(GameObject& list) {
    Object::Destroy(&list);
}

void Dropdown::RefreshShownValue() {
    value_ = Clamp(value_);
    shown_ = options_.empty() ? std::string() : options_[static_cast<size_t>(value_)];
    if (captionText) captionText->setText(shown_);
}

}  // namespace platform
