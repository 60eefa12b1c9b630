#pragma once
// Fades the screen overlay in and out when the engine reports the two fade events, and switches the
// battle bridge's work on and off for the scene's scripts.
#include "game/framework/base_behaviour.h"
#include "game/services/battle_event_subscription.h"

class BattleFadeRelay : public BaseBehaviour {
public:
    void EnableBridge();
    void DisableBridge();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static void FadeIn();
    static void FadeOut();

    BattleEventSubscription subscription_;
};
