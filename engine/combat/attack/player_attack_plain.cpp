/*
 * After each step's hit checks the lead shape's position is read from the hit-check manager, and
 * the point read before it is kept as the previous one. The velocity is the difference of the two,
 * and a snapshot carries both points along with the landed mark.
 */
#include "combat/attack/player_attack_plain.h"

#include "combat/hit/hit_base.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_group.h"

PlayerAttackObjectGrapple::PlayerAttackObjectGrapple(AttackOwner* character,
                                                     const std::shared_ptr<State>& owner,
                                                     PlayerAttackObjectManager* manager)
    : PlayerAttackObject(character, owner, manager) {}

void PlayerAttackObjectGrapple::postUpdate(HitCheckManager* hitCheck) {
    if (!hitCheck) return;
    // Ids without a group and groups without shapes are passed over. When none is left, both
    // points keep their values and getVelocity goes on answering the last motion.
    for (int32_t id : hitGroupIds_) {
        CHitGroup* group = hitCheck->findGroup(static_cast<uint32_t>(id));
        if (!group || group->getShapeCount() == 0) continue;
        // Saved before the new read, or the difference would be 0. A lead going from x 2 to x 2.5
        // gives a velocity of 0.5.
        previousLeadPoint_ = leadPoint_;
        leadPoint_ = group->getShape(0)->getPosition();
        return;
    }
}

void PlayerAttackObjectGrapple::onHit() {
    PlayerAttackObject::onHit();
    landed_ = 1;
}

PlayerAttackObject::Vector PlayerAttackObjectGrapple::getVelocity() const {
    return {leadPoint_.x - previousLeadPoint_.x, leadPoint_.y - previousLeadPoint_.y,
            leadPoint_.z - previousLeadPoint_.z, 1.0f};
}

std::unique_ptr<PlayerAttackObjectSerializer> PlayerAttackObjectGrapple::createSerializer() const {
    return std::make_unique<Serializer>(*this);
}

PlayerAttackObjectGrapple::Serializer::Serializer(const PlayerAttackObjectGrapple& object)
    : PlayerAttackObjectSerializer(object),
      landed_(object.landed_),
      leadPoint_(object.leadPoint_),
      previousLeadPoint_(object.previousLeadPoint_) {}

std::shared_ptr<PlayerAttackObject> PlayerAttackObjectGrapple::Serializer::create() const {
    // The default constructor is private, so make_shared could not call it.
    std::shared_ptr<PlayerAttackObjectGrapple> object(new PlayerAttackObjectGrapple());
    restoreBase(*object);
    object->landed_ = landed_;
    object->leadPoint_ = leadPoint_;
    object->previousLeadPoint_ = previousLeadPoint_;
    return object;
}
