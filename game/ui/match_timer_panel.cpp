/*
 * Runs a per-second countdown in a named coroutine that calls the request's callback at zero.
 */
#include "game/ui/match_timer_panel.h"

#include "game/ui/view_part_texts.h"
#include "platform/core/game_object.h"

void MatchTimerPanel::Show(const MatchTimerRequest& request) {
    request_ = request;
    remaining_ = request.seconds;
    gameObject().SetActive(true);
    // Stopped by name first, so showing again does not leave two countdowns lowering remaining_.
    StopCoroutine(ViewPartTexts::kTimerCoroutine);
    StartCoroutine(ViewPartTexts::kTimerCoroutine, Countdown());
}

platform::Routine MatchTimerPanel::Countdown() {
    while (remaining_ > 0) {
        co_await platform::WaitForSeconds(1.0f);
        --remaining_;
    }
    if (request_.onExpired) request_.onExpired();
}
