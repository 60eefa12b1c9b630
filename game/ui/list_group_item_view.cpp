/*
 * Connects a button and an observable selection to overridable hooks. Awake attaches both
 * listeners, clicks then pass through OnClick, and selection changes end in the highlight.
 */
#include "game/ui/list_group_item_view.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

void ListGroupItemView::Awake() {
    // The highlight is taken before the selection listener is attached, because that listener
    // draws through it.
    highlight_.Take(Highlight);
    if (platform::Button* button = Button.get()) clickListener_ = button->AddListener([this] { OnClick(); });
    selected_->AddValueListener({this, &ListGroupItemView::OnSelectedValue}, true);
    canvasGroup_ = gameObject().GetComponent<platform::CanvasGroup>();
    if (!RectTransform) RectTransform = gameObject().GetComponent<platform::RectTransform>();
    // Children added before Awake are dropped here.
    Children.clear();
    ShownChildren.clear();
    ChildViews.clear();
}

void ListGroupItemView::OnDestroy() {
    // The listener captures this object, so it must not outlive it.
    if (platform::Button* button = Button.get()) button->RemoveListener(clickListener_);
    BaseBehaviour::OnDestroy();
}

void ListGroupItemView::SetData(platform::Ref<platform::Object> data) {
    data_ = std::move(data);
    Refresh();
}

void ListGroupItemView::OnClick() {
    if (!Clickable) return;
    OnClicked();
    Clicked.Invoke(*this);
}

void ListGroupItemView::OnSelectedChanged(bool selected) {
    highlight_.Show(selected);
}
