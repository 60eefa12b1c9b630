#include "fighter/fighter_hit_callbacks.h"

#include <algorithm>
#include <cmath>

#include "combat/attack/player_attack_object.h"
#include "combat/attack/player_attack_object_manager.h"
#include "combat/hit/hit_group.h"

namespace {

// The running attack behind an attack group's owner data. Only the attacks of the two fighters'
// managers are taken, found by address alone: owner data that is not one of them is never read.
std::shared_ptr<PlayerAttackObject> findRunningAttack(const PlayerCharacter& fighter, const void* ownerData) {
    if (!ownerData) return nullptr;
    const PlayerAttackObjectManager* managers[] = {
        fighter.opponent ? fighter.opponent->attackManager.get() : nullptr,
        fighter.attackManager.get(),
    };
    for (const PlayerAttackObjectManager* manager : managers) {
        if (!manager) continue;
        for (const std::shared_ptr<PlayerAttackObject>& attack : manager->getActiveList()) {
            if (attack && attack.get() == ownerData) return attack;
        }
    }
    return nullptr;
}

float length3(const BattleCore::Vector& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

}  // namespace

void PlayerCharacter::YarareHitCallback::onHit(CHitGroup& own, CHitGroup& other) {
    auto* record = static_cast<BodyPartRecord*>(own.getOwnerData());
    if (!record || !record->fighter) return;
    std::shared_ptr<PlayerAttackObject> attack = findRunningAttack(*record->fighter, other.getOwnerData());
    if (!attack || !attack->isActiveNow(true)) return;
    record->attacks.push_back(attack);
    record->fighter->addReceivedHit(attack);
}

void PlayerCharacter::BodyHitCallback::onHit(CHitGroup& own, CHitGroup& other) {
    if (other.getType() != CHitGroup::kPushBody) return;
    // The fighter's own push bodies may overlap one another; only the opponent's push it back.
    if (fighter_.hitGroups.isOwnPushGroup(other.getRegisteredId())) return;
    const float distance = 0.5f * length3(own.getContactSum());
    // A non-finite contact (degenerate shapes) must not carry the fighter off the stage.
    if (!std::isfinite(distance)) return;
    fighter_.pushBack = std::max(fighter_.pushBack, distance);
}

void PlayerCharacter::ShowcaseHitCallback::onHit(CHitGroup& /*own*/, CHitGroup& other) {
    if (other.getType() == CHitGroup::kStageFloor) fighter_.landRequest = 1;
}
