#include "platform/ui/dropdown.h"

#include <algorithm>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace platform {

namespace {

// A rectangle under the parent, stretched across it horizontally, hanging from its top-left corner
// reference by `top`: the list from the dropdown's bottom edge, a row from the list's top edge.
Ref<RectTransform> HangingRect(GameObject& object, Transform& parent, float anchorY, float top,
                               float height) {
    Ref<RectTransform> rect = object.AddComponent<RectTransform>();
    rect->SetParent(&parent, false);
    rect->setAnchorMin({0.0f, anchorY});
    rect->setAnchorMax({1.0f, anchorY});
    rect->setPivot({0.5f, 1.0f});
    rect->setSizeDelta({0.0f, height});
    rect->setAnchoredPosition({0.0f, -top});
    return rect;
}

}  // namespace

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
    const auto* own = transform().As<RectTransform>();
    const float rowHeight = own && own->rect().height > 0.0f ? own->rect().height : kDefaultRowHeight;
    list_ = GameObject::Create(kListName);
    HangingRect(*list_, transform(), 0.0f, 0.0f, rowHeight * static_cast<float>(options_.size()));
    // Over a canvas the list takes one of its own, sorted above the screens, so no later sibling
    // covers its rows; without one (a bare rectangle) it stays a plain child.
    if (Canvas::Of(transform())) {
        Ref<Canvas> canvas = list_->AddComponent<Canvas>();
        canvas->setOverrideSorting(true);
        canvas->setSortingOrder(kListSortingOrder);
    }
    for (std::size_t i = 0; i < options_.size(); ++i) {
        Ref<GameObject> row = GameObject::Create(kItemPrefix + std::to_string(i));
        HangingRect(*row, list_->transform(), 1.0f, rowHeight * static_cast<float>(i), rowHeight);
        row->AddComponent<Image>();
        Ref<DropdownItem> item = row->AddComponent<DropdownItem>();
        item->owner = Ref<Dropdown>(this);
        item->index = static_cast<int>(i);
        Ref<GameObject> label = GameObject::Create("Label");
        HangingRect(*label, row->transform(), 1.0f, 0.0f, rowHeight);
        Ref<Text> text = label->AddComponent<Text>();
        text->setText(options_[i]);
        text->setRaycastTarget(false);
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

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

void DropdownItem::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !owner || !IsInteractable()) return;
    owner->ChooseOption(index);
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
