#pragma once
// Which behaviour plays each presentation role (kinds 0 to 4): the menu group (kinds 0-2) and the
// battle group (kinds 3-4) are switched on and off together. Kind 4 is the normally active battle
// presentation.
#include <array>

#include "game/framework/base_behaviour.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class ModeBehaviourSwitch : public BaseBehaviour {
public:
    static constexpr int kKindCount = 5;
    static constexpr int kMenuGroup = 7;     // kinds 0, 1, 2
    static constexpr int kBattleGroup = 24;  // kinds 3, 4
    static constexpr const char* kObjectName = "ModeBehaviourSwitch";

    // The cached switch, else the registered one, else a new object carrying one.
    static platform::Ref<ModeBehaviourSwitch> get_Instance();

    // A kind outside 0-4 is ignored.
    void Register(int kind, const platform::Ref<platform::Behaviour>& behaviour);
    // The behaviour of the kind, or null.
    platform::Ref<platform::Behaviour> Get(int kind) const;
    // Removes the kind only while the given behaviour is the one stored.
    void Unregister(int kind, const platform::Behaviour* behaviour);
    void SetGroupEnabled(int mask, bool enabled);

private:
    std::array<platform::Ref<platform::Behaviour>, kKindCount> behaviours_;
};
