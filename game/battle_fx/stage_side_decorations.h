#pragma once
// Hides one side's stage decorations while a tracked object stands beyond that side's wall line,
// between the engine's arm and release events.
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/services/battle_event_subscription.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class StageSideDecorations : public BaseBehaviour {
public:
    // The engine's wall distance along x.
    static constexpr float kWallLine = 17.0f;

    std::vector<platform::Ref<platform::GameObject>> FirstSide;
    std::vector<platform::Ref<platform::GameObject>> SecondSide;

    bool firstArmed() const { return firstArmed_; }
    bool secondArmed() const { return secondArmed_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Arm();
    void Release();

    BattleEventSubscription subscription_;
    platform::Ref<platform::GameObject> tracked_;
    bool firstArmed_ = false;
    bool secondArmed_ = false;
};
