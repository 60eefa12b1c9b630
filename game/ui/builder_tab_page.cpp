#include "game/ui/builder_tab_page.h"

#include "game/framework/message_hub.h"
#include "game/ui/animated_panel.h"
#include "game/ui/system_dialog.h"
#include "game/ui/unit_list_view.h"

BuilderView* BuilderTabPage::get_Content() const {
    return dynamic_cast<BuilderView*>(content_.get());
}

void BuilderTabPage::Awake() {
    BaseBehaviour::Awake();
    if (!ActionButton) return;
    const platform::Ref<BuilderTabPage> self(this);
    actionListener_ = ActionButton->AddListener([self] {
        if (self) self->OnActionClicked();
    });
}

void BuilderTabPage::OnDestroy() {
    BaseBehaviour::OnDestroy();
    if (ActionButton) ActionButton->RemoveListener(actionListener_);
}

void BuilderTabPage::SetShown(bool show) {
    if (root_) root_->SetActive(show);
    BuilderView* view = get_Content();
    if (show == shown_) {
        // Shown again: the view is told, the hub is not.
        if (show && view) view->Activate();
        shown_ = show;
        return;
    }
    if (!panel_) {
        shown_ = show;
        return;
    }
    if (show) {
        if (view) view->Activate();
        MessageHub::Broadcast<std::string>(kPageOpenedEvent, PageId);
    }
    panel_->Play(!show);
    shown_ = show;
}

void BuilderTabPage::Refresh() {
    if (ActionArea) ActionArea->SetActive(false);
    if (busy_) {
        busy_ = false;
        return;
    }
    BuilderView* view = get_Content();
    const BuilderView::ActionItems items = view ? view->GetActionItems() : BuilderView::ActionItems{};
    const bool has = !items.empty();
    if (ActionArea) ActionArea->SetActive(has);
    if (ItemList) ItemList->gameObject().SetActive(has);
    if (!has) return;
    busy_ = true;
    if (!ItemList) return;
    const platform::Ref<BuilderTabPage> self(this);
    ItemList->Fill(items, [self] {
        if (self) self->ClearBusy();
    });
}

void BuilderTabPage::OnActionClicked() {
    const platform::Ref<BuilderTabPage> self(this);
    SystemDialog::ShowConfirm(kConfirmTitle, kConfirmMessage, kConfirmYes, kConfirmNo, [self](bool yes) {
        if (self) self->OnActionConfirmed(yes);
    });
}

void BuilderTabPage::OnActionConfirmed(bool yes) {
    BuilderView* view = get_Content();
    if (!yes || !view) return;
    const platform::Ref<BuilderTabPage> self(this);
    view->RunPageAction(
        [self] {
            if (self) self->Refresh();
        },
        [self](const std::string& error) {
            if (self) self->OnActionFailed(error);
        });
}

void BuilderTabPage::OnActionFailed(const std::string& error) {
    SystemDialog::ShowError(error);
}
