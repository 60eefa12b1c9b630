#pragma once
// A projectile aimed at creation by its hit record's aim mode, with a scatter drawn from its
// fighter's random generator. It flies on its own chronometer with acceleration, a speed limit and a
// growing fall speed, may home on the opponent within turn-rate windows, and ends on its life,
// reach, hits, endurance, the floor or the end of homing, starting up to two follow-up attacks
// placed by their own aim modes. With attack kind 3 it is a beam stretching from origin to front.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/attack/player_attack_object.h"

class PlayerShotTracking final : public PlayerAttackObject {
public:
    class Serializer;

    enum FlightState : int32_t {
        kFlying = 0,
        kEnded = 1,
        kEndedSpentOrCancelled = 2,
        kFinishing = 3,
    };
    enum HomingState : int32_t {
        kNotHoming = 0,
        kHoming = 1,
        kHomingOver = 2,
    };

    // hit and attack are copied; spawn plus the turned offset is the origin, target the aim point;
    // spread carries the generator's added yaw (y) and pitch (z) in turns; matrixCount shot
    // matrices (at least one).
    PlayerShotTracking(AttackOwner* character, const std::shared_ptr<State>& owner,
                       PlayerAttackObjectManager* manager, const PlayerAttackHitData& hit,
                       const PlayerAttackData& attack, const Vector& spawn, const Vector& target,
                       const Vector& spread, int32_t matrixCount);

    void setup(const PlayerAttackData& attack, const PlayerAttackHitData& hit, float startOffset) override;
    bool update(HitCheckManager* hitCheck) override;
    void onHit() override;
    const Matrix* getShotMatrix(int32_t index) const override;
    bool hasLanded() const override { return spent_ != 0; }
    bool isShot() const override { return true; }
    void cancel() override { cancelled_ = 1; }
    // A stop that may be resisted (true) leaves a stop-resistant shot flying.
    void stop(bool resistible) override;
    void onBarrierHit() override;
    void triggerFollowUps(int32_t tag) override;
    void reduceSteering(float amount) override;
    float getSteering() const override { return steerScale_; }
    bool isHoming() const override { return homingState_ == kHoming; }
    void setHeading(const Vector& direction) override;
    bool isAlive() const override { return endurance_ > 0.0f && !stopped_ && !cancelled_; }
    Vector getPosition() const override { return position_; }
    void setPosition(const Vector& position) override;
    Vector getVelocity() const override { return velocity_; }
    void setVelocity(const Vector& velocity) override;
    Vector getTargetPoint() const override { return targetPoint_; }
    void setTargetPoint(const Vector& point) override { targetPoint_ = point; }
    void setOrientation(const Vector& turns) override;
    std::unique_ptr<PlayerAttackObjectSerializer> createSerializer() const override;
    bool isActiveNow(bool /*flag*/) const override { return isActive(); }
    bool isActive() const override { return isActiveWith(lockOwnerState().get()); }

    const Vector& getOrigin() const { return origin_; }
    const Vector& getAcceleration() const { return acceleration_; }
    const Vector& getOrientation() const { return orientation_; }
    const Vector& getOffset() const { return offset_; }
    float getFallSpeed() const { return fallSpeed_; }
    float getLifeLeft() const { return lifeLeft_; }
    float getAge() const { return age_; }
    float getHomingTime() const { return homingTime_; }
    int32_t getHomingState() const { return homingState_; }
    int32_t getState() const { return state_; }
    float getEndurance() const { return endurance_; }
    int32_t getShotHitsLeft() const { return shotHitsLeft_; }
    int32_t getMatrixCount() const { return static_cast<int32_t>(matrices_.size()); }
    const std::array<int32_t, 2>& getFollowUpIds() const { return followUpIds_; }
    // The unit direction of flight: of the velocity, or of the orientation while it does not move.
    Vector flightDirection() const;

private:
    // isActive with the owner state already locked (null: none).
    bool isActiveWith(const State* owner) const;
    // The empty object of a snapshot restore.
    PlayerShotTracking() = default;

    bool isBeam() const;
    bool isCapsule() const;
    float capsulePitch() const;
    bool followUpStarted() const;
    bool anyFollowUpExists() const;
    Vector referencePoint(uint32_t reference, bool* found) const;
    bool homingGateOpen() const;
    bool homingEndReached() const;
    bool homingEndsNow() const;
    void endHoming(HitCheckManager* hitCheck);
    void steer(HitCheckManager* hitCheck, float dt);
    void move(float dt);
    void accelerate(float dt);
    void rebuildMatrix();
    void endChecks(HitCheckManager* hitCheck);
    // Starts the follow-ups of an ending (its end-flag bit); tag filters slots unless negative.
    bool startFollowUps(uint8_t reason, bool onFloor, int32_t tag);
    void placeFollowUp(PlayerAttackObject& followUp, bool onFloor);

    Vector targetPoint_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector origin_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector position_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector velocity_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector acceleration_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector orientation_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector offset_{0.0f, 0.0f, 0.0f, 1.0f};
    float fallSpeed_ = 0.0f;
    float lifeLeft_ = 0.0f;
    float age_ = 0.0f;
    float previousAge_ = 0.0f;
    float homingTime_ = 0.0f;
    float steerScale_ = 1.0f;
    float driftPhase_ = 0.0f;
    int32_t homingState_ = kNotHoming;
    int32_t state_ = kFlying;
    float endurance_ = 0.0f;
    int32_t shotHitsLeft_ = 0;
    ShotMatrices matrices_;
    int32_t spent_ = 0;
    int32_t cancelled_ = 0;
    int32_t stopped_ = 0;
    std::array<int32_t, 2> followUpIds_{-1, -1};
};

class PlayerShotTracking::Serializer : public PlayerAttackObjectSerializer {
public:
    explicit Serializer(const PlayerShotTracking& shot);
    std::shared_ptr<PlayerAttackObject> create() const override;

private:
    Vector targetPoint_, origin_, position_, velocity_, acceleration_, orientation_, offset_;
    float fallSpeed_, lifeLeft_, age_, previousAge_, homingTime_, steerScale_, driftPhase_;
    int32_t homingState_, state_;
    float endurance_;
    int32_t shotHitsLeft_;
    ShotMatrices matrices_;
    int32_t spent_, stopped_;
    std::array<int32_t, 2> followUpIds_;
};
