#pragma once
// What the CPU opponent reads of a fighter: status flags, position, health, special gauge, skill
// slots and the wall distance, and the same of its opponent. The AI sees fighters only through this
// view, so it runs over the real fighter in a battle and over a scripted one in a test.
#include <cstdint>

// One hand slot as the CPU sees it.
struct CpuSkillSlot {
    bool active = false;
    int32_t cost = 0;
    int8_t kind = -1;
    int32_t charge = 0;

    bool isReady() const { return active && charge >= cost; }
};

class CpuFighterView {
public:
    static constexpr uint32_t kSkillSlotKey0 = 0x10000;
    static constexpr int32_t kKeyedSlots = 5;

    virtual ~CpuFighterView() = default;

    // False when the fighter has no status store; every flag then reads clear.
    virtual bool hasStatus() const = 0;
    virtual bool checkStatus(uint32_t id) const = 0;
    // The horizontal position, along which distances are measured.
    virtual float positionX() const = 0;
    // Health as the player interface reports it, bonus included.
    virtual float health() const = 0;
    virtual float maxHealth() const = 0;
    virtual int32_t specialGauge() const = 0;
    virtual int32_t specialGaugeMax() const = 0;
    virtual int32_t skillSlotCount() const = 0;
    // A slot outside 0 to skillSlotCount - 1 reads as inactive.
    virtual CpuSkillSlot skillSlot(int32_t index) const = 0;
    virtual int32_t characterId() const = 0;
    virtual float wallDistance() const = 0;
    // Null when the fighter has no opponent.
    virtual const CpuFighterView* opponent() const = 0;

    // A fighter that is not there: no status, no slots, no health. Stands in for a missing opponent.
    static const CpuFighterView& absent();
    // The opponent, or the absent fighter.
    const CpuFighterView& opponentOrAbsent() const;

    // Health over maximum health; 0 when the maximum is not above 0.
    float healthRatio() const;
    bool isGaugeFull() const { return specialGauge() == specialGaugeMax() && specialGaugeMax() > 0; }
    // The lowest ready slot, -1 when none.
    int32_t firstReadySlot() const;
    int32_t firstReadySlotOfKind(int8_t kind) const;
    int32_t countReadySlots() const;
    int32_t countReadySlotsOfKind(int8_t kind) const;
    // The ready slot whose kind comes first in the kind order (any kind outside 0-4, then 0, 4, 2,
    // 3, 1), the earliest among equals; -1 when none.
    int32_t bestReadySlot() const;
    // Every slot active and ready; true without slots.
    bool allSlotsReady() const;
    // The key of a slot: 0x10000 shifted by the slot for slots 0 to 4, 0 otherwise.
    static uint32_t slotKey(int32_t slot);
    // Absolute difference of the horizontal positions.
    static float distance(const CpuFighterView& a, const CpuFighterView& b);
};
