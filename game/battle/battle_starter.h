#pragma once
// The versus scene's start of a battle: once the link is connected the lobby asks it to start the
// versus battle with the settings of its set-up component. How the battle is then built is the
// battle scene's: it plugs in through the start handler.
#include <array>
#include <cstdint>
#include <functional>

#include "game/battle/battle_setup_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class BattleStarter : public platform::Behaviour {
public:
    using Settings = std::array<int32_t, BattleSetupComponent::kSettingCount>;
    using StartHandler = std::function<void(const Settings& settings)>;

    platform::Ref<BattleSetupComponent> Setup;

    void set_OnStart(StartHandler handler) { onStart_ = std::move(handler); }
    // Hands the stored settings (all 0 without a set-up component) to the start handler.
    void StartVersusBattle();
    int get_StartCount() const { return starts_; }

private:
    StartHandler onStart_;
    int starts_ = 0;
};
