#pragma once
// The scripts' view of one fighter in the running engine. Numbers and flags pass straight through;
// records, arrays and texts are copied into objects of the proxy. The skill, buff, status and
// single-int results are cached and reused, so that the per-frame queries allocate nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle_core_messages.h"

struct BattleModelBounds {
    std::array<float, 4> Values{};
};

class BattlePlayerProxy {
public:
    explicit BattlePlayerProxy(int32_t playerIndex);

    int32_t PlayerIndex() const { return playerIndex_; }

    float GetHp() const;
    float GetMaxHp() const;
    int32_t GetCostumeId() const;
    int32_t GetSkillCount() const;
    void SetCpuControl(int32_t on) const;
    void ChangeCpuAi(int32_t managementGroup, int32_t actionSet) const;
    bool IsModelVisible() const;
    bool IsModelFlag2() const;
    bool IsGaugeSkillReady() const;
    int32_t GetGauge() const;
    int32_t GetGaugeMax() const;
    int32_t GetComboDamage() const;
    int32_t GetComboHits() const;
    int32_t GetCharacterId() const;
    float GetMotionValue() const;
    int32_t GetRoundsWon() const;
    int32_t GetBoneMap(std::span<int32_t> buffer, int32_t capacity) const;
    void GetModelBounds(BattleModelBounds& bounds) const;

    // The bone count; the array is replaced by one of exactly that many elements only when it is
    // shorter. Nothing changes (and 0 is returned) when the engine has no bones.
    int32_t GetBoneTransforms(std::vector<BattleBoneTransform>& transforms) const;
    // Empty when the engine has no name.
    std::string GetBoneName(int32_t index) const;
    // The same object for the same index on every call, overwritten by each; null when the engine
    // has no record. The cache grows with the skill count and keeps its records.
    const BattleSkillInfo* GetSkillInfo(int32_t index);
    // A new array on every call; empty when the engine has none.
    std::vector<BattleSkillInfo> GetEffectRecords() const;
    // Valid until the next call.
    std::span<const int32_t> GetIntList();
    const std::vector<bool>& GetStatusFlags();
    // Slots 0..3; null for an empty slot, and for any other index without asking the engine.
    const BattleBuffInfo* GetBuffInfo(int32_t index);

private:
    int32_t playerIndex_ = -1;
    std::vector<std::unique_ptr<BattleSkillInfo>> skills_;
    std::unique_ptr<std::array<BattleBuffInfo, BATTLE_BUFF_SLOT_COUNT>> buffs_;
    std::vector<bool> statusFlags_;
    const std::vector<bool> noFlags_;
    std::array<int32_t, 1> singleInt_{};
    std::vector<int32_t> intList_;
};
