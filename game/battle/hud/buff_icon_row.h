#pragma once
// Four buff slots; each shows two sprites for the buff's value (1-3) and fills the second with the
// time elapsed over the time it lasts.
#include <array>
#include <string>
#include <utility>

#include "battle_core_messages.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

class BuffIconRow : public platform::Behaviour {
public:
    static constexpr int kSlotCount = 4;

    std::array<platform::Ref<platform::GameObject>, kSlotCount> Slots{};
    std::array<std::string, 6> BuffSprites{};

    // A null record or value 0 hides the slot. A value outside 1-3, or a slot with fewer than two
    // images, hides it too, with a warning; a slot outside 0-3 is ignored with a warning. A duration of
    // 0 or less gives fill 0.
    void SetBuff(int slot, const BattleBuffInfo* buff);

private:
    std::array<std::pair<platform::Ref<platform::Image>, platform::Ref<platform::Image>>, kSlotCount> images_{};
};
