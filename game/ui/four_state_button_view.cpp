/*
 * Maps the states 0, 2, 3 and 4 to four tab slots and keeps toggles and graphics in step with
 * them. SetState drives the toggles and SetColors the tints; neither calls the other directly. A
 * relayed click goes from the toggle that is on, through its state, to SetColors.
 */
#include "game/ui/four_state_button_view.h"

#include "game/framework/debug_log.h"
#include "game/ui/callback_relay.h"
#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/toggle.h"

namespace {

// The order the toggles change in: states 2, 3, 4, then 0.
constexpr std::array<std::size_t, FourStateButtonView::kTabs> kToggleOrder = {1, 2, 3, 0};

}  // namespace

// States 2 to 4 sit one slot lower, as state 1 has no tab: state 3 is slot 2. Callers must check
// for -1 before indexing.
int FourStateButtonView::SlotOf(const int state) {
    switch (state) {
        case 0:
            return 0;
        case 2:
        case 3:
        case 4:
            return state - 1;
        default:
            return -1;
    }
}

void FourStateButtonView::Bind(std::any model, const char* modelName) {
    model_ = std::move(model);
    DebugLog::Log(kBoundFormat, modelName ? modelName : "");
    if (ClickRelay) {
        const platform::Ref<FourStateButtonView> self(this);
        ClickRelay->First = [self] {
            if (self) self->OnRelayedClick();
        };
    }
}

void FourStateButtonView::OnRelayedClick() {
    ++relayedClicks_;
    for (const std::size_t slot : kToggleOrder) {
        if (Toggles[slot] && Toggles[slot]->isOn()) {
            // The reverse of SlotOf: slot 0 is state 0, and slot 2 becomes state 3. If no toggle
            // is on, the colours stay as they are.
            SetColors(slot == 0 ? 0 : static_cast<int>(slot) + 1);
            return;
        }
    }
}

void FourStateButtonView::SetInteractable(const bool on) {
    for (const std::size_t slot : kToggleOrder) {
        if (Toggles[slot]) Toggles[slot]->setEnabled(on);
    }
    if (RootObject) RootObject->SetActive(on);
}

void FourStateButtonView::SetState(const int state) {
    // All toggles go off before one goes on, so a state without a slot, such as 1, leaves none
    // selected.
    for (const std::size_t slot : kToggleOrder) {
        if (Toggles[slot]) Toggles[slot]->setIsOn(false);
    }
    const int slot = SlotOf(state);
    if (slot >= 0 && Toggles[static_cast<std::size_t>(slot)])
        Toggles[static_cast<std::size_t>(slot)]->setIsOn(true);
}

void FourStateButtonView::SetColors(const int state) {
    for (const platform::Ref<platform::Graphic>& graphic : Graphics) {
        if (graphic) graphic->setColor(NormalColor);
    }
    const int slot = SlotOf(state);
    if (slot >= 0 && Graphics[static_cast<std::size_t>(slot)]) {
        Graphics[static_cast<std::size_t>(slot)]->setColor(HighlightColor);
    }
}
