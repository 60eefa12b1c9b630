#pragma once
// The online-match screen as its popups use it: its panels, the match's profile state, the unit the
// player takes into the match and the deck chosen for it, and the step back to the menus.
#include <functional>
#include <memory>

#include "game/data/card_deck.h"
#include "game/data/owned_unit_model.h"
#include "game/data/profile_state.h"
#include "game/framework/base_behaviour.h"
#include "game/ui/match_button_panel.h"
#include "game/ui/match_message_panel.h"
#include "game/ui/match_timer_panel.h"
#include "platform/core/object.h"

class OnlineMatchScreen : public BaseBehaviour {
public:
    struct Panels {
        platform::Ref<MatchButtonPanel> Button;
        platform::Ref<MatchTimerPanel> Timer;
        platform::Ref<MatchMessagePanel> Message;
    };

    Panels MatchPanels;
    std::shared_ptr<ProfileState> MatchState;
    std::shared_ptr<OwnedUnitModel> Unit;
    std::shared_ptr<CardDeck> ChosenDeck;
    // What returning does; the flow sets it.
    std::function<void()> OnReturn;

    Panels& get_Panels() { return MatchPanels; }
    const std::shared_ptr<ProfileState>& get_MatchState() const { return MatchState; }
    void CancelAndReturn() {
        if (OnReturn) OnReturn();
    }
};
