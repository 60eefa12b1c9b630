#pragma once
// Marks a spawned effect as belonging to one fighter until that fighter's end event, which returns the
// effect to its pool on the following frame.
#include <optional>

#include "game/framework/base_behaviour.h"
#include "game/services/battle_event_subscription.h"
#include "platform/core/type_registry.h"

class BoneAnchoredEffect : public BaseBehaviour {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    void Setup(int player);
    int get_Player() const { return player_; }
    bool get_Subscribed() const { return subscription_.has_value(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void DropSubscription();

    int player_ = 0;
    bool finished_ = false;
    std::optional<BattleEventSubscription> subscription_;
};
