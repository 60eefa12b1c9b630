#pragma once
// The host's window on one player: the record it belongs to, and the player's fighter, held weakly
// since the round flow creates and destroys it. Queries that need the fighter answer a default while
// there is none. Returned pointers point into buffers of this object and stay valid until the same
// query runs again or the record or fighter goes away.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "fighter/player_interface.h"

class CharaModelController;
class CharacterResourceSet;
class PlayerBattleInfo;
class PlayerCharacter;
struct SkillInfo;

class PlayerInterfaceImpl final : public BattleCore::PlayerInterface {
public:
    // A hand slot as the card display reads it.
    struct SkillRecord {
        int32_t id = 0;
        int32_t points = 0;  // gathered, capped at the cost
        int32_t cost = 0;
        int32_t category = 0;
        int32_t combinationHint = 0;  // -1: none
        int32_t hostByteB = 0;
        int32_t remainingSpecialTime = 0;
    };
    static_assert(sizeof(SkillRecord) == 28);

    // A bone matrix taken apart: position, unit rotation quaternion (x, y, z, w), scale.
    struct BoneTransform {
        std::array<float, 4> position{};
        std::array<float, 4> rotation{};
        std::array<float, 4> scale{};
    };
    static_assert(sizeof(BoneTransform) == 48);

    struct BuffRecord {
        int32_t type = 0;
        int32_t icon = 0;
        int32_t elapsedFrames = 0;
        int32_t effectFrames = 0;
    };
    static_assert(sizeof(BuffRecord) == 16);

    static constexpr int kBuffSlots = 4;
    // The stage half-length the wall distance query measures against.
    static constexpr float kWallDistance = 17.0f;

    // The record owns the interface and outlives it; resources is the record's character set.
    PlayerInterfaceImpl(const PlayerBattleInfo* owner, const CharacterResourceSet* resources);
    ~PlayerInterfaceImpl() override;
    PlayerInterfaceImpl(const PlayerInterfaceImpl&) = delete;
    PlayerInterfaceImpl& operator=(const PlayerInterfaceImpl&) = delete;

    // Set when the record creates the fighter.
    void setFighter(const std::shared_ptr<PlayerCharacter>& fighter) { fighter_ = fighter; }
    // One list record (id and cost) per skill; empty for no skills.
    void rebuildSkillList(const SkillInfo* skills, int count);

    const void* getModelBoneMatrices(int* count) override;
    const void* getBoneTransforms(int* count) override;
    int getBoneMap(int* buffer, int capacity) override;
    const char* getBoneName(int index) override;
    bool getPosition(float* xyz) override;
    float getHp() override;
    float getMaxHp() override;
    int getRecordType() override;
    const void* getSkillInfo(int slot) override;
    int getSkillCount() override;
    void setCpuControl(int on) override;
    void changeCpuAi(int managementGroup, int actionSet) override;
    int getCpuActionId() override;
    int getCpuCommandId() override;
    int getCpuConditionId() override;
    int isCpuBusy() override;
    int getSkillCategory(int slot) override;
    bool isModelVisible() override;
    int getSurgeGauge() override;
    int getSurgeGaugeMax() override;
    int getOpponentComboCount() override;
    int getOpponentComboHits() override;
    int getOpponentSkillHits() override;
    int getCharacterId() override;
    int getTeamValue() override;
    const void* getSkillList(int* count) override;
    const int* getIntList(int* count) override;
    bool isSurgeBlowReady() override;
    float getMotionValue() override;
    float getWallDistance() override;
    const uint8_t* getStatusFlags(int* count) override;
    int getRecoveryFrames() override;
    int getFrameAdvantage() override;
    void getModelBounds(void* record16) override;
    bool isModelFlag2() override;
    int getRoundsWon() override;
    int getRoundsToWin() override;
    const void* getBuffInfo(int slot) override;

    // A bone matrix as a transform record; a matrix without scale has no rotation.
    static BoneTransform toTransform(const float (&matrix)[4][4]);

private:
    // The fighter while it exists. Some queries also forget an expired one.
    std::shared_ptr<PlayerCharacter> fighter() const { return fighter_.lock(); }
    std::shared_ptr<PlayerCharacter> fighterOrForget();
    // The model of the record's character; null while the record names none.
    CharaModelController* model() const;
    void fillSkillRecord(const PlayerCharacter& fighter, int slot, SkillRecord& record) const;

    const PlayerBattleInfo* owner_;
    const CharacterResourceSet* resources_;
    std::vector<BoneTransform> transforms_;
    std::weak_ptr<PlayerCharacter> fighter_;
    std::vector<SkillRecord> skills_;
    std::vector<SkillRecord> skillList_;
    std::vector<uint8_t> statusBytes_;
};
