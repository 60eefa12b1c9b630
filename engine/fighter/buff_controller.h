#pragma once
// A fighter's four buff slots: timed effects copied from the buff table when a buff is added,
// ticked once per engine step, and read by the hit reactions for their damage modifiers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "battle_core_messages.h"

class BuffTableResourceData;
struct BuffTableEntry;
class PlayerCharacter;
class RandomGenerator;

struct BuffSlot {
    // 0: the slot is empty.
    int32_t type = 0;
    float effectValue = 0.0f;
    float occurRate = 0.0f;  // percent
    float elapsedFrames = 0.0f;
    float effectFrames = 0.0f;  // negative: unlimited
    float intervalElapsed = 0.0f;
    float intervalFrames = -1.0f;  // negative: every frame
    uint8_t ignoreAttribute = 0;
    int32_t icon = -1;
    std::string hitEvent;
    std::string effectEvent;

    bool isEmpty() const { return type == 0; }
    // Empty again; the timers and values stay as they were.
    void empty() {
        type = 0;
        hitEvent.clear();
        effectEvent.clear();
    }
};

class BuffController {
public:
    static constexpr size_t kSlotCount = 4;
    // Event names up to this length are copied into the slots without reaching the heap.
    static constexpr size_t kReservedEventName = 64;
    // Types with an effect in the engine; other types occupy a slot and tick without one.
    static constexpr int32_t kDamageOverTime = 2;
    static constexpr int32_t kAttackBonus = 3;
    static constexpr int32_t kDamageReduction = 4;
    static constexpr int32_t kBarrier = 5;
    static constexpr int32_t kBarrierAlt = 6;

    // What the host reads of a slot: type, icon, elapsed frames and duration.
    // What the host reads of a slot, in the shared layout of the C interface.
    using Info = BattleBuffInfo;

    using Slots = std::array<BuffSlot, kSlotCount>;

    // Takes the slots' string storage now, while the fighter is built.
    BuffController();

    // Adds the entry of the common buff table. False without a loaded table or for an id it lacks;
    // true also when the attribute is ignored by the buff or every slot holds another type.
    bool add(int32_t id, uint8_t attribute);
    // The same with the given table.
    bool add(const BuffTableResourceData& table, int32_t id, uint8_t attribute);
    // Ticks the slots while the fighter's buffs are enabled, then moves the occupied slots to the
    // front. Occurrence rolls draw from the battle generator.
    void update(PlayerCharacter& fighter, float timeScale);
    void update(PlayerCharacter& fighter, float timeScale, RandomGenerator& generator);
    void clear();

    const Slots& slots() const { return slots_; }
    // The effect value of the first slot of that type; 0 when none holds it.
    float firstValueOf(int32_t type) const;
    // Percent added to the damage this fighter deals, and taken from the damage it receives.
    float attackBonusPercent() const { return firstValueOf(kAttackBonus); }
    float damageReductionPercent() const { return firstValueOf(kDamageReduction); }

    // The host's record of an occupied slot 0..3; null for an empty slot or another index. The
    // record stays valid until the same slot is described again or the controller goes away.
    const Info* describe(int slot);

private:
    void addEntry(const BuffTableEntry& entry, uint8_t attribute);
    static void applyEffect(const BuffSlot& slot, PlayerCharacter& fighter);
    void compact();

    Slots slots_{};
    std::array<Info, kSlotCount> info_{};
};

// A uniform float in [a, b) from the generator. An empty or non-finite range answers a without a
// draw.
float randomRange(RandomGenerator& generator, float a, float b);
