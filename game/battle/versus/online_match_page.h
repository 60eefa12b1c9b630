#pragma once
// A numbered page of the online match screen. A page draws no popup of its own: it fills three
// definitions (message, button, status text) and pushes them into the widgets the screen shares
// between its pages. The page set calls Init once when the screen starts, then OnEnter and Show each
// time the page comes up and Hide when it goes.
#include <functional>
#include <optional>
#include <string>

#include "game/battle/versus/online_match_screen.h"
#include "game/battle/versus/online_popup_defs.h"
#include "game/framework/base_behaviour.h"
#include "platform/anim/animator.h"
#include "platform/core/object.h"

class OnlineMatchPage : public BaseBehaviour {
public:
    // The page's own animator, or null.
    platform::Ref<platform::Animator> OwnAnimator;

    virtual void Init(OnlineMatchScreen* screen) { screen_ = screen; }
    virtual void OnTimeout() {}
    virtual void OnEnter(int kind) { (void)kind; }
    // Opens the page's animator and the widgets it has definitions for; the message box is shown
    // only when the page has a message.
    virtual void Show();
    // Closes what Show opened, where it is open; a countdown of the page's message stops.
    virtual void Hide();
    bool get_Shown() const { return shown_; }
    OnlineMatchScreen* get_Screen() const { return screen_; }

    // The message's time-out is the page's OnTimeout.
    void SetMessage(std::string title, std::string message, int seconds);
    void SetStatusText(std::string text);
    void SetButton(std::string label, std::function<void()> action, bool enabled);
    // Pushes each definition the page has into its widget.
    void Apply();
    const std::optional<PopupMessageDef>& get_MessageDef() const { return messageDef_; }
    const std::optional<PopupButtonDef>& get_ButtonDef() const { return buttonDef_; }
    const std::optional<PopupStatusTextDef>& get_StatusTextDef() const { return statusDef_; }

    // Closes the link and shows the start page.
    void BackToStart();
    // Closes the link and shows the versus menu beside the other views.
    void LeaveOnline();

protected:
    OnlineMatchScreen* screen_ = nullptr;

private:
    std::optional<PopupMessageDef> messageDef_;
    std::optional<PopupButtonDef> buttonDef_;
    std::optional<PopupStatusTextDef> statusDef_;
    bool shown_ = false;
};
