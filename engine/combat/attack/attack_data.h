#pragma once
// "ATD": the attack records, what an attack does to whoever it hits. The motion script names an
// attack by its record's name; the attack objects, the hit reactions and the shots read the fields.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/resource/data_file_container.h"
#include "base/resource/resource_data.h"
#include "base/resource/resource_handle.h"
#include "combat/attack/attack_record_file.h"

// One attack record as the engine reads it; the texts point into the attached bytes and are null
// where the record has no string.
struct PlayerAttackData {
    static constexpr int kSituationCount = 16;
    static constexpr int kPushDirectionCount = 5;

    // Knock-back of one direction class; angles in radians.
    struct PushDirection {
        float unused = 0.0f;
        float launchSpeed = 0.0f;
        float elevation = 0.0f;
        float yawOffset = 0.0f;
    };

    uint32_t index = 0;  // position in file order

    const char* name = nullptr;
    const char* hitEventName = nullptr;
    const char* guardEventName = nullptr;
    const char* airHitEventName = nullptr;
    const char* groundHitEventName = nullptr;
    float damage = 0.0f;
    float guardDamage = 0.0f;
    int32_t guardLevels = 0;
    int32_t damageMode = 0;
    uint32_t clashClass = 0;
    uint32_t clashStrength = 0;
    int32_t hitStopClass = 0;
    uint8_t hitsStanding = 0;
    uint8_t hitsAirborne = 0;
    uint8_t hitsDown = 0;
    uint8_t kind = 0;
    uint8_t clashFlags = 0;
    uint8_t targetFlags = 0;
    float shotEndurance = 0.0f;
    int32_t hitCount = 0;
    int32_t comboRule = 0;
    float rehitInterval = 0.0f;
    uint8_t freeTiming = 0;
    uint8_t canKnockOut = 0;
    const char* extraName1 = nullptr;
    uint8_t unguardable = 0;
    uint8_t armorBreak = 0;
    uint8_t directionRule = 0;
    int32_t guardReactionStanding = 0;
    int32_t guardReaction = 0;
    std::array<float, kSituationCount> situationValue{};
    const char* extraName2 = nullptr;
    std::array<PushDirection, kPushDirectionCount> pushDirection{};
    std::array<const char*, kSituationCount> reactionName{};

    // The events played at once on a clean and on a guarded hit: the record's, or the defaults
    // when it names none or an empty one.
    static constexpr const char* kDefaultHitEvent = "evt_hit";
    static constexpr const char* kDefaultGuardEvent = "evt_guard";
    const char* hitEvent() const;
    const char* guardEvent() const;
};

class PlayerAttackDataFileHandle : public vesk::ResourceData {
public:
    static constexpr uint32_t kVersion = 8;
    static constexpr uint32_t kRecordSize = 728;
    // Byte positions of the string fields (relocated offsets) in a record.
    static constexpr uint32_t kNameField = 0;
    static constexpr uint32_t kHitEventNameField = 8;
    static constexpr uint32_t kGuardEventNameField = 16;
    static constexpr uint32_t kAirHitEventNameField = 24;
    static constexpr uint32_t kGroundHitEventNameField = 32;
    static constexpr uint32_t kExtraName1Field = 144;
    static constexpr uint32_t kExtraName2Field = 336;
    static constexpr uint32_t kReactionNameField = 600;  // 16 strings

    // Keeps the bytes, relocates them and indexes the attacks by name. False, with nothing kept
    // and the bytes untouched, for no bytes, another version, or a record table, offset or string
    // that does not lie inside them.
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) override;
    void release() override;

    // The first attack of that name, its index in file order through index (written only when
    // found); null when absent or name is null.
    const PlayerAttackData* findAttack(const char* name, uint32_t* index = nullptr) const;
    uint32_t recordCount() const { return table_.count(); }
    // The record at index in file order; null past the end.
    const PlayerAttackData* record(uint32_t index) const;

    const uint8_t* getData() const { return table_.data(); }
    uint64_t getSize() const { return table_.size(); }

private:
    AttackRecordFile::Table<PlayerAttackData> table_;
};

class PlayerAttackDataResourceHandle : public vesk::ResourceHandleBase<PlayerAttackDataFileHandle> {};
