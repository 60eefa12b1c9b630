#pragma once
// An area shot: its front advances from a fixed origin and its shape stretches from the origin to
// the front (a beam, a wave, a growing wall). It runs on its own chronometer, ends when its life or
// reach is used up, and may start up to two follow-up attacks at its origin.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/attack/player_attack_object.h"

class PlayerShotArea final : public PlayerAttackObject {
public:
    class Serializer;

    // hit and attack are copied; spawn is the origin, target the point kept for the scripts;
    // matrixCount shot matrices (at least one).
    PlayerShotArea(AttackOwner* character, const std::shared_ptr<State>& owner,
                   PlayerAttackObjectManager* manager, const PlayerAttackHitData& hit,
                   const PlayerAttackData& attack, const Vector& spawn, const Vector& target,
                   int32_t matrixCount);

    // With free timing the window runs on the shot's own age and is not clipped to the motion state.
    void setup(const PlayerAttackData& attack, const PlayerAttackHitData& hit, float startOffset) override;
    bool update(HitCheckManager* hitCheck) override;
    void postUpdate(HitCheckManager* /*hitCheck*/) override {}
    void onHit() override;
    // Matrix index, or matrix 0 for an index outside the matrices.
    const Matrix* getShotMatrix(int32_t index) const override;
    bool hasLanded() const override { return spent_ != 0; }
    bool isShot() const override { return true; }
    void cancel() override { endurance_ = 0.0f; }
    void stop(bool /*immediately*/) override { stopped_ = 1; }
    bool isAlive() const override { return endurance_ > 0.0f && !stopped_; }
    Vector getPosition() const override { return front_; }
    // Moves origin and front together: the area's length starts from 0 again.
    void setPosition(const Vector& position) override;
    Vector getVelocity() const override { return velocity_; }
    void setVelocity(const Vector& velocity) override { velocity_ = velocity; }
    Vector getTargetPoint() const override { return targetPoint_; }
    void setTargetPoint(const Vector& point) override { targetPoint_ = point; }
    std::unique_ptr<PlayerAttackObjectSerializer> createSerializer() const override;
    bool isActiveNow(bool /*flag*/) const override { return isActive(); }
    bool isActive() const override;

    const Vector& getOrigin() const { return origin_; }
    const Vector& getFront() const { return front_; }
    const Vector& getOffset() const { return offset_; }
    const Vector& getAcceleration() const { return acceleration_; }
    float getGravity() const { return gravity_; }
    float getLifeLeft() const { return lifeLeft_; }
    float getAge() const { return age_; }
    float getPreviousAge() const { return previousAge_; }
    float getEndurance() const { return endurance_; }
    int32_t getShotHitsLeft() const { return shotHitsLeft_; }
    int32_t getMatrixCount() const { return static_cast<int32_t>(matrices_.size()); }
    bool isStopped() const { return stopped_ != 0; }
    const std::array<int32_t, 2>& getFollowUpIds() const { return followUpIds_; }

private:
    // The empty object of a snapshot restore.
    PlayerShotArea() = default;

    bool followUpStarted() const;
    bool anyFollowUpExists() const;
    // Starts both follow-ups when the ending's bit is set in either end-flag byte; whether one
    // started.
    bool endWith(HitCheckManager* hitCheck, uint8_t reason);
    bool startFollowUps();
    void accelerate(float dt);
    void rebuildMatrix();
    bool lifeOrReachOver() const;

    Vector targetPoint_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector origin_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector front_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector velocity_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector acceleration_{0.0f, 0.0f, 0.0f, 1.0f};
    float gravity_ = 0.0f;
    Vector offset_{0.0f, 0.0f, 0.0f, 1.0f};
    float lifeLeft_ = 0.0f;
    float age_ = 0.0f;
    float previousAge_ = 0.0f;
    float endurance_ = 0.0f;
    int32_t shotHitsLeft_ = 0;
    ShotMatrices matrices_;
    uint8_t spent_ = 0;
    uint8_t stopped_ = 0;
    std::array<int32_t, 2> followUpIds_{-1, -1};
};

class PlayerShotArea::Serializer : public PlayerAttackObjectSerializer {
public:
    explicit Serializer(const PlayerShotArea& shot);
    std::shared_ptr<PlayerAttackObject> create() const override;

private:
    Vector targetPoint_, origin_, front_, velocity_, acceleration_;
    float gravity_;
    Vector offset_;
    float lifeLeft_, age_, previousAge_, endurance_;
    int32_t shotHitsLeft_;
    ShotMatrices matrices_;
    uint8_t spent_, stopped_;
    std::array<int32_t, 2> followUpIds_;
};
