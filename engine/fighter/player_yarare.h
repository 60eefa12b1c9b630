#pragma once
// Hit reactions: what the attacks that touched a fighter in one step do to it. The classification
// gives each received hit its situation (clean, guarded, on a downed or an airborne fighter) or
// drops it; the decision turns the classified hits into records of damage, reaction motion,
// knock-back and presentation; the apply step of the two-fighter step carries one record out.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/math_types.h"

class PlayerAttackObject;

// Hit situations: the index into an attack record's per-situation fields.
namespace HitSituation {
inline constexpr int32_t kStanding = 0;
inline constexpr int32_t kGuarded = 1;
inline constexpr int32_t kDown = 2;
inline constexpr int32_t kAirborne = 3;
// The highest situation whose record fields a reaction reads.
inline constexpr int32_t kLastReacting = 5;
}  // namespace HitSituation

// The payload of "evt_damage".
struct DamageData {
    int32_t damage = 0;
    int32_t attributeBonus = 0;
    int32_t guarded = 0;
    int32_t reserved = 0;
    float position[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
static_assert(sizeof(DamageData) == 32);

// Launch of a reaction; angles in radians.
struct YarareKnockback {
    float unused = 0.0f;
    float distance = 0.0f;
    float elevation = 0.0f;
    float yaw = 0.0f;
};

// The presentation of one hit, kept as data so that building a record allocates nothing once the
// strings have their room.
struct YararePresentation {
    enum class Kind : uint8_t { kNone, kGuard, kHit, kShapeless };

    Kind kind = Kind::kNone;
    // The attacking side: every event of a hit carries it.
    int32_t playerIndex = 0;
    // Played at once: the guard or the hit event, then (hits only) the air or ground event.
    std::string playedEvent;
    std::string secondEvent;
    uint8_t attribute = 0;
    BattleCore::Vector position{0.0f, 0.0f, 0.0f, 0.0f};
    // The held fighter's base position, for the shape-less hit event.
    BattleCore::Vector basePosition{0.0f, 0.0f, 0.0f, 0.0f};
    DamageData damage;

    // Plays and queues the events; nothing for kNone.
    void run() const;
    // The damage its "evt_damage" reports; 0 for kNone, which reports none.
    int32_t reportedDamage() const { return kind == Kind::kNone ? 0 : damage.damage; }
};

// The outcome of one received hit. The running fields accumulate over the hits of one step; the
// per-entry fields describe this hit alone.
struct YarareRecord {
    // Per entry.
    std::weak_ptr<PlayerAttackObject> attack;
    // The reaction shift: set when the hit causes one; an empty motion then shifts nowhere.
    bool hasReactionShift = false;
    std::string reactionMotion;
    std::optional<int32_t> reactionClass;
    std::optional<YarareKnockback> knockback;
    float reactionFacing = 0.0f;
    YararePresentation presentation;
    float stunFrames = 0.0f;
    int32_t damage = 0;
    uint8_t guarded = 0;
    uint8_t reacted = 0;
    uint8_t armored = 0;
    uint8_t knockOut = 0;
    // Running.
    int32_t comboCount = 0;
    int32_t airComboCount = 0;
    int32_t comboHits = 0;
    int32_t skillHits = 0;
    float totalDamage = 0.0f;
    std::vector<int32_t> hitBuffs;
    float attackerBarrier = 0.0f;
    float attackerCardPoints = 0.0f;
    float ownBarrier = 0.0f;
    uint8_t noDamage = 0;

    // The per-entry fields back to empty.
    void clearEntry();
    // Room for the names and buffs of a hit, taken while the fighter is built, so that filling
    // and copying a record in a running round stays off the heap.
    void reserveStorage();
};

// The hit history: the newest two records of the step, index 0 newest. The slots are reused from
// step to step.
class YarareHistory {
public:
    static constexpr size_t kCapacity = 2;

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear() { count_ = 0; }
    // Null outside the held records.
    const YarareRecord* at(size_t index) const { return index < count_ ? &slots_[index] : nullptr; }
    // Makes room for a newest record; answers the evicted older record (null when there was room),
    // valid until the following push.
    const YarareRecord* push(const YarareRecord& record);
    // The held records, to re-point their attacks (after an attack snapshot restore).
    YarareRecord* mutableAt(size_t index) { return index < count_ ? &slots_[index] : nullptr; }
    // Every slot's YarareRecord::reserveStorage.
    void reserveStorage();

private:
    std::array<YarareRecord, kCapacity> slots_;
    YarareRecord evicted_;
    size_t count_ = 0;
};

namespace Yarare {
// Into [-0.5, 0.5) turns.
float wrap(float turns);
// Whether an attack of the attribute hits the defender's attribute for the bonus: earth beats
// lightning, water fire, lightning water, fire earth; darkness, light and none beat nothing.
bool attributeBeats(uint8_t attacking, uint8_t defending);
// A damage value as a whole number: non-finite values count as 0, the rest is kept in the int32
// range; floor for a guarded hit, ceil otherwise, after a value between 0 and 1 became 1.
float wholeDamage(float damage, bool guarded);
// A float count as an int32: 0 for a value that is not a number, limited to the int32 range.
int32_t toInt(float value);
}  // namespace Yarare
