/*
 * Forwards queries and commands to the engine through BattleCoreNative, with the stored player
 * index as the first argument. Plain numbers are fetched anew at every call and not kept. The
 * methods that return a pointer, span or reference copy the engine's data into members first, so
 * what they hand out lives no longer than the proxy and may be rewritten by a later call. Cached
 * skills and buffs are still refreshed from the engine on each successful request: the cache saves
 * the allocation, not the engine call.
 */
#include "game/battle/bridge/battle_player_proxy.h"

#include <cstring>

#include "game/battle/bridge/battle_core_native.h"

// The index is stored as given, without a range check, and no method changes it afterwards.
BattlePlayerProxy::BattlePlayerProxy(int32_t playerIndex) : playerIndex_(playerIndex) {}

float BattlePlayerProxy::GetHp() const {
    return BattleCoreNative::PlayerGetHp(playerIndex_);
}
float BattlePlayerProxy::GetMaxHp() const {
    return BattleCoreNative::PlayerGetMaxHp(playerIndex_);
}
int32_t BattlePlayerProxy::GetCostumeId() const {
    return BattleCoreNative::PlayerGetCostumeId(playerIndex_);
}
int32_t BattlePlayerProxy::GetSkillCount() const {
    return BattleCoreNative::PlayerGetSkillCount(playerIndex_);
}
void BattlePlayerProxy::SetCpuControl(int32_t on) const {
    BattleCoreNative::PlayerSetCpuControl(playerIndex_, on);
}
void BattlePlayerProxy::ChangeCpuAi(int32_t managementGroup, int32_t actionSet) const {
    BattleCoreNative::PlayerChangeCpuAi(playerIndex_, managementGroup, actionSet);
}
bool BattlePlayerProxy::IsModelVisible() const {
    // The engine answers with a number, and every non-zero value counts as true.
    return BattleCoreNative::PlayerIsModelVisible(playerIndex_) != 0;
}
bool BattlePlayerProxy::IsModelFlag2() const {
    return BattleCoreNative::PlayerIsModelFlag2(playerIndex_) != 0;
}
bool BattlePlayerProxy::IsGaugeSkillReady() const {
    return BattleCoreNative::PlayerIsGaugeSkillReady(playerIndex_) != 0;
}
int32_t BattlePlayerProxy::GetGauge() const {
    return BattleCoreNative::PlayerGetGauge(playerIndex_);
}
int32_t BattlePlayerProxy::GetGaugeMax() const {
    return BattleCoreNative::PlayerGetGaugeMax(playerIndex_);
}
int32_t BattlePlayerProxy::GetComboDamage() const {
    return BattleCoreNative::PlayerGetComboDamage(playerIndex_);
}
int32_t BattlePlayerProxy::GetComboHits() const {
    return BattleCoreNative::PlayerGetComboHits(playerIndex_);
}
int32_t BattlePlayerProxy::GetCharacterId() const {
    return BattleCoreNative::PlayerGetCharacterId(playerIndex_);
}
float BattlePlayerProxy::GetMotionValue() const {
    return BattleCoreNative::PlayerGetMotionValue(playerIndex_);
}
int32_t BattlePlayerProxy::GetRoundsWon() const {
    return BattleCoreNative::PlayerGetRoundsWon(playerIndex_);
}

int32_t BattlePlayerProxy::GetBoneMap(std::span<int32_t> buffer, int32_t capacity) const {
    return BattleCoreNative::PlayerGetBoneMap(playerIndex_, buffer, capacity);
}

void BattlePlayerProxy::GetModelBounds(BattleModelBounds& bounds) const {
    // Starts as zeros, and the whole block is copied out below, so it must not be larger than the
    // four floats in Values.
    BattleCoreNative::Block16 bytes{};
    BattleCoreNative::PlayerGetModelBounds(playerIndex_, bytes);
    std::memcpy(bounds.Values.data(), bytes.data(), bytes.size());
}

int32_t BattlePlayerProxy::GetBoneTransforms(std::vector<BattleBoneTransform>& transforms) const {
    int32_t count = 0;
    const void* records = BattleCoreNative::PlayerGetBoneTransforms(playerIndex_, count);
    if (count <= 0 || !records) return 0;
    // A longer array is kept, and its tail keeps old data: with 60 elements and a count of 52,
    // elements 52 to 59 are left from before. Callers must loop to the returned count, not to
    // size().
    if (transforms.size() < static_cast<size_t>(count)) transforms = std::vector<BattleBoneTransform>(count);
    std::memcpy(transforms.data(), records, sizeof(BattleBoneTransform) * static_cast<size_t>(count));
    return count;
}

std::string BattlePlayerProxy::GetBoneName(int32_t index) const {
    const char* name = BattleCoreNative::PlayerGetBoneName(playerIndex_, index);
    // A std::string must not be built from a null pointer, hence the test.
    return name ? std::string(name) : std::string();
}

const BattleSkillInfo* BattlePlayerProxy::GetSkillInfo(int32_t index) {
    if (index < 0) return nullptr;
    // A negative count is treated as 0 below; cast straight to size_t, -1 would become a huge
    // target size for the loop.
    const int32_t count = BattleCoreNative::PlayerGetSkillCount(playerIndex_);
    // A grown count grows the cache; the records made so far stay, so an index keeps its object.
    while (skills_.size() < static_cast<size_t>(count > 0 ? count : 0))
        skills_.push_back(std::make_unique<BattleSkillInfo>());
    if (skills_.empty()) return nullptr;
    const void* record = BattleCoreNative::PlayerGetSkillInfo(playerIndex_, index);
    // The bound is the cache size, not the current count. After counts of 5 and then 3 the cache
    // still has 5 objects, so for index 4 the engine's record decides.
    if (!record || static_cast<size_t>(index) >= skills_.size()) return nullptr;
    BattleSkillInfo& cached = *skills_[static_cast<size_t>(index)];
    std::memcpy(&cached, record, sizeof cached);
    return &cached;
}

// Unlike the result of GetSkillInfo, these copies belong to the caller and do not change with
// later calls.
std::vector<BattleSkillInfo> BattlePlayerProxy::GetEffectRecords() const {
    int32_t count = 0;
    const void* records = BattleCoreNative::PlayerGetEffectRecords(playerIndex_, count);
    if (!records || count <= 0) return {};
    std::vector<BattleSkillInfo> copies(static_cast<size_t>(count));
    std::memcpy(copies.data(), records, sizeof(BattleSkillInfo) * copies.size());
    return copies;
}

std::span<const int32_t> BattlePlayerProxy::GetIntList() {
    int32_t count = 0;
    const int32_t* values = BattleCoreNative::PlayerGetIntList(playerIndex_, count);
    if (!values || count <= 0) return {};
    // One value goes into the fixed array, so this case never touches the heap; longer lists reuse
    // the capacity of intList_.
    if (count == 1) {
        singleInt_[0] = values[0];
        return singleInt_;
    }
    intList_.assign(values, values + count);
    return intList_;
}

const std::vector<bool>& BattlePlayerProxy::GetStatusFlags() {
    int32_t count = 0;
    const uint8_t* flags = BattleCoreNative::PlayerGetStatusFlags(playerIndex_, count);
    // The shared empty vector is returned here, and statusFlags_ keeps its last contents and size
    // for the next call.
    if (!flags || count <= 0) return noFlags_;
    if (statusFlags_.size() != static_cast<size_t>(count))
        statusFlags_.assign(static_cast<size_t>(count), false);
    // std::vector<bool> has no plain byte array to copy into, so the flags are converted one by
    // one.
    for (int32_t i = 0; i < count; ++i) statusFlags_[static_cast<size_t>(i)] = flags[i] != 0;
    return statusFlags_;
}

const BattleBuffInfo* BattlePlayerProxy::GetBuffInfo(int32_t index) {
    if (index < 0 || index >= BATTLE_BUFF_SLOT_COUNT) return nullptr;
    // All slots are allocated together at the first valid request and never replaced, so a slot's
    // address stays the same for the proxy's life.
    if (!buffs_) buffs_ = std::make_unique<std::array<BattleBuffInfo, BATTLE_BUFF_SLOT_COUNT>>();
    const void* record = BattleCoreNative::PlayerGetBuffInfo(playerIndex_, index);
    if (!record) return nullptr;
    BattleBuffInfo& cached = (*buffs_)[static_cast<size_t>(index)];
    std::memcpy(&cached, record, sizeof cached);
    return &cached;
}
