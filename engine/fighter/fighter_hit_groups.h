#pragma once
// What a fighter keeps of its place in the hit checks: the body-part records of its body groups, the
// registered ids of its push and floor-sensor groups, its three hit callbacks, and the attacks that
// reached it during the step. The fighter's registration fills it from its body hit data; the
// callbacks write to it during the passes.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CHitCallBackBase;
class PlayerAttackObject;
class PlayerCharacter;

// An attack that touched the fighter in the current step.
struct ReceivedHit {
    // Situation of an entry no classification has looked at.
    static constexpr int32_t kNoSituation = 16;

    uint32_t key = 0;
    std::shared_ptr<PlayerAttackObject> attack;
    int32_t situation = kNoSituation;
    uint8_t armorNoFlinch = 0;
    uint8_t armorRate = 0;
};

// One body group of the fighter that attacks strike; the group's owner data points here.
struct BodyPartRecord {
    PlayerCharacter* fighter = nullptr;
    // The attacks that struck the part during the step.
    std::vector<std::shared_ptr<PlayerAttackObject>> attacks;
    int32_t registeredId = -1;
};

class FighterHitGroups {
public:
    // Room for the hits of a busy step; more simply grow the list.
    static constexpr size_t kReservedHits = 8;
    // Side masks of the body and push groups of player 0 and 1.
    static constexpr uint32_t kSideMaskFirst = 4;
    static constexpr uint32_t kSideMaskSecond = 8;

    // Ordered by the attack's place in its owner's active list, then by its id.
    static uint32_t receivedHitKey(const PlayerAttackObject& attack);

    FighterHitGroups();
    // Takes every group out of the hit-check manager: the callbacks die with the fighter, while the
    // groups live on in the body hit data, which the opponent's copy of the resources still shares.
    ~FighterHitGroups();
    FighterHitGroups(const FighterHitGroups&) = delete;
    FighterHitGroups& operator=(const FighterHitGroups&) = delete;

    // Removes every registered id from the hit-check manager (when there is one) and forgets them.
    void unregisterAll();
    // Enables or disables each body group still registered.
    void setBodyGroupsEnabled(bool on) const;
    // Writes a rotation about y by the yaw (turns) as the matrix of every body and push group.
    void orientGroups(float yawTurns) const;
    // Empties the attack list of every body part, then the received hits.
    void clearReceivedHits();

    // The entry of the attack, created (no situation, no armor marks) when absent. The reference holds
    // until the following addition.
    ReceivedHit& addReceivedHit(const std::shared_ptr<PlayerAttackObject>& attack);
    // In ascending key order.
    const std::vector<ReceivedHit>& getReceivedHits() const { return receivedHits_; }
    std::vector<ReceivedHit>& receivedHits() { return receivedHits_; }

    const std::map<int32_t, BodyPartRecord>& getBodyParts() const { return bodyParts_; }
    const std::vector<int32_t>& getBodyGroupIds() const { return bodyGroupIds_; }
    const std::vector<int32_t>& getPushGroupIds() const { return pushGroupIds_; }
    const std::vector<int32_t>& getFloorGroupIds() const { return floorGroupIds_; }
    bool isOwnPushGroup(int32_t registeredId) const;

    CHitCallBackBase* getYarareCallback() const { return yarare_.get(); }
    CHitCallBackBase* getBodyCallback() const { return body_.get(); }
    CHitCallBackBase* getShowcaseCallback() const { return showcase_.get(); }

private:
    friend class PlayerCharacter;

    std::map<int32_t, BodyPartRecord> bodyParts_;
    // Every registered body group: data may give two body groups one id, and both share its record.
    std::vector<int32_t> bodyGroupIds_;
    std::vector<int32_t> pushGroupIds_;
    std::vector<int32_t> floorGroupIds_;
    // Sorted by key; a vector whose room stays from step to step, so that a running round allocates
    // nothing for its hits.
    std::vector<ReceivedHit> receivedHits_;
    // In the fighter's order: made at the first registration, replaced at each, made at construction.
    std::unique_ptr<CHitCallBackBase> body_;
    std::unique_ptr<CHitCallBackBase> showcase_;
    std::unique_ptr<CHitCallBackBase> yarare_;
};
