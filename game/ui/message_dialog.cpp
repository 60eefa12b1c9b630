/*
 * Fills a message box from a request and routes its buttons to the request's callbacks. Awake
 * completes missing widget references, Setup writes the texts, shows the buttons for the mode and
 * attaches listeners, and a click runs the matching callback. Buttons are addressed by fixed slot
 * number, and listeners_ records what was attached so that Setup and Close can remove exactly
 * those.
 */
#include "game/ui/message_dialog.h"

#include "game/framework/game_object_util.h"
#include "game/ui/ui_names.h"
#include "platform/core/transform.h"

namespace {

// Returns the first match in search order, or null if nothing bears the name.
platform::GameObject* ChildNamed(const platform::GameObject& root, std::string_view name) {
    for (const platform::Ref<platform::Transform>& child : root.GetComponentsInChildren<platform::Transform>(true)) {
        if (child->gameObject().name() == name) return &child->gameObject();
    }
    return nullptr;
}

}  // namespace

void MessageDialog::Awake() {
    if (!TitleText) {
        if (platform::GameObject* title = ChildNamed(gameObject(), UiNames::kDialogTitle)) TitleText = title->GetComponent<platform::Text>();
    }
    if (!MessageText) {
        if (platform::GameObject* message = ChildNamed(gameObject(), UiNames::kDialogMessage)) {
            MessageText = message->GetComponent<platform::Text>();
        }
    }
    if (Buttons.empty()) {
        for (const char* name : {UiNames::kDialogYesButton, UiNames::kDialogNoButton, UiNames::kDialogSingleButton}) {
            platform::GameObject* button = ChildNamed(gameObject(), name);
            // A missing button still takes a slot as null, so the indices hold: without a no
            // button, the single one stays at 2.
            Buttons.emplace_back(button ? button->GetComponent<MessageDialogButton>() : nullptr);
        }
    }
}

MessageDialogButton* MessageDialog::slot(std::size_t index) const {
    return index < Buttons.size() ? Buttons[index].get() : nullptr;
}

void MessageDialog::show(std::size_t index, bool visible, const std::string& label) {
    MessageDialogButton* button = slot(index);
    if (!button) return;
    if (visible) {
        // The slot may not have woken yet, so its label is looked up before use.
        button->LookUpMissing();
        if (platform::Text* text = button->Label()) text->setText(label);
    }
    GameObjectUtil::SetActiveIfChanged(button->gameObject(), visible);
}

void MessageDialog::listen(std::size_t index, void (MessageDialog::*handler)()) {
    MessageDialogButton* button = slot(index);
    if (!button) return;
    button->LookUpMissing();
    if (platform::Button* target = button->Button()) {
        // The id is kept so that unlisten removes this listener and leaves others on the button
        // alone.
        listeners_.emplace_back(target, target->AddListener([this, handler] { (this->*handler)(); }));
    }
}

void MessageDialog::unlisten() {
    for (const auto& [button, id] : listeners_) {
        if (button) button->RemoveListener(id);
    }
    listeners_.clear();
}

void MessageDialog::Setup(const MessageDialogRequest& request) {
    request_ = request;
    if (TitleText) TitleText->setText(request_.Title);
    if (MessageText) MessageText->setText(request_.Message);
    // A dialog set up again accepts a new answer.
    answered_ = false;
    unlisten();  // a second set-up replaces the first one's listeners
    if (request_.Mode == MessageDialogRequest::kSingleButton) {
        if (request_.ButtonLabel.empty()) request_.ButtonLabel = kDefaultButtonLabel;
        show(kYes, false, "");
        show(kNo, false, "");
        show(kSingle, true, request_.ButtonLabel);
        // The lone button answers as yes, so OnYes is the callback to fill.
        listen(kSingle, &MessageDialog::OnYesClicked);
    } else if (request_.Mode == MessageDialogRequest::kYesNo) {
        if (request_.YesLabel.empty()) request_.YesLabel = kDefaultYesLabel;
        if (request_.NoLabel.empty()) request_.NoLabel = kDefaultNoLabel;
        show(kSingle, false, "");
        show(kYes, true, request_.YesLabel);
        show(kNo, true, request_.NoLabel);
        listen(kYes, &MessageDialog::OnYesClicked);
        listen(kNo, &MessageDialog::OnNoClicked);
    }
}

void MessageDialog::OnYesClicked() {
    // Without a callback the click is ignored and does not count as an answer.
    if (!request_.OnYes || answered_) return;
    // Set before the call, so a second click during the callback is dropped.
    answered_ = true;
    request_.OnYes(*this);
}

void MessageDialog::OnNoClicked() {
    if (!request_.OnNo || answered_) return;
    answered_ = true;
    request_.OnNo(*this);
}

void MessageDialog::Close() {
    unlisten();
    DialogBase::Close();
}
