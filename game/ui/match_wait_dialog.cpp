/*
 * Keeps one current waiting dialog per run and steers it by a shared mode. Awake takes over the
 * current slot and adds the spinner; Update then either polls the step or checks the link, and
 * animates the label unless the step has ended the wait. Mode, step and dialog sit in one shared
 * state, so the mode and step can be set before a dialog exists.
 */
#include "game/ui/match_wait_dialog.h"

#include <cstdint>

#include "game/battle/bridge/battle_core_native.h"
#include "game/ui/view_part_texts.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/application.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

struct MatchWaitDialog::Shared {
    std::uint64_t run = 0;
    platform::Ref<MatchWaitDialog> dialog;
    std::function<bool()> step;
    int mode = kBeforeBattle;
};

MatchWaitDialog::Shared& MatchWaitDialog::shared() {
    static Shared state;
    // A new run id resets the state on first access, so a step or dialog left from the previous
    // run is not used.
    if (const std::uint64_t run = platform::Application::runId(); state.run != run) {
        state = Shared{};
        state.run = run;
    }
    return state;
}

platform::Ref<MatchWaitDialog>& MatchWaitDialog::current() { return shared().dialog; }
std::function<bool()>& MatchWaitDialog::beforeBattleStep() { return shared().step; }
int& MatchWaitDialog::mode() { return shared().mode; }

MatchWaitDialog::MatchWaitDialog() : baseText_(ViewPartTexts::kWaitBaseText) {}

void MatchWaitDialog::Awake() {
    // Tested against this so that the dialog does not destroy itself if it already holds the slot.
    if (const platform::Ref<MatchWaitDialog> before = current(); before && before.get() != this)
        platform::Object::Destroy(&before->gameObject());
    current() = platform::Ref<MatchWaitDialog>(this);
    if (!SpinnerPrefab) return;
    const platform::Ref<platform::GameObject> spinner = platform::Object::Instantiate(
        SpinnerPrefab, SpinnerParent ? SpinnerParent.get() : &transform(), false);
    if (spinner)
        if (const platform::Ref<platform::Behaviour> turning = spinner->GetComponent<platform::Behaviour>())
            turning->setEnabled(true);
}

void MatchWaitDialog::Update() {
    if (mode() == kAfterBattle) {
        CheckConnected();
    } else {
        if (HiddenElement && HiddenElement->activeSelf()) HiddenElement->SetActive(false);
        baseText_ = ViewPartTexts::kWaitBeforeBattleText;
        // A copy: the step may replace itself.
        if (const std::function<bool()> step = beforeBattleStep(); step && step()) {
            platform::Object::Destroy(&gameObject());
            return;
        }
    }
    AnimateLabel();
}

void MatchWaitDialog::OnDestroy() {
    // A replaced dialog may be destroyed after its successor took the slot, which must then stay.
    if (current().get() == this) current() = {};
    DialogBase::OnDestroy();
}

void MatchWaitDialog::CheckConnected() {
    baseText_ = ViewPartTexts::kWaitBaseText;
    if (BattleCoreNative::NetworkIsConnected() != 0) return;
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance()) {
        stack->Open(ViewPartTexts::kConnectionLostDialog, [](DialogBase* dialog) {
            if (dialog) dialog->gameObject().SetActive(true);
        });
    }
    platform::Object::Destroy(&gameObject());
}

void MatchWaitDialog::AnimateLabel() {
    if (countdown_ > 0) {
        --countdown_;
        return;
    }
    countdown_ = kStepFrames;
    // Step 0 shows the bare text and steps 1 to 3 use suffixes 0 to 2, so a full cycle takes 44
    // calls.
    const std::string text = step_ == 0 ? baseText_ : baseText_ + ViewPartTexts::kWaitSuffixes[step_ - 1];
    if (Label) Label->setText(text);
    step_ = step_ == 3 ? 0 : step_ + 1;
}
