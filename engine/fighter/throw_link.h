#pragma once
// The motion link of a throw. The extension functions fill it during the holder's update; the
// two-fighter step hands it over (the holder and its opponent start their throw motions) and clears
// it. The same record of the thrown fighter carries the throw's damage shares and the attack that
// holds it.
#include <cstdint>
#include <memory>
#include <string>

#include "fighter/motion/character_mot_head.h"
#include "presentation/anim/anim_math.h"

class PlayerAttackObject;
class PlayerStatus;

class ThrowLink {
public:
    using State = CharacterMotHead::State;
    using Matrix = kvAnimation::vgMatrix44;

    // The state key of a state with id -1: nothing handed over yet.
    static constexpr int64_t kNoAppliedKey = 0x00000000FFFFFFFF;
    static constexpr float kNoPendingFrame = -1.0f;
    static constexpr float kFullShare = 100.0f;

    // What one throw hand-out gives: whole points, and whether they may empty the hit points.
    struct DamageShare {
        float points = 0.0f;
        bool mayKnockOut = false;
    };

    ThrowLink();
    ThrowLink(const ThrowLink&) = delete;
    ThrowLink& operator=(const ThrowLink&) = delete;

    // clear, then the hand-over and damage members back to their start values.
    void reset();
    // The link for the coming step: names, attack, source, placement and delays.
    void clear();

    void setWithAttack(const std::shared_ptr<PlayerAttackObject>& attack, const std::string& holder,
                       const std::string& victim, float startFrame, float delay);
    void setWithSource(const std::shared_ptr<State>& source, const std::string& holder,
                       const std::string& victim, float startFrame, float delay);
    const Matrix& getPlacement() const { return *linkPlacement; }

    // Requests a further share (0 to 100) of the throw damage for the next hand-out.
    void addDamagePercent(bool knockOut, float percent);
    // The points of the requested share, limited by what is left of the throw damage; without the
    // right to knock out it leaves at least one of the remaining hit points.
    DamageShare takeDamage(float remainingHp);

    std::string holderMotion;
    std::string victimMotion;
    std::shared_ptr<PlayerAttackObject> linkAttack;
    std::string thirdName;
    std::weak_ptr<State> linkSource;
    float holderStartFrame = 0.0f;
    float victimDelay = 0.0f;
    std::unique_ptr<Matrix> linkPlacement;
    uint8_t markVictim = 0;
    uint8_t attackFlag = 0;
    float pendingVictimFrame = kNoPendingFrame;
    int64_t appliedKey = kNoAppliedKey;
    std::weak_ptr<PlayerAttackObject> holdingAttack;
    float damagePercent = 0.0f;
    float pendingPercent = 0.0f;
    float throwDamage = 0.0f;
    float damageDealt = 0.0f;
    uint8_t mayKnockOut = 0;
    uint8_t percentPending = 0;
    uint8_t held = 0;
};

// One side of a hand-over: what it reads and writes of a fighter. Null members count as absent.
struct ThrowLinkParty {
    ThrowLink* link = nullptr;
    CharacterMotHead* motion = nullptr;
    const PlayerStatus* status = nullptr;
    kvAnimation::vgMatrix44* linkMatrix = nullptr;
    // The attack that hit the fighter in this step.
    const PlayerAttackObject* hitBy = nullptr;
    // The attack the fighter's current hit reaction answers.
    const PlayerAttackObject* reactionAttack = nullptr;
};

// Starts the holder's throw motion and its opponent's; true when the holder's motion was requested.
// A failed hand-over changes neither motion.
bool handOverThrowLink(const ThrowLinkParty& holder, const ThrowLinkParty& victim);
