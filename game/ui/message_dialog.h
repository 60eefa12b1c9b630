#pragma once

// The generic message box: a title, a message and one button or a yes/no pair, filled from a request.
// The request's callbacks decide about closing; each answer runs at most once.

#include <vector>

#include "game/ui/dialog_base.h"
#include "game/ui/message_dialog_button.h"
#include "game/ui/message_dialog_request.h"
#include "platform/ui/text.h"

class MessageDialog : public DialogBase {
public:
    static constexpr std::size_t kYes = 0;
    static constexpr std::size_t kNo = 1;
    static constexpr std::size_t kSingle = 2;
    static constexpr const char* kDefaultButtonLabel = "OK";
    static constexpr const char* kDefaultYesLabel = "Yes";
    static constexpr const char* kDefaultNoLabel = "No";

    platform::Ref<platform::Text> TitleText;
    platform::Ref<platform::Text> MessageText;
    // Yes, no, single.
    std::vector<platform::Ref<MessageDialogButton>> Buttons;

    void Setup(const MessageDialogRequest& request);
    void OnYesClicked();
    void OnNoClicked();
    void Close() override;

    const MessageDialogRequest& Request() const { return request_; }
    bool Answered() const { return answered_; }

protected:
    // Missing parts are found by their fixed child names.
    void Awake() override;

private:
    MessageDialogButton* slot(std::size_t index) const;
    void listen(std::size_t index, void (MessageDialog::*handler)());
    void show(std::size_t index, bool visible, const std::string& label);
    void unlisten();

    MessageDialogRequest request_;
    bool answered_ = false;
    std::vector<std::pair<platform::Ref<platform::Button>, platform::Button::ListenerId>> listeners_;
};
