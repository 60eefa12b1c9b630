/*
 * Describes the byte layout of attack records and turns each one into a PlayerAttackData. The
 * handle passes the layout and decode to its table when bytes are attached, and later lookups by
 * name or index are answered by that table. Decoded texts point into the attached bytes, so
 * records and their strings must not be used after release.
 */
#include "combat/attack/attack_data.h"

#include <array>
#include <cstddef>

#include "combat/attack/attack_record_file.h"

namespace {

using Handle = PlayerAttackDataFileHandle;

// A string field takes 8 bytes in the record, the width of an offset.
constexpr uint32_t kStringSize = sizeof(int64_t);
constexpr size_t kOwnStringCount = 7;

// Lists the position of each string field: seven single ones, then sixteen reaction names 8 bytes
// apart, so reaction 3 is at 600 + 3 * 8 = 624. A new single string must also raise
// kOwnStringCount, or the loop overwrites its entry with the first reaction name.
constexpr auto kStringFields = [] {
    std::array<uint32_t, kOwnStringCount + PlayerAttackData::kSituationCount> fields{
        Handle::kNameField,
        Handle::kHitEventNameField,
        Handle::kGuardEventNameField,
        Handle::kAirHitEventNameField,
        Handle::kGroundHitEventNameField,
        Handle::kExtraName1Field,
        Handle::kExtraName2Field};
    for (int s = 0; s < PlayerAttackData::kSituationCount; ++s) {
        fields[kOwnStringCount + s] = Handle::kReactionNameField + s * kStringSize;
    }
    return fields;
}();
// The reaction names close the record: 600 + 16 * 8 = 728.
static_assert(Handle::kReactionNameField + PlayerAttackData::kSituationCount * kStringSize ==
              Handle::kRecordSize);

constexpr vesk::RecordLayout kLayout{Handle::kRecordSize, kStringFields, Handle::kNameField,
                                     Handle::kVersion};

// Positions of the plain fields, as the record lays them out.
constexpr uint32_t kSituationValueField = 256;
// Five groups of four floats, so group 2 starts at 348 + 2 * 16 = 380 and the last one ends at
// 428.
constexpr uint32_t kPushDirectionField = 348;
constexpr uint32_t kPushDirectionSize = 16;

// Copies one record field by field. The positions written as plain numbers belong to this record
// version and are not covered by the size assertion above, so a layout change must be carried
// through here by hand.
PlayerAttackData decode(const AttackRecordFile::Reader& in, uint32_t index) {
    PlayerAttackData r;
    r.index = index;
    r.name = in.text(Handle::kNameField);
    r.hitEventName = in.text(Handle::kHitEventNameField);
    r.guardEventName = in.text(Handle::kGuardEventNameField);
    r.airHitEventName = in.text(Handle::kAirHitEventNameField);
    r.groundHitEventName = in.text(Handle::kGroundHitEventNameField);
    r.damage = in.value<float>(40);
    r.guardDamage = in.value<float>(48);
    r.guardLevels = in.value<int32_t>(60);
    r.damageMode = in.value<int32_t>(64);
    r.clashClass = in.value<uint32_t>(68);
    r.clashStrength = in.value<uint32_t>(72);
    r.hitStopClass = in.value<int32_t>(76);
    r.hitsStanding = in.value<uint8_t>(89);
    r.hitsAirborne = in.value<uint8_t>(90);
    r.hitsDown = in.value<uint8_t>(91);
    r.kind = in.value<uint8_t>(92);
    r.clashFlags = in.value<uint8_t>(93);
    r.targetFlags = in.value<uint8_t>(95);
    r.shotEndurance = in.value<float>(96);
    r.hitCount = in.value<int32_t>(104);
    r.comboRule = in.value<int32_t>(108);
    r.rehitInterval = in.value<float>(112);
    r.freeTiming = in.value<uint8_t>(117);
    r.canKnockOut = in.value<uint8_t>(118);
    r.extraName1 = in.text(Handle::kExtraName1Field);
    r.unguardable = in.value<uint8_t>(152);
    r.armorBreak = in.value<uint8_t>(153);
    r.directionRule = in.value<uint8_t>(158);
    r.guardReactionStanding = in.value<int32_t>(164);
    r.guardReaction = in.value<int32_t>(168);
    r.situationValue = in.values<float, PlayerAttackData::kSituationCount>(kSituationValueField);
    r.extraName2 = in.text(Handle::kExtraName2Field);
    for (int c = 0; c < PlayerAttackData::kPushDirectionCount; ++c) {
        const auto values = in.values<float, 4>(kPushDirectionField + c * kPushDirectionSize);
        // The order follows the members of PushDirection: unused, launchSpeed, elevation,
        // yawOffset.
        r.pushDirection[c] = {values[0], values[1], values[2], values[3]};
    }
    for (int s = 0; s < PlayerAttackData::kSituationCount; ++s) {
        r.reactionName[s] = in.text(Handle::kReactionNameField + s * kStringSize);
    }
    return r;
}

// Treats a null text and an empty one alike, so the result is null only if the fallback is.
const char* nonEmptyOr(const char* text, const char* fallback) {
    return text && *text ? text : fallback;
}

}  // namespace

const char* PlayerAttackData::hitEvent() const {
    return nonEmptyOr(hitEventName, kDefaultHitEvent);
}
const char* PlayerAttackData::guardEvent() const {
    return nonEmptyOr(guardEventName, kDefaultGuardEvent);
}

bool PlayerAttackDataFileHandle::attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) {
    return table_.attach(std::move(bytes), size, kLayout, decode);
}

void PlayerAttackDataFileHandle::release() { table_.release(); }

const PlayerAttackData* PlayerAttackDataFileHandle::findAttack(const char* name, uint32_t* index) const {
    return table_.find(name, index);
}

const PlayerAttackData* PlayerAttackDataFileHandle::record(uint32_t index) const { return table_.record(index); }
