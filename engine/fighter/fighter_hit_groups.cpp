/*
 * Ties a fighter's hit shapes to the shared hit-check manager and collects the attacks that strike
 * it. registerHitGroups drops the earlier registration, then walks the body hit data, registers
 * the body, push and floor groups with a callback each, and keeps the ids it gets back. During the
 * passes the callbacks file strikes through addReceivedHit into a list sorted by key. Groups are
 * reached later by id through the manager, and unregisterAll must run before the callbacks and
 * records they point to are destroyed.
 */
#include "fighter/fighter_hit_groups.h"

#include <algorithm>
#include <cmath>

#include "combat/attack/player_attack_object.h"
#include "combat/attack/player_attack_object_manager.h"
#include "combat/hit/hit_base.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_group.h"
#include "combat/hit/human_hit_data_handler.h"
#include "fighter/fighter_hit_callbacks.h"
#include "fighter/player_character.h"
#include "presentation/animation_component.h"

namespace {

// The attack's list index starts at bit 20 of the key: index 3 contributes 3 << 20 = 3145728.
// Comparing keys as integers then orders by index first, as long as the id mask stays within the
// low 20 bits.
constexpr uint32_t kListIndexShift = 20;
constexpr size_t kReservedStrikesPerPart = 8;

void removeAll(HitCheckManager* manager, const std::vector<int32_t>& ids) {
    if (!manager) return;
    for (int32_t id : ids) manager->removeGroup(static_cast<uint32_t>(id));
}

// Installs the callback at priority 0 and switches it on.
void installCallback(CHitGroup& group, CHitCallBackBase* callback) {
    group.setCallback(callback, 0);
    group.setCallbackEnabled(true);
}

}  // namespace

uint32_t FighterHitGroups::receivedHitKey(const PlayerAttackObject& attack) {
    const uint32_t place = static_cast<uint32_t>(attack.getListIndex()) << kListIndexShift;
    return place | (static_cast<uint32_t>(attack.getId()) & PlayerAttackObject::kIdMask);
}

// The strike callback needs no fighter, since it finds one through the struck group's owner data,
// so it can exist from the start. The other two hold a reference to the fighter and wait for
// registerHitGroups.
FighterHitGroups::FighterHitGroups() : yarare_(std::make_unique<PlayerCharacter::YarareHitCallback>()) {
    receivedHits_.reserve(kReservedHits);
}

FighterHitGroups::~FighterHitGroups() {
    unregisterAll();
}

// The groups leave the manager first, because their owner data points into bodyParts_ and clearing
// the map destroys those records. Without a manager the ids are simply forgotten.
void FighterHitGroups::unregisterAll() {
    HitCheckManager* manager = HitCheckManager::getInstance();
    removeAll(manager, bodyGroupIds_);
    removeAll(manager, pushGroupIds_);
    removeAll(manager, floorGroupIds_);
    bodyParts_.clear();
    bodyGroupIds_.clear();
    pushGroupIds_.clear();
    floorGroupIds_.clear();
}

void FighterHitGroups::setBodyGroupsEnabled(bool on) const {
    const HitCheckManager* manager = HitCheckManager::getInstance();
    if (!manager) return;
    for (int32_t id : bodyGroupIds_) {
        // The group is looked up by id each time, so an id the manager no longer knows is skipped.
        if (CHitGroup* group = manager->findGroup(static_cast<uint32_t>(id))) group->setEnabled(on);
    }
}

void FighterHitGroups::orientGroups(float yawTurns) const {
    const HitCheckManager* manager = HitCheckManager::getInstance();
    if (!manager) return;
    const float angle = yawTurns * PlayerCharacter::kTurn;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Row vectors: a point p maps to p x R.
    kvAnimation::vgMatrix44 yaw;
    // A quarter turn gives c = 0 and s = 1, so (1, 0, 0) maps to (0, 0, -1) and (0, 0, 1) to (1,
    // 0, 0). The entries not written here keep what a default-constructed matrix holds.
    yaw.m[0][0] = c;
    yaw.m[0][2] = -s;
    yaw.m[2][0] = s;
    yaw.m[2][2] = c;
    const auto orient = [&](int32_t id) {
        if (CHitGroup* group = manager->findGroup(static_cast<uint32_t>(id))) group->setMatrix(yaw);
    };
    for (int32_t id : bodyGroupIds_) orient(id);
    for (int32_t id : pushGroupIds_) orient(id);
}

void FighterHitGroups::clearReceivedHits() {
    for (auto& [id, record] : bodyParts_) record.attacks.clear();
    receivedHits_.clear();
}

// A binary search finds the first key not below the new one, and inserting there keeps the list
// sorted. An attack that strikes three body parts in a step still gets one entry, as the later
// calls return the first. A null attack takes key 0.
ReceivedHit& FighterHitGroups::addReceivedHit(const std::shared_ptr<PlayerAttackObject>& attack) {
    const uint32_t key = attack ? receivedHitKey(*attack) : 0;
    const auto entry = std::lower_bound(receivedHits_.begin(), receivedHits_.end(), key,
                                        [](const ReceivedHit& hit, uint32_t k) { return hit.key < k; });
    if (entry != receivedHits_.end() && entry->key == key) return *entry;
    ReceivedHit added;
    added.key = key;
    added.attack = attack;
    return *receivedHits_.insert(entry, std::move(added));
}

bool FighterHitGroups::isOwnPushGroup(int32_t registeredId) const {
    for (int32_t id : pushGroupIds_) {
        if (id == registeredId) return true;
    }
    return false;
}

void PlayerCharacter::unregisterHitGroups() {
    hitGroups.unregisterAll();
}

ReceivedHit& PlayerCharacter::addReceivedHit(const std::shared_ptr<PlayerAttackObject>& attack) {
    return hitGroups.addReceivedHit(attack);
}

void PlayerCharacter::registerHitGroups() {
    HitCheckManager* manager = HitCheckManager::getInstance();
    if (!manager) return;

    if (attackManager) {
        attackManager->clear();
        attackManager->clearPartGroups();
    }
    // The attacks just cleared: the fighter keeps none of them as its current or reaction attack.
    currentAttack.reset();
    reactionAttack.reset();
    clearReceivedHits();
    hitGroups.clearReceivedHits();
    // This has to precede the loop: groups still registered from the last time would pass for
    // someone else's there and be skipped. It also precedes the data check, so a fighter without
    // hit data ends with no groups registered.
    unregisterHitGroups();

    CHumanHitDataHandler* data = resources.bodyHitData.get();
    if (!data) return;

    const kvAnimation::vgMatrix44* bones = getBoneMatrices();
    // Without a matrix array the shapes read none; with one, a bone index at or past its end turns the
    // shape off, so that no pass reads outside the pose.
    const uint32_t reach = !bones ? CHitBase::kUnknownBoneCount : static_cast<uint32_t>(poseBoneCount());
    const uint32_t sideMask =
        playerIndex == 0 ? FighterHitGroups::kSideMaskFirst : FighterHitGroups::kSideMaskSecond;

    // The push callback is kept across registrations, and its counter with it. The floor callback
    // is replaced, which frees the earlier one, so the floor groups that used it must already be
    // unregistered.
    if (!hitGroups.body_) hitGroups.body_ = std::make_unique<BodyHitCallback>(*this);
    hitGroups.showcase_ = std::make_unique<ShowcaseHitCallback>(*this);

    for (uint32_t i = 0; i < data->getGroupCount(); ++i) {
        CHitGroup* group = data->getGroup(i);
        if (!group) continue;
        const int32_t type = group->getType();
        // Registered by someone else (a set bound to two fighters at once): one owner only, or the
        // two fighters would share callbacks and push themselves.
        if (type >= CHitGroup::kBodyPart && type <= CHitGroup::kStageContact &&
            group->getRegisteredId() != CHitGroup::kNotRegistered &&
            manager->findGroup(static_cast<uint32_t>(group->getRegisteredId())) == group) {
            continue;
        }
        group->setBoneMatrices(bones, reach);
        switch (type) {
            case CHitGroup::kAttackPart:
                if (attackManager) attackManager->registerPartGroup(group);
                break;
            case CHitGroup::kBodyPart: {
                group->setEnabled(true);
                // A map keeps its elements in place while others are added, so the record's
                // address can serve as owner data. When two groups share an id, registeredId holds
                // the later one, and bodyGroupIds_ still lists both.
                BodyPartRecord& record = hitGroups.bodyParts_[group->getId()];
                record.fighter = this;
                // Room for the strikes of a busy step, so taking them allocates nothing.
                record.attacks.reserve(kReservedStrikesPerPart);
                record.registeredId = static_cast<int32_t>(manager->addBodyGroup(group));
                hitGroups.bodyGroupIds_.push_back(record.registeredId);
                installCallback(*group, hitGroups.yarare_.get());
                group->setOwnerData(&record);
                group->setTranslationOnly(true);
                group->setSideMask(sideMask);
                break;
            }
            case CHitGroup::kPushBody:
                group->setEnabled(true);
                installCallback(*group, hitGroups.body_.get());
                group->setTranslationOnly(true);
                hitGroups.pushGroupIds_.push_back(
                    static_cast<int32_t>(manager->addPushGroup(group, &speedRate)));
                group->setSideMask(sideMask);
                break;
            case CHitGroup::kStageContact:
                group->setEnabled(true);
                installCallback(*group, hitGroups.showcase_.get());
                group->setTranslationOnly(true);
                hitGroups.floorGroupIds_.push_back(
                    static_cast<int32_t>(manager->addStageContactGroup(group)));
                break;
            default:
                break;
        }
    }
}
