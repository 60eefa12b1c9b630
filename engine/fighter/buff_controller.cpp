/*
 * Copies buff table entries into slots, ages them, and changes the fighter's barrier and hp when
 * they take effect. Adding looks up the entry and either refreshes the slot of the same type or
 * takes an empty one. Each update expires, times and rolls every occupied slot in order, then
 * closes the gaps, so a buff's slot number can change between updates. Modifier types do nothing
 * during an update and are read by type instead.
 */
#include "fighter/buff_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/sys/random_generator.h"
#include "base/sys/random_instances.h"
#include "fighter/buff_table.h"
#include "fighter/common_resource_set.h"
#include "fighter/fighter_pair_hooks.h"
#include "fighter/player_character.h"

namespace {

constexpr float kAlwaysOccurs = 100.0f;
// Half the largest float: a wider range would overflow b - a.
constexpr float kHalfRangeLimit = 1.7014117e38f;
constexpr float kDrawScale = 1.0f / 2147483648.0f;

}  // namespace

float randomRange(RandomGenerator& generator, float a, float b) {
    // A draw can never land below an empty range's end, so it would be retried for ever.
    if (!std::isfinite(a) || !std::isfinite(b) || !(a < b)) return a;
    // The difference becomes infinite when it exceeds the float range, so both ends are halved and
    // the result doubled. For -3e38 to 3e38 the draw is made in -1.5e38 to 1.5e38, whose width of
    // 3e38 still fits.
    if ((b - a) / 2.0f > kHalfRangeLimit) return 2.0f * randomRange(generator, a / 2.0f, b / 2.0f);
    for (;;) {
        const float u = static_cast<float>(generator.next()) * kDrawScale;
        const float r = a + (b - a) * u;
        // Float rounding can reach the excluded end: a draw of 2147483647 becomes 2147483648 as a
        // float, so u is 1 and r equals b. Such a draw is discarded and another taken.
        if (r < b) return r;
    }
}

BuffController::BuffController() {
    for (BuffSlot& slot : slots_) {
        slot.hitEvent.reserve(kReservedEventName);
        slot.effectEvent.reserve(kReservedEventName);
    }
}

bool BuffController::add(int32_t id, uint8_t attribute) {
    const CommonResourceSet* common = CommonResourceSet::getInstance();
    if (!common) return false;
    const BuffTableResourceData* table = common->buffTable.get();
    if (!table || common->buffTable.getStatus() != vesk::ResourceData::kLoaded) return false;
    return add(*table, id, attribute);
}

bool BuffController::add(const BuffTableResourceData& table, int32_t id, uint8_t attribute) {
    const BuffTableEntry* entry = table.find(id);
    if (!entry) return false;
    addEntry(*entry, attribute);
    return true;
}

void BuffController::addEntry(const BuffTableEntry& entry, uint8_t attribute) {
    if (attribute != 0 && attribute == entry.ignoreAttribute) return;
    // Type 0 marks an empty slot: such an entry would leave the slot it takes empty.
    if (entry.type == 0) return;
    BuffSlot* chosen = nullptr;
    // The search by type covers all slots before an empty one is considered, so a type holds one
    // slot at most. Adding a second buff of type 2 overwrites the first and restarts its timers;
    // the values do not stack.
    for (BuffSlot& slot : slots_) {
        if (slot.type == entry.type) {
            chosen = &slot;
            break;
        }
    }
    if (!chosen) {
        for (BuffSlot& slot : slots_) {
            if (slot.isEmpty()) {
                chosen = &slot;
                break;
            }
        }
    }
    // With four other types held, the new buff is dropped and no running one is displaced.
    if (!chosen) return;
    chosen->type = entry.type;
    chosen->effectValue = entry.effectValue;
    chosen->occurRate = entry.occurRate;
    chosen->elapsedFrames = 0.0f;
    chosen->effectFrames = entry.effectFrames;
    chosen->intervalElapsed = 0.0f;
    chosen->intervalFrames = entry.intervalFrames;
    chosen->ignoreAttribute = entry.ignoreAttribute;
    chosen->icon = entry.icon;
    chosen->hitEvent = entry.hitEvent;
    chosen->effectEvent = entry.effectEvent;
}

void BuffController::update(PlayerCharacter& fighter, float timeScale) {
    update(fighter, timeScale, battleRandom);
}

void BuffController::update(PlayerCharacter& fighter, float timeScale, RandomGenerator& generator) {
    if (!fighter.buffsEnabled) return;
    // A time scale that is not a number would stop every timer for good.
    const float s = std::isfinite(timeScale) ? timeScale : 0.0f;
    for (BuffSlot& slot : slots_) {
        if (slot.isEmpty()) continue;
        // Expiry is tested before the timer advances. With 3 effect frames, a time scale of 1 and
        // no interval, updates one to three can apply the effect and the fourth empties the slot.
        if (slot.effectFrames >= 0.0f) {
            if (slot.elapsedFrames >= slot.effectFrames) {
                slot.empty();
                continue;
            }
            slot.elapsedFrames += s;
        }
        if (slot.intervalFrames >= 0.0f) {
            // The update that finds the interval already full is the one that applies. With an
            // interval of 2 and a time scale of 1, the timer goes 0, 1, 2 and the effect comes on
            // the third update; an interval of 0 never waits.
            if (slot.intervalElapsed < slot.intervalFrames) {
                slot.intervalElapsed += s;
                continue;
            }
            slot.intervalElapsed = 0.0f;
        }
        // Checked again here against the fighter's present attribute. The timers have already
        // moved, so an ignored buff still runs out, and a failed roll below waits for a whole new
        // interval.
        if (slot.ignoreAttribute != 0 && slot.ignoreAttribute == fighter.attribute) continue;
        if (slot.occurRate <= 0.0f) continue;
        // Only rates between 0 and 100 take a draw. Adding or skipping draws here would shift the
        // later results of the shared generator.
        if (slot.occurRate < kAlwaysOccurs && randomRange(generator, 0.0f, kAlwaysOccurs) >= slot.occurRate)
            continue;
        applyEffect(slot, fighter);
    }
    compact();
}

void BuffController::applyEffect(const BuffSlot& slot, PlayerCharacter& fighter) {
    switch (slot.type) {
        case kDamageOverTime: {
            // A negative amount is no damage; it would otherwise grow the barrier past every limit.
            float damage = slot.effectValue;
            if (!(damage > 0.0f)) return;
            if (fighter.barrier >= damage) {
                fighter.barrier -= damage;
            } else {
                // The barrier absorbs first and the rest goes to hp, which stops at 1. With
                // barrier 30, hp 15 and damage 50, the remaining 20 leaves hp at 1.
                damage -= std::max(fighter.barrier, 0.0f);
                fighter.barrier = 0.0f;
                // Without the test, a fighter whose hp is already below 1 would be raised back to
                // 1.
                if (fighter.hp > 1.0f) fighter.hp = std::max(fighter.hp - damage, 1.0f);
            }
            // Set even when the barrier took all the damage.
            fighter.damaged = 1;
            return;
        }
        case kBarrier:
        case kBarrierAlt: {
            const float raised = std::max(fighter.barrier + slot.effectValue, 0.0f);
            // Kept at 0 or more even when hp is above maxHp: a negative barrier would add damage.
            const float room = std::max(fighter.maxHp - fighter.hp, 0.0f);
            // Barrier and hp together may not exceed maxHp. With maxHp 100, hp 80 and barrier 15,
            // adding 10 gives 20, not 25; at full hp the barrier becomes 0.
            fighter.barrier = std::min(raised, room);
            return;
        }
        default:
            // The attack bonus and damage reduction types end here; they work through
            // firstValueOf.
            return;
    }
}

void BuffController::compact() {
    size_t next = 0;
    // Occupied slots keep their relative order: buffs in slots 1 and 3 end up in 0 and 1.
    for (size_t i = 0; i < kSlotCount; ++i) {
        if (slots_[i].isEmpty()) continue;
        if (i != next) {
            // Swapping keeps the strings' storage in the slots, so a running round allocates nothing.
            std::swap(slots_[next], slots_[i]);
            slots_[i].empty();
        }
        ++next;
    }
}

void BuffController::clear() {
    for (BuffSlot& slot : slots_) slot.empty();
}

float BuffController::firstValueOf(int32_t type) const {
    for (const BuffSlot& slot : slots_) {
        if (!slot.isEmpty() && slot.type == type) return slot.effectValue;
    }
    return 0.0f;
}

const BuffController::Info* BuffController::describe(int slot) {
    // A negative slot wraps to a huge unsigned value, so the single upper bound rejects it too.
    const auto index = static_cast<unsigned>(slot);
    if (index >= kSlotCount || slots_[index].isEmpty()) return nullptr;
    const BuffSlot& source = slots_[index];
    Info& info = info_[index];
    info.Id = source.type;
    info.Value = source.icon;
    info.Time1 = toFrameCount(source.elapsedFrames);
    info.Time2 = toFrameCount(source.effectFrames);
    return &info;
}
