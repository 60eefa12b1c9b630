#include "combat/attack/player_attack_object_manager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "combat/attack/player_attack_clash_table.h"
#include "combat/attack/player_attack_plain.h"
#include "combat/hit/hit_capsule.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_cylinder_y_aligned.h"
#include "combat/hit/hit_group.h"
#include "combat/hit/hit_obb.h"
#include "combat/hit/hit_sphere.h"
#include "fighter/player_character.h"

namespace {

using Matrix = kvAnimation::vgMatrix44;

PlayerAttackObjectManager::ShotFactory g_shotFactory = nullptr;

// checkMask bits of the groups an attack reaches.
constexpr uint32_t kBaseCheckMask = 0x300;
constexpr uint32_t kCategory8Bit = 0x800;
// Shape codes of the attack-hit record; any other value is a sphere.
constexpr uint32_t kShapeCapsule = 1;
constexpr uint32_t kShapeBox = 2;
constexpr uint32_t kShapeCylinder = 3;
// Attack kind whose capsule has a fixed length of 1.
constexpr uint8_t kKindBeam = 3;

// Row-vector rotations: a point p maps to p·R.
Matrix rotationX(float a) {
    Matrix m;
    const float c = std::cos(a), s = std::sin(a);
    m.m[1][1] = c;
    m.m[1][2] = s;
    m.m[2][1] = -s;
    m.m[2][2] = c;
    return m;
}

Matrix rotationY(float a) {
    Matrix m;
    const float c = std::cos(a), s = std::sin(a);
    m.m[0][0] = c;
    m.m[0][2] = -s;
    m.m[2][0] = s;
    m.m[2][2] = c;
    return m;
}

Matrix rotationZ(float a) {
    Matrix m;
    const float c = std::cos(a), s = std::sin(a);
    m.m[0][0] = c;
    m.m[0][1] = s;
    m.m[1][0] = -s;
    m.m[1][1] = c;
    return m;
}

// Scale, then the record's rotation about X, Y and Z, then its offset.
Matrix partMatrix(const PlayerAttackHitData& hit) {
    Matrix scale;
    scale.m[0][0] = hit.size0;
    scale.m[1][1] = hit.size1;
    scale.m[2][2] = hit.size2;
    const Matrix rx = rotationX(hit.rotation[0]);
    const Matrix ry = rotationY(hit.rotation[1]);
    const Matrix rz = rotationZ(hit.rotation[2]);
    Matrix m = kvAnimation::multiplyMatrix44(&scale, &rx);
    m = kvAnimation::multiplyMatrix44(&m, &ry);
    m = kvAnimation::multiplyMatrix44(&m, &rz);
    m.m[3][0] = hit.offset[0];
    m.m[3][1] = hit.offset[1];
    m.m[3][2] = hit.offset[2];
    return m;
}

CHitBase* makeShotShape(const PlayerAttackHitData& hit, const PlayerAttackData& attack) {
    switch (hit.shape) {
        case kShapeCapsule: {
            auto* capsule = new CHitCapsule();
            capsule->setRadius(hit.size0);
            capsule->setHeight(attack.kind == kKindBeam ? 1.0f : hit.size1);
            return capsule;
        }
        case kShapeBox: {
            auto* box = new CHitOBB();
            box->setSize(hit.size2, hit.size1, hit.size0);
            return box;
        }
        case kShapeCylinder: {
            auto* cylinder = new CHitCylinderYAligned();
            cylinder->setRadius(hit.size0);
            cylinder->setHeight(hit.size1);
            return cylinder;
        }
        default: {
            auto* sphere = new CHitSphere();
            sphere->setRadius(hit.size0);
            return sphere;
        }
    }
}

uint32_t checkMaskFor(const PlayerAttackData& attack, int32_t side) {
    const bool first = side == 0;
    uint32_t mask = kBaseCheckMask;
    if (attack.targetFlags & 1u) mask |= first ? 8u : 4u;
    if (attack.targetFlags & 4u) mask |= kCategory8Bit;
    if (attack.targetFlags & 2u) mask |= first ? 4u : 8u;
    if (attack.clashFlags & 1u) mask |= first ? 2u : 1u;
    if (attack.clashFlags & 2u) mask |= first ? 1u : 2u;
    return mask;
}

}  // namespace

void PlayerAttackObjectManager::setShotFactory(ShotFactory factory) {
    g_shotFactory = factory;
}

PlayerAttackObjectManager::ShotFactory PlayerAttackObjectManager::getShotFactory() {
    return g_shotFactory;
}

PlayerAttackObjectManager::PlayerAttackObjectManager(PlayerCharacter* character)
    : character_(character),
      registry_(std::make_unique<AttackGroupRegistry>()),
      clashCallback_(std::make_unique<YarareCallback>(this)) {}

PlayerAttackObjectManager::~PlayerAttackObjectManager() {
    clear();
}

int32_t PlayerAttackObjectManager::getSide() const {
    // Read live: the fighter makes its manager while it is still being built.
    const int32_t side = character_ ? character_->playerIndex : side_;
    return side == 1 ? 1 : 0;
}

HitCheckManager* PlayerAttackObjectManager::getHitCheckManager() const {
    return hitCheck_ ? hitCheck_ : HitCheckManager::getInstance();
}

std::shared_ptr<PlayerAttackObjectManager::State> PlayerAttackObjectManager::findStateByKey(
    uint64_t key) const {
    if (stateResolver_) return stateResolver_(key);
    return motionHead_ ? motionHead_->findStateByKey(key) : nullptr;
}

int32_t PlayerAttackObjectManager::createAttack(const std::shared_ptr<State>& state, const char* attackName,
                                                const char* hitName, float startOffset) {
    if (!state || state->id == CharacterMotHead::kKilledId) return kNoAttack;
    const PlayerAttackData* attack = attackDataHandle_ ? attackDataHandle_->findAttack(attackName) : nullptr;
    if (!attack) return kNoAttack;
    const PlayerAttackHitData* hit = hitDataHandle_ ? hitDataHandle_->findHit(hitName) : nullptr;
    bool builtIn = false;
    if (!hit) {
        if (!hitName || std::strcmp(hitName, PlayerAttackHitDataFileHandle::kDummyHitName) != 0)
            return kNoAttack;
        hit = &PlayerAttackHitDataFileHandle::dummyHit();
        builtIn = true;
    }

    AttackPtr object;
    if (attack->kind > 1) {
        if (!g_shotFactory) return kNoAttack;
        object = g_shotFactory(character_, state, this);
        if (!object) return kNoAttack;
    } else {
        object = std::make_shared<PlayerAttackObjectGrapple>(character_, state, this);
    }
    object->setup(*attack, *hit, startOffset);
    if (builtIn) object->setFlag11(true);

    // Ids wrap after 2^20 attacks; a long-lived attack must not be shadowed by a new one.
    if (findObject(object->getId())) return kNoAttack;
    pendingList_.push_back(object);
    return object->getId();
}

int32_t PlayerAttackObjectManager::startScriptAttack(const std::shared_ptr<State>& state,
                                                     const char* attackName, const char* hitName,
                                                     float startOffset, bool flag18) {
    const int32_t id = createAttack(state, attackName, hitName, startOffset);
    if (id == kNoAttack) return kNoAttack;
    if (AttackPtr attack = findObject(id)) {
        attack->setFlag18(flag18);
        if (character_) attack->setAttribute(character_->attribute);
    }
    return id;
}

PlayerAttackObjectManager::AttackPtr PlayerAttackObjectManager::findObject(int32_t id) const {
    for (const AttackPtr& attack : activeList_)
        if (attack && attack->getId() == id) return attack;
    for (const AttackPtr& attack : pendingList_)
        if (attack && attack->getId() == id) return attack;
    return nullptr;
}

void PlayerAttackObjectManager::removeObject(int32_t id) {
    for (auto it = activeList_.begin(); it != activeList_.end(); ++it) {
        if (*it && (*it)->getId() == id) {
            removeActive(it);
            return;
        }
    }
    for (auto it = pendingList_.begin(); it != pendingList_.end(); ++it) {
        if (*it && (*it)->getId() == id) {
            pendingList_.erase(it);
            return;
        }
    }
}

void PlayerAttackObjectManager::unregisterGroups(std::vector<int32_t>& ids, HitCheckManager* hitCheck) {
    auto& groups = registry_->attackGroups;
    for (int32_t id : ids) {
        const uint32_t registered = static_cast<uint32_t>(id);
        CHitGroup* group = hitCheck ? hitCheck->findGroup(registered) : nullptr;
        if (group) hitCheck->removeGroup(registered);
        for (auto entry = groups.begin(); entry != groups.end();) {
            const CHitGroup* held = entry->second.get();
            // Without the hit-check manager the group is known only by the id it was given.
            const bool match = group ? held == group : held->getRegisteredId() == id;
            entry = match ? groups.erase(entry) : std::next(entry);
        }
    }
    ids.clear();
}

PlayerAttackObjectManager::AttackList::iterator PlayerAttackObjectManager::removeActive(
    AttackList::iterator position) {
    AttackPtr attack = *position;
    HitCheckManager* hitCheck = getHitCheckManager();
    unregisterGroups(attack->getHitGroupIds(), hitCheck);
    unregisterGroups(attack->getClashGroupIds(), hitCheck);
    attack->setActive(false);
    if (passDepth_ > 0) {
        // An attack's own step may end another attack; the walking pass erases the slot.
        position->reset();
        return std::next(position);
    }
    return activeList_.erase(position);
}

void PlayerAttackObjectManager::eraseEmptySlots() {
    activeList_.remove(nullptr);
}

void PlayerAttackObjectManager::update() {
    HitCheckManager* hitCheck = getHitCheckManager();
    ++passDepth_;
    for (auto it = activeList_.begin(); it != activeList_.end();) {
        AttackPtr attack = *it;
        if (attack && !attack->update(hitCheck) && *it == attack)
            it = removeActive(it);
        else
            ++it;
    }
    --passDepth_;
    if (passDepth_ == 0) eraseEmptySlots();
    keepList_.remove_if([](const AttackPtr& attack) { return attack.use_count() == 1; });
}

void PlayerAttackObjectManager::postUpdate() {
    HitCheckManager* hitCheck = getHitCheckManager();
    ++passDepth_;
    for (const AttackPtr& attack : activeList_) {
        // Copied: the attack's own pass may end it.
        if (AttackPtr held = attack) held->postUpdate(hitCheck);
    }
    --passDepth_;
    if (passDepth_ == 0) eraseEmptySlots();
    while (!pendingList_.empty()) {
        AttackPtr attack = std::move(pendingList_.front());
        pendingList_.pop_front();
        activate(attack);
    }
    int32_t index = 0;
    for (const AttackPtr& attack : activeList_)
        if (attack) attack->setListIndex(index++);
}

uint32_t PlayerAttackObjectManager::nextAllocatedKey() const {
    const auto& groups = registry_->attackGroups;
    return groups.empty() ? kFirstAllocatedKey : groups.rbegin()->first + 1;
}

std::shared_ptr<CHitGroup> PlayerAttackObjectManager::buildGroup(const PlayerAttackObject& attack) {
    const PlayerAttackHitData* hit = attack.getHitData();
    const PlayerAttackData* data = attack.getAttackData();
    if (!hit || !data) return nullptr;

    std::shared_ptr<CHitGroup> group;
    uint32_t key = hit->part;
    const auto part = registry_->partGroups.find(static_cast<int32_t>(hit->part));
    if (part != registry_->partGroups.end() && part->second) {
        group = std::make_shared<CHitGroup>(*part->second, true);
    } else {
        group = std::make_shared<CHitGroup>(true);
        if (hit->part == kAnyPart) key = nextAllocatedKey();
        group->setId(static_cast<int32_t>(key));
    }
    group->setEnabled(false);

    if (data->kind > 1) {
        CHitBase* shape = makeShotShape(*hit, *data);
        if (const Matrix* shot = attack.getShotMatrix(0)) {
            shape->setBone(shot, 0);
            shape->setBoneCount(1);
        }
        group->addShape(shape);
    } else if (hit->followYaw || group->getShapeCount() > 0) {
        Matrix matrix = partMatrix(*hit);
        if (hit->followYaw) {
            const float turns = character_ ? character_->turnTracker.angleToLook : 0.0f;
            const Matrix yaw = rotationY(turns * PlayerCharacter::kTurn);
            matrix = kvAnimation::multiplyMatrix44(&matrix, &yaw);
            group->setTranslationOnly(true);
        }
        group->setMatrix(matrix);
    }

    group->setCheckMask(checkMaskFor(*data, getSide()));
    group->setSideMask(getSide() == 0 ? 1u : 2u);
    registry_->attackGroups.emplace(key, group);
    return group;
}

bool PlayerAttackObjectManager::activate(const AttackPtr& attack) {
    if (!attack) return false;
    for (const AttackPtr& running : activeList_)
        if (running && running->getId() == attack->getId()) return false;
    activeList_.push_back(attack);
    keepList_.push_back(attack);

    HitCheckManager* hitCheck = getHitCheckManager();
    if (!hitCheck) return true;
    if (std::shared_ptr<CHitGroup> group = buildGroup(*attack)) {
        group->setOwnerData(attack.get());
        group->setEnabled(false);
        attack->getHitGroupIds().push_back(static_cast<int32_t>(hitCheck->addAttackGroup(group.get())));
    }
    if (std::shared_ptr<CHitGroup> clash = buildGroup(*attack)) {
        clash->setOwnerData(attack.get());
        clash->setEnabled(false);
        clash->setCallback(clashCallback_.get(), 0);
        clash->setCallbackEnabled(true);
        attack->getClashGroupIds().push_back(static_cast<int32_t>(hitCheck->addClashGroup(clash.get())));
        // An attack never clashes with its own striking area.
        for (int32_t id : attack->getHitGroupIds()) clash->addIgnoreId(static_cast<uint32_t>(id));
    }
    return true;
}

void PlayerAttackObjectManager::clear() {
    for (auto it = activeList_.begin(); it != activeList_.end();) {
        if (*it)
            it = removeActive(it);
        else
            ++it;
    }
    if (passDepth_ == 0) eraseEmptySlots();
    pendingList_.clear();
    keepList_.clear();
}

void PlayerAttackObjectManager::registerPartGroup(CHitGroup* group) {
    if (group) registry_->partGroups[group->getId()] = group;
}

void PlayerAttackObjectManager::clearPartGroups() {
    registry_->partGroups.clear();
}

PlayerAttackObjectManager::Snapshot PlayerAttackObjectManager::takeSnapshot() const {
    Snapshot snapshot;
    for (const AttackPtr& attack : activeList_)
        if (attack)
            if (auto serializer = attack->createSerializer())
                snapshot.active.push_back(std::move(serializer));
    for (const AttackPtr& attack : pendingList_)
        if (attack)
            if (auto serializer = attack->createSerializer())
                snapshot.pending.push_back(std::move(serializer));
    return snapshot;
}

bool PlayerAttackObjectManager::restoreSnapshot(const Snapshot& snapshot) {
    if (passDepth_ > 0) return false;
    std::vector<AttackPtr> active;
    std::vector<AttackPtr> pending;
    for (const auto& serializer : snapshot.active) {
        AttackPtr attack = serializer ? serializer->create() : nullptr;
        if (!attack) return false;
        active.push_back(std::move(attack));
    }
    for (const auto& serializer : snapshot.pending) {
        AttackPtr attack = serializer ? serializer->create() : nullptr;
        if (!attack) return false;
        pending.push_back(std::move(attack));
    }
    clear();
    for (const AttackPtr& attack : active) activate(attack);
    for (AttackPtr& attack : pending) pendingList_.push_back(std::move(attack));
    int32_t index = 0;
    for (const AttackPtr& attack : activeList_) attack->setListIndex(index++);
    return true;
}

void PlayerAttackObjectManager::YarareCallback::onHit(CHitGroup& own, CHitGroup& other) {
    auto* attack = static_cast<PlayerAttackObject*>(own.getOwnerData());
    if (!attack) return;
    if (other.getType() == CHitGroup::kClashIgnored) return;
    if (other.getType() == CHitGroup::kBarrier) {
        attack->onBarrierHit();
        return;
    }
    // Attack groups and clash groups carry their attack as owner data; nothing else is read as one.
    HitCheckManager* hitCheck = manager_ ? manager_->getHitCheckManager() : nullptr;
    if (!hitCheck) return;
    const auto registered = static_cast<uint32_t>(other.getRegisteredId());
    const int32_t category = hitCheck->findCategory(registered);
    if (hitCheck->findGroup(registered) != &other ||
        (category != HitCheckManager::kAttack && category != HitCheckManager::kClash))
        return;
    const auto* opponent = static_cast<const PlayerAttackObject*>(other.getOwnerData());
    if (!opponent || !opponent->isActiveNow(true)) return;
    const PlayerAttackData* mine = attack->getAttackData();
    const PlayerAttackData* theirs = opponent->getAttackData();
    if (!mine || !theirs) return;
    if (attack_clash::cancelsOwn(mine->clashClass, mine->clashStrength, theirs->clashClass,
                                 theirs->clashStrength))
        attack->cancel();
}
