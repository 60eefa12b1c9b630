#pragma once
// The attacks that ride on the fighter's body parts: strikes, kicks and throw attempts (attack
// records of kind 0 and 1). On top of the base it remembers whether it has landed and follows its
// lead shape from step to step, so the hit reaction can place effects at the contact and move the
// target along the attack's motion.
#include <memory>

#include "combat/attack/player_attack_object.h"

class PlayerAttackObjectGrapple final : public PlayerAttackObject {
public:
    class Serializer : public PlayerAttackObjectSerializer {
    public:
        explicit Serializer(const PlayerAttackObjectGrapple& object);
        std::shared_ptr<PlayerAttackObject> create() const override;

    private:
        uint8_t landed_;
        Vector leadPoint_;
        Vector previousLeadPoint_;
    };

    PlayerAttackObjectGrapple(AttackOwner* character, const std::shared_ptr<State>& owner,
                              PlayerAttackObjectManager* manager);
    ~PlayerAttackObjectGrapple() override = default;

    // Follows the first shape of the first hit group that has shapes.
    void postUpdate(HitCheckManager* hitCheck) override;
    void onHit() override;
    bool hasLanded() const override { return landed_ != 0; }
    Vector getPosition() const override { return leadPoint_; }
    // The lead shape's motion over the last step, w = 1.
    Vector getVelocity() const override;
    std::unique_ptr<PlayerAttackObjectSerializer> createSerializer() const override;

    const Vector& getPreviousLeadPoint() const { return previousLeadPoint_; }

private:
    PlayerAttackObjectGrapple() = default;

    uint8_t landed_ = 0;
    Vector leadPoint_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector previousLeadPoint_{0.0f, 0.0f, 0.0f, 1.0f};
};
