#pragma once
// The fighter behind a running attack, as the attacks, the shots and the attack manager see it: its
// place and facing, its opponent, its pose and its generator. The fighter implements it; attacks
// hold it without owning it.
#include <cstdint>

#include "base/math_types.h"
#include "presentation/anim/anim_math.h"

class PlayerAttackObjectManager;
class RandomGenerator;

class AttackOwner {
public:
    // The player index as set up (0 or 1 in a battle).
    virtual int32_t getAttackOwnerIndex() const = 0;
    // The other fighter; null when there is none.
    virtual AttackOwner* getAttackOpponent() const = 0;
    // Pitch, yaw and roll in turns.
    virtual BattleCore::Vector getAttackOwnerRotation() const = 0;
    // The feet's place on the floor, and the place the fighter reports (its body).
    virtual BattleCore::Vector getAttackOwnerBasePosition() const = 0;
    virtual BattleCore::Vector getAttackOwnerPosition() const = 0;
    virtual uint8_t getAttackOwnerAttribute() const = 0;
    // How far the fighter turns to look at its opponent, in radians about the vertical.
    virtual float getLookYaw() const = 0;
    // True while a hit reaction plays.
    virtual bool isTakingDamage() const = 0;
    // The generator shots draw their scatter from.
    virtual RandomGenerator& getAttackRandom() = 0;
    // The world matrix of the joint of the named part; the body's placement when the skeleton has
    // no such joint (or none at all).
    virtual kvAnimation::vgMatrix44 getPartMatrix(const char* partName) const = 0;
    // After the manager rebuilt its attacks from a snapshot: every reference this fighter keeps to
    // one of the manager's attacks moves to the rebuilt attack of the same id, or is dropped.
    virtual void repointAttacks(const PlayerAttackObjectManager& manager) = 0;

protected:
    AttackOwner() = default;
    AttackOwner(const AttackOwner&) = default;
    AttackOwner& operator=(const AttackOwner&) = default;
    ~AttackOwner() = default;
};
