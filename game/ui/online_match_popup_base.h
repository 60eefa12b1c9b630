#pragma once
// The base of the online-match popups: the timer and button requests they prepare, an optional
// message, and presenting them on the screen's panels.
#include <functional>
#include <optional>
#include <string>

#include "game/framework/base_behaviour.h"
#include "game/ui/online_match_requests.h"
#include "game/ui/online_match_screen.h"
#include "platform/core/object.h"

class OnlineMatchPopupBase : public BaseBehaviour {
public:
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

private:
    MatchTimerRequest timer_;
    MatchButtonRequest button_;
    std::optional<MatchMessageRequest> message_;
};
