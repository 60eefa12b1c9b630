/*
 * Connects each page to the popup widgets that all pages share. The setters only store
 * definitions; Apply copies them into the widgets, and Show and Hide open and close the widgets
 * that the page has definitions for. BackToStart and LeaveOnline are the two ways out, and both
 * close the link first.
 */
#include "game/battle/versus/online_match_page.h"

#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus/online_match_names.h"
#include "game/battle/versus/online_match_panels.h"
#include "game/framework/game_object_util.h"
#include "game/ui/popup_animator.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"

void OnlineMatchPage::SetMessage(std::string title, std::string message, int seconds) {
    // The time-out goes through the virtual OnTimeout, so a derived page's own handler runs.
    messageDef_ = PopupMessageDef{std::move(title), std::move(message), seconds, [this] { OnTimeout(); }};
}

void OnlineMatchPage::SetStatusText(std::string text) {
    statusDef_ = PopupStatusTextDef{std::move(text)};
}

void OnlineMatchPage::SetButton(std::string label, std::function<void()> action, bool enabled) {
    buttonDef_ = PopupButtonDef{std::move(label), enabled, std::move(action)};
}

// A definition that was never set leaves its widget as the previous page filled it. Changes made
// through the setters show only after another Apply.
void OnlineMatchPage::Apply() {
    if (!screen_) return;
    OnlineMatchScreen::Panels& panels = screen_->get_Panels();
    if (buttonDef_ && panels.ActionButton) panels.ActionButton->Set(*buttonDef_);
    if (messageDef_ && panels.MessageBox) panels.MessageBox->Set(*messageDef_);
    if (statusDef_ && panels.Message) panels.Message->SetText(statusDef_->text);
}

void OnlineMatchPage::Show() {
    shown_ = true;
    PopupAnimator::Open(OwnAnimator.get());
    if (!screen_) return;
    OnlineMatchScreen::Panels& panels = screen_->get_Panels();
    if (buttonDef_ && panels.ActionButton) panels.ActionButton->Open();
    if (panels.MessageBox) {
        // The box is shared, so a page without a message must switch it off, or the previous
        // page's box could stay visible.
        GameObjectUtil::SetActiveIfChanged(panels.MessageBox->gameObject(), messageDef_.has_value());
        if (messageDef_) panels.MessageBox->Open();
    }
    if (statusDef_ && panels.Message) panels.Message->Open();
}

void OnlineMatchPage::Hide() {
    shown_ = false;
    PopupAnimator::Close(OwnAnimator.get());
    if (!screen_) return;
    OnlineMatchScreen::Panels& panels = screen_->get_Panels();
    if (buttonDef_ && panels.ActionButton) panels.ActionButton->Close();
    if (messageDef_ && panels.MessageBox) {
        // A message with seconds of -1 skips the stop.
        panels.MessageBox->Close();
        // The countdown belongs to the page: left running, it would time the next page out.
        if (messageDef_->seconds != -1) panels.MessageBox->StopCountdown();
    }
    if (statusDef_ && panels.Message) panels.Message->Close();
}

void OnlineMatchPage::BackToStart() {
    NetworkMatchClient::Close();
    if (screen_)
        if (OnlineMatchPanels* const pages = screen_->get_PageSet()) pages->ShowPage(0, 0);
}

void OnlineMatchPage::LeaveOnline() {
    // Closed before the screen is tested, so the link goes even when the page has no screen.
    NetworkMatchClient::Close();
    if (!screen_) return;
    if (ViewStackManager* const views = screen_->get_Views())
        views->ShowKeepingOthers(OnlineMatchNames::kMenuView, nullptr);
}
