#pragma once
// One difficulty tier's toggle of a story arc: its tier index, and the action run when the player
// switches it on.
#include <functional>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/toggle.h"

class TierToggle : public BaseBehaviour {
public:
    using SelectedAction = std::function<void(TierToggle&)>;

    platform::Ref<platform::Toggle> Toggle;
    int Tier = 0;
    SelectedAction Selected;
    bool Locked = false;

    // Listens to its toggle once: switching it on runs Selected.
    void Setup();
    void SetOn(bool on);

private:
    bool setUp_ = false;
};
