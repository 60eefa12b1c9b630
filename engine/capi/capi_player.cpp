// C entry points: queries and controls of one player (0 or 1).
#include <cstring>

#include "battle/engine.h"
#include "battle_core.h"
#include "fighter/player_interface.h"

namespace {

// Reads and controls one player through the engine's PlayerInterface. player() gives null when
// there is no engine or the engine has no interface for the index, and each entry then answers its
// own default or does nothing. The array entries go through arrayQuery, which keeps a null result
// and a count of 0 together. Arrays and records are handed out by pointer, without a copy being
// made here.
BattleCore::PlayerInterface* player(int index) {
    BattleCore::Engine* engine = BattleCore::Engine::getInstance();
    return engine ? engine->getPlayerInterface(index) : nullptr;
}

void zeroCount(int* count) {
    if (count) *count = 0;
}

// An array query: null and count 0 without the player.
template <class T, class Query>
T* arrayQuery(int index, int* count, Query query) {
    // Stands in for the count when the caller passes null, so the query always has a place to
    // write.
    int local = 0;
    BattleCore::PlayerInterface* p = player(index);
    if (!p) {
        zeroCount(count);
        return nullptr;
    }
    T* result = query(p, count ? count : &local);
    // A query may have written a count before it returned null; resetting it stops the host from
    // walking a missing array.
    if (!result) zeroCount(count);
    return result;
}

}  // namespace

extern "C" {

// The host reads the result as BattleBoneTransform records of 48 bytes, so bone 2 starts at byte
// 96.
const void* BattleCorePlayerGetBoneTransforms(int index, int* count_out) {
    return arrayQuery<const void>(index, count_out, [](auto* p, int* c) { return p->getBoneTransforms(c); });
}

int BattleCorePlayerGetBoneMap(int index, int* buffer, int capacity) {
    auto* p = player(index);
    return p ? p->getBoneMap(buffer, capacity) : 0;
}

const char* BattleCorePlayerGetBoneName(int index, int bone_index) {
    auto* p = player(index);
    return p ? p->getBoneName(bone_index) : nullptr;
}

// A null xyz_out answers 0 before the position is asked for. The host should use the coordinates
// only when the answer is 1.
int BattleCorePlayerGetPosition(int index, float* xyz_out) {
    auto* p = player(index);
    return p && xyz_out && p->getPosition(xyz_out) ? 1 : 0;
}

float BattleCorePlayerGetHp(int index) {
    auto* p = player(index);
    return p ? p->getHp() : 0.0f;
}

float BattleCorePlayerGetMaxHp(int index) {
    auto* p = player(index);
    return p ? p->getMaxHp() : 0.0f;
}

// Answers the record type, which is the Grade field of the set-up record; the costume number of
// the model is FighterParam.
int BattleCorePlayerGetCostumeId(int index) {
    auto* p = player(index);
    return p ? p->getRecordType() : 0;
}

const void* BattleCorePlayerGetSkillInfo(int index, int slot_index) {
    auto* p = player(index);
    return p ? p->getSkillInfo(slot_index) : nullptr;
}

int BattleCorePlayerGetSkillCount(int index) {
    auto* p = player(index);
    return p ? p->getSkillCount() : 0;
}

void BattleCorePlayerSetCpuControl(int index, int on) {
    if (auto* p = player(index)) p->setCpuControl(on);
}

void BattleCorePlayerChangeCpuAi(int index, int management_group, int action_set) {
    if (auto* p = player(index)) p->changeCpuAi(management_group, action_set);
}

int BattleCorePlayerIsModelVisible(int index) {
    auto* p = player(index);
    return p && p->isModelVisible() ? 1 : 0;
}

int BattleCorePlayerGetSurgeGauge(int index) {
    auto* p = player(index);
    return p ? p->getSurgeGauge() : 0;
}

// Without the player this is -1 while the gauge is 0, so a host that divides one by the other gets
// 0 and not a division by zero.
int BattleCorePlayerGetSurgeGaugeMax(int index) {
    auto* p = player(index);
    return p ? p->getSurgeGaugeMax() : -1;
}

// The number comes from the opponent's combo hits, not from a damage sum.
int BattleCorePlayerGetComboDamage(int index) {
    auto* p = player(index);
    return p ? p->getOpponentComboHits() : 0;
}

// Likewise a hit number, taken from the opponent's skill hits.
int BattleCorePlayerGetComboValue(int index) {
    auto* p = player(index);
    return p ? p->getOpponentSkillHits() : 0;
}

int BattleCorePlayerGetCharacterId(int index) {
    auto* p = player(index);
    return p ? p->getCharacterId() : -1;
}

// Uses the same 28-byte BattleSkillInfo record as the single-slot query, so slot 3 starts at byte
// 84 of the array.
const void* BattleCorePlayerGetRecordList(int index, int* count_out) {
    return arrayQuery<const void>(index, count_out, [](auto* p, int* c) { return p->getSkillList(c); });
}

const int* BattleCorePlayerGetIntList(int index, int* count_out) {
    return arrayQuery<const int>(index, count_out, [](auto* p, int* c) { return p->getIntList(c); });
}

int BattleCorePlayerIsSurgeBlowReady(int index) {
    auto* p = player(index);
    return p && p->isSurgeBlowReady() ? 1 : 0;
}

float BattleCorePlayerGetMotionValue(int index) {
    auto* p = player(index);
    return p ? p->getMotionValue() : 0.0f;
}

const unsigned char* BattleCorePlayerGetStatusFlags(int index, int* count_out) {
    return arrayQuery<const unsigned char>(index, count_out,
                                           [](auto* p, int* c) { return p->getStatusFlags(c); });
}

// Has no result to signal failure: without the player the record stays as the caller left it, so
// the caller should fill it beforehand.
void BattleCorePlayerGetModelBounds(int index, void* record16_out) {
    if (auto* p = player(index)) p->getModelBounds(record16_out);
}

int BattleCorePlayerIsModelFlag2(int index) {
    auto* p = player(index);
    return p && p->isModelFlag2() ? 1 : 0;
}

int BattleCorePlayerGetRoundsWon(int index) {
    auto* p = player(index);
    return p ? p->getRoundsWon() : 0;
}

// buff_slot runs from 0 to 3. Null means there is no record to read, whereas an empty slot can
// also show as a record with Id 0.
const void* BattleCorePlayerGetBuffInfo(int index, int buff_slot) {
    auto* p = player(index);
    return p ? p->getBuffInfo(buff_slot) : nullptr;
}

}  // extern "C"
