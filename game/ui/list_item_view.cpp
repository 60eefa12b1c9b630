/*
 * Runs the click, selection and data handling of a list item. Awake looks up components and
 * attaches the listeners, and OnDestroy detaches the one on the button.
 */
#include "game/ui/list_item_view.h"

#include "game/framework/game_object_util.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

void ListItemView::Awake() {
    highlight_.Take(Highlight);
    // An item that cannot be clicked starts with its marker hidden.
    if (platform::Component* marker = SelectionMarker.get(); marker && !Clickable) {
        GameObjectUtil::SetActiveIfChanged(marker->gameObject(), false);
    }
    if (platform::Button* button = Button.get()) clickListener_ = button->AddListener([this] { OnClick(); });
    // These lookups replace whatever the two setters stored before Awake.
    canvasGroup_ = gameObject().GetComponent<platform::CanvasGroup>();
    rectTransform_ = gameObject().GetComponent<platform::RectTransform>();
    selected_->AddValueListener({this, &ListItemView::OnSelectedValue}, true);
}

void ListItemView::SetCanvasGroup(platform::CanvasGroup* group) {
    canvasGroup_ = group;
}
void ListItemView::SetRectTransform(platform::RectTransform* rect) {
    rectTransform_ = rect;
}

void ListItemView::OnDestroy() {
    // Removal goes through the current Button, so that reference must stay the same after Awake.
    if (platform::Button* button = Button.get()) button->RemoveListener(clickListener_);
    BaseBehaviour::OnDestroy();
}

void ListItemView::SetData(platform::Ref<platform::Object> data) {
    data_ = std::move(data);
    Refresh();
}

// A locked or unclickable item ignores the press. Otherwise the single callback runs first, then
// the item's own hook, then the Clicked listeners.
void ListItemView::OnClick() {
    if (!Clickable || Locked) return;
    if (ClickCallback) ClickCallback(*this);
    OnClicked();
    Clicked.Invoke(*this);
}

void ListItemView::OnSelectedChanged(bool selected) {
    highlight_.Show(selected);
    if (platform::Component* marker = SelectionMarker.get()) {
        GameObjectUtil::SetActiveIfChanged(marker->gameObject(), selected);
    }
}
