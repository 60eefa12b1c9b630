#pragma once
// The opponent's card hand on the HUD: only the charge of each card shows. A least form until the HUD
// work lands.
#include <cstdint>
#include <vector>

#include "platform/core/behaviour.h"

class BattleOpponentCardList : public platform::Behaviour {
public:
    void Init(int32_t owner, int32_t capacity) {
        owner_ = owner;
        charges_.assign(static_cast<std::size_t>(capacity > 0 ? capacity : 0), 0.0f);
    }
    void UpdateCardCharge(int index, float charge) {
        if (index >= 0 && index < static_cast<int>(charges_.size())) charges_[static_cast<std::size_t>(index)] = charge;
    }
    void RemoveCard(int32_t index) { removed_.push_back(index); }

    int32_t get_Owner() const { return owner_; }
    const std::vector<float>& get_Charges() const { return charges_; }
    const std::vector<int32_t>& get_Removed() const { return removed_; }

private:
    int32_t owner_ = 0;
    std::vector<float> charges_;
    std::vector<int32_t> removed_;
};
