/*
 * Fills the shared message box and runs its optional countdown as a named coroutine. The overload
 * taking a definition is the full path: it stops the old countdown, stores the new values and
 * starts a new one if asked. The overload taking separate values stores and shows them but neither
 * stops nor starts a countdown.
 */
#include "game/battle/versus/popup_message_box.h"

#include "game/battle/versus/online_match_names.h"
#include "game/ui/popup_animator.h"
#include "platform/core/behaviour.h"

void PopupMessageBox::Set(std::string title, std::string message, int seconds,
                          std::function<void()> onTimeout) {
    if (TitleText) TitleText->setText(std::move(title));
    if (MessageText) MessageText->setText(std::move(message));
    Seconds = seconds;
    // The root is switched only when its state differs from what seconds asks for.
    if (CountdownRoot && CountdownRoot->activeSelf() != (seconds != -1))
        CountdownRoot->SetActive(seconds != -1);
    OnTimeout = std::move(onTimeout);
}

void PopupMessageBox::Set(const PopupMessageDef& def) {
    // Comes before the new values are stored, so the old routine cannot run the new action.
    StopCountdown();
    Set(def.title, def.message, def.seconds, def.onTimeout);
    if (Seconds == -1) return;
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    StartCoroutine(OnlineMatchNames::kCountdownRoutine, Countdown());
}

void PopupMessageBox::StopCountdown() {
    StopCoroutine(OnlineMatchNames::kCountdownRoutine);
}

void PopupMessageBox::Open() {
    PopupAnimator::Open(Animator.get());
}

void PopupMessageBox::Close() {
    PopupAnimator::Close(Animator.get());
}

platform::Routine PopupMessageBox::Countdown() {
    // The count is a local copy, so changing Seconds later does not affect a running countdown.
    // With 3 it shows 3, 2, 1, 0 for a second each and acts after about four seconds; 0 still
    // shows for one second.
    for (int n = Seconds;; --n) {
        if (n < 0) {
            // The action may replace the definition, and this routine with it: run a copy.
            const std::function<void()> action = OnTimeout;
            if (action) action();
            co_return;
        }
        if (CountdownText) CountdownText->setText(std::to_string(n));
        co_await platform::WaitForSeconds(1.0f);
    }
}

void PopupMessageBox::RegisterType(platform::TypeRegistry& registry) {
    // OnTimeout is not registered as a field; it is set from code.
    if (registry.find<PopupMessageBox>()) return;
    registry.add<PopupMessageBox>("PopupMessageBox")
        .base<BaseBehaviour>()
        .field("TitleText", &PopupMessageBox::TitleText)
        .field("MessageText", &PopupMessageBox::MessageText)
        .field("CountdownText", &PopupMessageBox::CountdownText)
        .field("CountdownRoot", &PopupMessageBox::CountdownRoot)
        .field("Animator", &PopupMessageBox::Animator)
        .field("Seconds", &PopupMessageBox::Seconds);
}
