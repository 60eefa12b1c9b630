#pragma once
// A numbered page of the online match screen. A page draws no popup of its own: it prepares the
// timer, button and message requests and presents them on the panels the screen shares between its
// pages. The page set calls Init once when the screen starts, then OnEnter and Show each time the
// page comes up and Hide when it goes. Header only: the deck page of the UI library derives from it.
#include <functional>
#include <optional>
#include <string>

#include "game/battle/versus/online_match_screen.h"
#include "game/framework/base_behaviour.h"
#include "game/ui/online_match_requests.h"
#include "platform/core/object.h"

class OnlineMatchPage : public BaseBehaviour {
public:
    virtual void Init(OnlineMatchScreen* screen) { screen_ = screen; }
    virtual void OnTimeout() {}
    virtual void OnEnter(int kind) { (void)kind; }
    virtual void Show() {
        shown_ = true;
        if (screen_) Present(*screen_);
    }
    virtual void Hide() { shown_ = false; }
    bool get_Shown() const { return shown_; }
    OnlineMatchScreen* get_Screen() const { return screen_; }

    void PrepareTimer(std::string key, platform::Ref<platform::Object> object, int seconds,
                      std::function<void()> onExpired) {
        timer_ = MatchTimerRequest{std::move(key), std::move(object), seconds, std::move(onExpired)};
    }
    void PrepareButton(std::string key, std::function<void()> onPressed, int value) {
        button_ = MatchButtonRequest{std::move(key), std::move(onPressed), value};
    }
    void SetMessage(std::optional<MatchMessageRequest> message) { message_ = std::move(message); }

    // The button to the button panel, the timer to the timer panel (which shows itself and starts
    // counting) and the message, when there is one, to the message panel.
    void Present(OnlineMatchScreen& screen) const {
        OnlineMatchScreen::Panels& panels = screen.get_Panels();
        if (panels.Button) panels.Button->Show(button_);
        if (panels.Timer) panels.Timer->Show(timer_);
        if (message_ && panels.Message) panels.Message->SetText(message_->text);
    }

protected:
    OnlineMatchScreen* screen_ = nullptr;

private:
    MatchTimerRequest timer_;
    MatchButtonRequest button_;
    std::optional<MatchMessageRequest> message_;
    bool shown_ = false;
};
