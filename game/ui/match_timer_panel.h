#pragma once
// The online-match screen's countdown: shown with a request, it counts the request's seconds down in
// its named coroutine and then calls the request back.
#include "game/framework/base_behaviour.h"
#include "game/ui/online_match_requests.h"
#include "platform/core/coroutine.h"

class MatchTimerPanel : public BaseBehaviour {
public:
    void Show(const MatchTimerRequest& request);
    int remaining() const { return remaining_; }
    const MatchTimerRequest& request() const { return request_; }

private:
    platform::Routine Countdown();

    MatchTimerRequest request_;
    int remaining_ = 0;
};
