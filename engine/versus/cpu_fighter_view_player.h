#pragma once
// The CPU's view of a real fighter in a battle. The fighter owns the CPU input that holds this view,
// so the view never outlives it; the opponent is read through the fighter's link each time.
#include <cstdint>
#include <memory>

#include "versus/cpu_fighter_view.h"

class PlayerCharacter;

class CpuFighterViewPlayer final : public CpuFighterView {
public:
    // A null fighter reads like an absent one.
    explicit CpuFighterViewPlayer(const PlayerCharacter* fighter) : fighter_(fighter) {}

    bool hasStatus() const override;
    bool checkStatus(uint32_t id) const override;
    float positionX() const override;
    float health() const override;
    float maxHealth() const override;
    int32_t specialGauge() const override;
    int32_t specialGaugeMax() const override;
    // The hand's slots, as many as the fighter's slot count asks for and the hand holds.
    int32_t skillSlotCount() const override;
    CpuSkillSlot skillSlot(int32_t index) const override;
    int32_t characterId() const override;
    float wallDistance() const override;
    const CpuFighterView* opponent() const override;

    const PlayerCharacter* fighter() const { return fighter_; }

private:
    const PlayerCharacter* fighter_;
    // Follows the fighter's opponent link, which the round flow may set after the input exists.
    mutable std::unique_ptr<CpuFighterViewPlayer> opponent_;
};
