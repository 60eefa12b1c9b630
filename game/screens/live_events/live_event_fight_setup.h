#pragma once
// The live event's fight set-up, in its least form until the live-event screens land: the player's own
// fighter (one the battle data animates, else the first) against the event's sample opponent, played by
// the engine's CPU, started with a tap on the start button. The result goes to the server.
#include <memory>

#include "game/data/battle_player_controllers.h"
#include "game/data/live_event_model.h"
#include "game/data/owned_unit_model.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace platform {
class TypeRegistry;
}

class LiveEventFightSetup : public ViewController {
public:
    // The character the sample battle data animates.
    static constexpr int kSampleCharacter = 2;
    static constexpr int kOpponentHp = 1000;
    static constexpr float kRoundTime = 60.0f;
    static constexpr const char* kStage = "s000";
    static constexpr const char* kNoFighter = "LiveEventFightSetup: the player owns no fighter";
    static constexpr const char* kNoManager = "LiveEventFightSetup: no game manager to start the fight";
    static constexpr const char* kNoEvent = "LiveEventFightSetup: no live event to fight in";
    // Until the live-event screens list the server's events: the first event of the master data.
    static constexpr const char* kLocalEventId = "local-event";
    static constexpr const char* kLocalEventStart = "2000-01-01T00:00:00Z";
    static constexpr const char* kLocalEventEnd = "2100-01-01T00:00:00Z";

    platform::Ref<platform::Text> FighterText;
    platform::Ref<platform::Button> StartButton;

    // Picks the fighter and shows its name.
    void OnEnter(bool changed) override;
    // The match of the picked fighter, handed to the game manager and started; false when there is
    // no fighter or no game manager.
    bool StartFight();
    const std::shared_ptr<OwnedUnitModel>& get_Fighter() const { return fighter_; }
    const std::shared_ptr<BattlePlayerControllers>& get_Match() const { return match_; }
    // The live event service's current or first event, else the master data's first; null when none.
    static std::shared_ptr<LiveEventModel> FindEvent();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;

private:
    void PickFighter();

    std::shared_ptr<OwnedUnitModel> fighter_;
    std::shared_ptr<BattlePlayerControllers> match_;
};
