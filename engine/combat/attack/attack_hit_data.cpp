/*
 * Turns the bytes of an attack-hit file into decoded records and looks them up by name, file
 * position or part code. The layout constants say which version and record size are accepted and
 * which fields are strings; attach hands them to the table together with decode, which runs once
 * per record after the string offsets have become addresses. The lookups then read the decoded
 * records, whose texts still lie in the attached bytes.
 */
#include "combat/attack/attack_hit_data.h"

#include "combat/attack/attack_record_file.h"

namespace {

using Handle = PlayerAttackHitDataFileHandle;

// Each entry takes 8 bytes of the record. The attach refuses the file if two entries overlap, if
// one passes the record's end, or if the name field is not listed; the last one fills bytes 272 to
// 279 of the 280.
constexpr uint32_t kStringFields[] = {Handle::kNameField,           Handle::kExtraNameField,
                                      Handle::kFollowHitNameField,  Handle::kFollowAttackNameField,
                                      Handle::kFollow2HitNameField, Handle::kFollow2AttackNameField,
                                      Handle::kSpawnEventNameField};

constexpr vesk::RecordLayout kLayout{Handle::kRecordSize, kStringFields, Handle::kNameField,
                                     Handle::kVersion};

// Entries 9 to 16 repeat 1 to 8 in the same order, so code 12 gives LHAND just as code 4 does.
constexpr const char* kPartNames[Handle::kPartCount] = {
    "NONE", "BODY", "HEAD",  "RHAND", "LHAND", "RFOOT", "LFOOT",     "RFOOT_TIP", "LFOOT_TIP",
    "BODY", "HEAD", "RHAND", "LHAND", "RFOOT", "LFOOT", "RFOOT_TIP", "LFOOT_TIP",
};

// Must run on a relocated record, since text() takes the stored value as an address. Offsets are
// byte positions in the file's record, not in the struct, so reordering struct members is harmless
// but changing an offset is not.
PlayerAttackHitData decode(const AttackRecordFile::Reader& in, uint32_t index) {
    PlayerAttackHitData r;
    r.index = index;
    r.name = in.text(Handle::kNameField);
    r.extraName = in.text(Handle::kExtraNameField);
    r.part = in.value<uint32_t>(16);
    r.size0 = in.value<float>(20);
    r.size1 = in.value<float>(24);
    r.size2 = in.value<float>(28);
    r.offset = in.values<float, 3>(32);
    r.rotation = in.values<float, 3>(44);
    r.startFrame = in.value<float>(56);
    r.activeFrames = in.value<float>(60);
    r.maxDistance = in.value<float>(64);
    r.followHitName = in.text(Handle::kFollowHitNameField);
    r.followAttackName = in.text(Handle::kFollowAttackNameField);
    r.endFlags = in.value<uint8_t>(88);
    r.follow2HitName = in.text(Handle::kFollow2HitNameField);
    r.follow2AttackName = in.text(Handle::kFollow2AttackNameField);
    r.endFlags2 = in.value<uint8_t>(112);
    r.shape = in.value<uint32_t>(116);
    r.spawnPart = in.value<uint32_t>(120);
    r.aimMode = in.value<uint8_t>(124);
    r.scatter = in.value<uint8_t>(125);
    r.yawBias = in.value<int16_t>(126);
    r.pitchBias = in.value<int16_t>(128);
    r.followYaw = in.value<uint8_t>(130);
    r.groundStop = in.value<uint8_t>(131);
    r.shotCount = in.value<int32_t>(132);
    r.shotInterval = in.value<float>(136);
    r.speed = in.value<float>(140);
    r.acceleration = in.value<float>(144);
    r.accelStartFrame = in.value<float>(148);
    r.speedLimit = in.value<float>(152);
    r.gravity = in.value<float>(156);
    r.maxFallSpeed = in.value<float>(160);
    r.fallAccel = in.value<float>(164);
    r.homingYawGain = in.value<float>(168);
    r.homingYawMin = in.value<float>(172);
    r.homingYawMax = in.value<float>(176);
    r.homingPitchGain = in.value<float>(180);
    r.homingPitchMin = in.value<float>(184);
    r.homingPitchMax = in.value<float>(188);
    r.homingDelay = in.value<float>(192);
    r.homingMaxTime = in.value<float>(196);
    r.homingRange = in.value<float>(200);
    r.homingEndRange = in.value<float>(204);
    r.homingRangeRef = in.value<uint32_t>(208);
    r.homingEndRef = in.value<uint32_t>(212);
    r.timeBase = in.value<uint32_t>(216);
    r.followTag = in.value<int16_t>(220);
    r.follow2Tag = in.value<int16_t>(222);
    r.spreadYaw = in.value<float>(224);
    r.spreadPitch = in.value<float>(228);
    // Bytes 232 to 235 are not read, so this starts at 236 and not right after spreadPitch.
    r.aimOffset = in.values<float, 3>(236);
    r.driftSide = in.value<float>(248);
    r.driftUp = in.value<float>(252);
    r.followPart = in.value<uint8_t>(257);
    r.stopResistant = in.value<uint8_t>(258);
    r.homingAxes = in.value<uint8_t>(259);
    r.homingStartAge = in.value<float>(260);
    r.stopOnOwnerHit = in.value<uint8_t>(264);
    r.spawnEventName = in.text(Handle::kSpawnEventNameField);
    return r;
}

}  // namespace

// Old records are dropped before the new bytes are checked, so pointers from findHit or record end
// here even when the result is false.
bool PlayerAttackHitDataFileHandle::attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) {
    return table_.attach(std::move(bytes), size, kLayout, decode);
}

void PlayerAttackHitDataFileHandle::release() { table_.release(); }

const PlayerAttackHitData* PlayerAttackHitDataFileHandle::findHit(const char* name, uint32_t* index) const {
    return table_.find(name, index);
}

const PlayerAttackHitData* PlayerAttackHitDataFileHandle::record(uint32_t index) const { return table_.record(index); }

// Its index is 0 like that of a file's first record, so index alone cannot tell the two apart.
const PlayerAttackHitData& PlayerAttackHitDataFileHandle::dummyHit() {
    static const PlayerAttackHitData dummy{};
    return dummy;
}

const char* PlayerAttackHitDataFileHandle::getPartName(uint32_t code) {
    return code < kPartCount ? kPartNames[code] : nullptr;
}
