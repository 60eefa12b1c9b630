#pragma once
// The debug launcher's sub-scene loader: the reference screen size the battle scene was laid out
// for, the exit flag the scene raises when it wants to leave, and the launch settings it keeps
// across scene loads and applies to the battle scene once that scene is there.
#include <cstdint>
#include <functional>
#include <optional>

#include "game/battle/battle_launch_setup.h"
#include "platform/core/behaviour.h"

class BattleSceneController;

class BattleSubSceneLoader : public platform::Behaviour {
public:
    static constexpr const char* kFixedScene = "DebugBattleStage";

    int ReferenceWidth = 1280;
    int ReferenceHeight = 720;
    uint8_t ExitFlag = 0;

    // Keeps the settings and the start callback; the callback runs once the settings are applied.
    void Store(const BattleLaunchSetup& setup, std::function<void()> startCallback = {});
    const std::optional<BattleLaunchSetup>& get_SavedSetup() const { return saved_; }
    bool get_ApplyPending() const { return pending_; }
    // Player options, damage-number switches, engine mode, card list mode, the round time (message 6)
    // and the stage list's debug switch.
    static void Apply(const BattleLaunchSetup& setup, BattleSceneController& scene);
    void LoadFixedScene();

protected:
    void Update() override;

private:
    std::optional<BattleLaunchSetup> saved_;
    std::function<void()> startCallback_;
    bool pending_ = false;
};
