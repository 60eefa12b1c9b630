#pragma once
// "ATH": the attack-hit records, where an attack's collision shape sits and how long it is active
// and, for shots, how they move and home. The motion script names one beside each attack record.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/resource/data_file_container.h"
#include "base/resource/resource_data.h"
#include "base/resource/resource_handle.h"
#include "combat/attack/attack_record_file.h"

// One attack-hit record as the engine reads it; the texts point into the attached bytes and are
// null where the record has no string. Angles in degrees and speeds per second, as stored; the
// shape's rotation in radians.
struct PlayerAttackHitData {
    uint32_t index = 0;  // position in file order

    const char* name = nullptr;
    const char* extraName = nullptr;
    uint32_t part = 0;
    float size0 = 0.0f;
    float size1 = 0.0f;
    float size2 = 0.0f;
    std::array<float, 3> offset{};
    std::array<float, 3> rotation{};
    float startFrame = 0.0f;
    float activeFrames = 0.0f;
    float maxDistance = 0.0f;
    const char* followHitName = nullptr;
    const char* followAttackName = nullptr;
    uint8_t endFlags = 0;
    const char* follow2HitName = nullptr;
    const char* follow2AttackName = nullptr;
    uint8_t endFlags2 = 0;
    uint32_t shape = 0;
    uint32_t spawnPart = 0;
    uint8_t aimMode = 0;
    uint8_t scatter = 0;
    int16_t yawBias = 0;
    int16_t pitchBias = 0;
    uint8_t followYaw = 0;
    uint8_t groundStop = 0;
    int32_t shotCount = 0;
    float shotInterval = 0.0f;
    float speed = 0.0f;
    float acceleration = 0.0f;
    float accelStartFrame = 0.0f;
    float speedLimit = 0.0f;
    float gravity = 0.0f;
    float maxFallSpeed = 0.0f;
    float fallAccel = 0.0f;
    float homingYawGain = 0.0f;
    float homingYawMin = 0.0f;
    float homingYawMax = 0.0f;
    float homingPitchGain = 0.0f;
    float homingPitchMin = 0.0f;
    float homingPitchMax = 0.0f;
    float homingDelay = 0.0f;
    float homingMaxTime = 0.0f;
    float homingRange = 0.0f;
    float homingEndRange = 0.0f;
    uint32_t homingRangeRef = 0;
    uint32_t homingEndRef = 0;
    uint32_t timeBase = 0;
    int16_t followTag = 0;
    int16_t follow2Tag = 0;
    float spreadYaw = 0.0f;
    float spreadPitch = 0.0f;
    std::array<float, 3> aimOffset{};
    float driftSide = 0.0f;
    float driftUp = 0.0f;
    uint8_t followPart = 0;
    uint8_t stopResistant = 0;
    uint8_t homingAxes = 0;
    float homingStartAge = 0.0f;
    uint8_t stopOnOwnerHit = 0;
    const char* spawnEventName = nullptr;
};

class PlayerAttackHitDataFileHandle : public vesk::ResourceData {
public:
    static constexpr uint32_t kVersion = 3;
    static constexpr uint32_t kRecordSize = 280;
    // Byte positions of the string fields (relocated offsets) in a record.
    static constexpr uint32_t kNameField = 0;
    static constexpr uint32_t kExtraNameField = 8;
    static constexpr uint32_t kFollowHitNameField = 72;
    static constexpr uint32_t kFollowAttackNameField = 80;
    static constexpr uint32_t kFollow2HitNameField = 96;
    static constexpr uint32_t kFollow2AttackNameField = 104;
    static constexpr uint32_t kSpawnEventNameField = 272;

    // The hit name that stands for the built-in record when a file lacks it: no shape of its own.
    static constexpr const char* kDummyHitName = "--dummy--";
    static constexpr uint32_t kPartCount = 17;

    // Keeps the bytes, relocates them and indexes the records by name. False, with nothing kept
    // and the bytes untouched, for no bytes, another version, or a record table, offset or string
    // that does not lie inside them.
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) override;
    void release() override;

    // The first record of that name, its index in file order through index (written only when
    // found); null when absent or name is null. The built-in record is not looked up here.
    const PlayerAttackHitData* findHit(const char* name, uint32_t* index = nullptr) const;
    uint32_t recordCount() const { return table_.count(); }
    // The record at index in file order; null past the end.
    const PlayerAttackHitData* record(uint32_t index) const;

    // The built-in record: all zero (no names, part 0, a sphere of radius 0, no active frames).
    static const PlayerAttackHitData& dummyHit();
    // The part name of an attach part code below kPartCount; codes 9 and above name the same
    // parts on the opponent's skeleton. Null for any other code.
    static const char* getPartName(uint32_t code);

    const uint8_t* getData() const { return table_.data(); }
    uint64_t getSize() const { return table_.size(); }

private:
    AttackRecordFile::Table<PlayerAttackHitData> table_;
};

class PlayerAttackHitDataResourceHandle : public vesk::ResourceHandleBase<PlayerAttackHitDataFileHandle> {};
