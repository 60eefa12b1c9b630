#pragma once
// One fight row of the live-event fight set-up: the team fighter's view with the fight's round time.
#include <memory>

#include "game/data/live_event_fight_definition.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class LiveEventFightItem : public UnitDetailView {
public:
    static constexpr int kOverlayState = 1;

    platform::Ref<platform::Text> RoundTimeLabel;

    const std::shared_ptr<LiveEventFightDefinition>& get_FightDefinition() const { return fightDefinition_; }
    // Stores the fight and redraws the round-time label.
    void set_FightDefinition(std::shared_ptr<LiveEventFightDefinition> definition);
    // State 1 shows the row's overlay; every other state hides it.
    void SetState(int state) override { SetOverlayVisible(state == kOverlayState); }

private:
    std::shared_ptr<LiveEventFightDefinition> fightDefinition_;
};
