/*
 * Declares an abstract class that holds no state and, apart from its destructor, consists of pure
 * virtual methods. A concrete player has to define all of them before it can be created. Several
 * results are untyped pointers, so caller and implementation must agree on the record behind each
 * one.
 */
#pragma once
// The host's read-mostly window on one player: bones, hit points, gauges, hand, buffs, status.
#include <cstdint>

namespace BattleCore {

// The order of the virtual methods is part of the binary interface: after inserting or moving one,
// implementation and callers have to be rebuilt together.
class PlayerInterface {
public:
    // Virtual so that deleting an implementation through this base runs its own destructor.
    virtual ~PlayerInterface() = default;
    virtual const void* getModelBoneMatrices(int* count) = 0;
    virtual const void* getBoneTransforms(int* count) = 0;
    virtual int getBoneMap(int* buffer, int capacity) = 0;
    virtual const char* getBoneName(int index) = 0;
    // x, y, z of the fighter; false while there is none.
    virtual bool getPosition(float* xyz) = 0;
    virtual float getHp() = 0;
    virtual float getMaxHp() = 0;
    virtual int getRecordType() = 0;
    virtual const void* getSkillInfo(int slot) = 0;
    virtual int getSkillCount() = 0;
    virtual void setCpuControl(int on) = 0;
    virtual void changeCpuAi(int managementGroup, int actionSet) = 0;
    virtual int getCpuActionId() = 0;
    virtual int getCpuCommandId() = 0;
    virtual int getCpuConditionId() = 0;
    virtual int isCpuBusy() = 0;
    virtual int getSkillCategory(int slot) = 0;
    virtual bool isModelVisible() = 0;
    virtual int getSurgeGauge() = 0;
    virtual int getSurgeGaugeMax() = 0;
    virtual int getOpponentComboCount() = 0;
    virtual int getOpponentComboHits() = 0;
    virtual int getOpponentSkillHits() = 0;
    virtual int getCharacterId() = 0;
    virtual int getTeamValue() = 0;
    virtual const void* getSkillList(int* count) = 0;
    virtual const int* getIntList(int* count) = 0;
    virtual bool isSurgeBlowReady() = 0;
    virtual float getMotionValue() = 0;
    virtual float getWallDistance() = 0;
    virtual const uint8_t* getStatusFlags(int* count) = 0;
    virtual int getRecoveryFrames() = 0;
    virtual int getFrameAdvantage() = 0;
    virtual void getModelBounds(void* record16) = 0;
    virtual bool isModelFlag2() = 0;
    virtual int getRoundsWon() = 0;
    virtual int getRoundsToWin() = 0;
    virtual const void* getBuffInfo(int slot) = 0;
};

}  // namespace BattleCore
