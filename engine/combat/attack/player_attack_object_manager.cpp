/*
 * Runs one fighter's attacks from creation to release. A new attack gets its records and waits in
 * the pending list; the end of postUpdate makes it active, builds its hit and clash groups and
 * hands them to the hit-check manager; it leaves when its own update returns false. update belongs
 * before a step's hit checks and postUpdate after them. While passDepth_ is above zero an ended
 * attack only empties its slot, so the walking pass keeps valid iterators. The keep list holds an
 * ended attack until nobody else does. List entries, groups, map nodes, shapes and id vectors
 * circulate through spare stores, with allocation as the fallback.
 */
#include "combat/attack/player_attack_object_manager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "base/sys/fixed_block_pool.h"
#include "combat/attack/attack_owner.h"
#include "combat/attack/player_attack_clash_table.h"
#include "combat/attack/player_attack_plain.h"
#include "combat/hit/hit_capsule.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_cylinder_y_aligned.h"
#include "combat/hit/hit_group.h"
#include "combat/hit/hit_obb.h"
#include "combat/hit/hit_sphere.h"

namespace {

using Matrix = kvAnimation::vgMatrix44;

// Shared by every manager. While it is null, createAttack refuses each attack of a kind above 1.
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
    // Just four cells are written, so this relies on a default-made matrix being the identity. A
    // quarter turn takes (0, 1, 0) to (0, 0, 1).
    Matrix m;
    const float c = std::cos(a), s = std::sin(a);
    m.m[1][1] = c;
    m.m[1][2] = s;
    m.m[2][1] = -s;
    m.m[2][2] = c;
    return m;
}

// The minus sign sits in the upper row here, unlike in the other two: a quarter turn takes (0, 0,
// 1) to (1, 0, 0).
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
    // Scaling comes first so that sizes apply along the unrotated axes. With size0 = 2 and a
    // quarter turn about Z, (1, 0, 0) becomes (2, 0, 0) and then (0, 2, 0).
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
    // Written straight into the translation row after the products, so the offset is neither
    // scaled nor turned by the record's own rotation.
    m.m[3][0] = hit.offset[0];
    m.m[3][1] = hit.offset[1];
    m.m[3][2] = hit.offset[2];
    return m;
}

// A fresh shape of class T: a spare one of that class made like new, else a new one.
template <class T>
T* freshShape(std::vector<std::unique_ptr<CHitBase>>& spare) {
    for (auto it = spare.begin(); it != spare.end(); ++it) {
        const CHitBase& candidate = **it;
        // The exact class must match: a derived shape is passed over, and the static_cast below is
        // valid.
        if (typeid(candidate) != typeid(T)) continue;
        // The pointer is released before the erase, which would otherwise delete the shape. From
        // here the caller owns it.
        T* shape = static_cast<T*>(it->release());
        spare.erase(it);
        *shape = T();
        return shape;
    }
    return new T();
}

// Room in a recycled group: a body part's shapes, and the ids of the attack's own striking groups.
constexpr size_t kReservedGroupShapes = 8;
constexpr size_t kReservedIgnoreIds = 4;
// Blocks that each size class holds ready from set-up: both fighters' busiest moments together.
constexpr size_t kReservedBlocksPerClass = 48;

// The bits swap with the side, so one record serves both fighters. Side 0 with targetFlags 5 and
// clashFlags 1 gives 0x300 | 8 | 0x800 | 2 = 0xB0A; side 1 gives 0x300 | 4 | 0x800 | 1 = 0xB05.
// Clash bits 1 and 2 have the same values as the side masks set in buildGroup, so clash flag 1
// selects the other side and flag 2 the own side.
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

// Returns a bare pointer that belongs to nobody until buildGroup passes it to the group's
// addShape. A recycled shape has been reset to a default one, so no size or bone of its last use
// remains.
CHitBase* PlayerAttackObjectManager::makeShotShape(const PlayerAttackHitData& hit,
                                                   const PlayerAttackData& attack) {
    switch (hit.shape) {
        case kShapeCapsule: {
            auto* capsule = freshShape<CHitCapsule>(spareShapes_);
            capsule->setRadius(hit.size0);
            capsule->setHeight(attack.kind == kKindBeam ? 1.0f : hit.size1);
            return capsule;
        }
        case kShapeBox: {
            auto* box = freshShape<CHitOBB>(spareShapes_);
            // The sizes go in reverse order: a record with sizes 1, 2 and 3 calls setSize(3, 2,
            // 1).
            box->setSize(hit.size2, hit.size1, hit.size0);
            return box;
        }
        case kShapeCylinder: {
            auto* cylinder = freshShape<CHitCylinderYAligned>(spareShapes_);
            cylinder->setRadius(hit.size0);
            cylinder->setHeight(hit.size1);
            return cylinder;
        }
        default: {
            auto* sphere = freshShape<CHitSphere>(spareShapes_);
            sphere->setRadius(hit.size0);
            return sphere;
        }
    }
}

void PlayerAttackObjectManager::topUpShotShapes() {
    const auto topUp = [this]<class T>(T*) {
        // Counts by exact class, so a surplus of one shape never hides a shortage of another. Only
        // the shortfall is added, and a surplus is left alone.
        const auto count = std::count_if(spareShapes_.begin(), spareShapes_.end(), [](const auto& shape) {
            const CHitBase& spare = *shape;
            return typeid(spare) == typeid(T);
        });
        for (auto i = static_cast<size_t>(count); i < kReservedShotShapes; ++i)
            spareShapes_.push_back(std::make_unique<T>());
    };
    // The null pointers carry nothing but the type to the lambda and are never dereferenced.
    topUp(static_cast<CHitSphere*>(nullptr));
    topUp(static_cast<CHitCapsule*>(nullptr));
    topUp(static_cast<CHitOBB*>(nullptr));
    topUp(static_cast<CHitCylinderYAligned*>(nullptr));
}

PlayerAttackObjectManager::PlayerAttackObjectManager(AttackOwner* character)
    : character_(character),
      registry_(std::make_unique<AttackGroupRegistry>()),
      clashCallback_(std::make_unique<YarareCallback>(this)) {
    // Everything a running attack needs is taken here, while the fighter is built, and reused.
    KV::BlockPools::instance().reserveEach(kReservedBlocksPerClass);
    // Three per attack, because the same store feeds the pending, active and keep lists.
    spareEntries_.resize(3 * kReservedAttacks);
    auto& groups = registry_->attackGroups;
    // Two per attack: one hit group and one clash group. The reserved capacity is also the ceiling
    // that unregisterGroups checks, so giving something back never makes these vectors grow.
    spareGroupNodes_.reserve(2 * kReservedAttacks);
    spareGroups_.reserve(2 * kReservedAttacks);
    for (size_t i = 0; i < 2 * kReservedAttacks; ++i) {
        // A map node can only be obtained by inserting an entry and extracting it again. Key 0 and
        // the null group are placeholders that registerAttackGroup overwrites, and the map is
        // empty again after each round.
        spareGroupNodes_.push_back(groups.extract(groups.emplace(0u, nullptr)));
        spareGroups_.push_back(std::make_shared<CHitGroup>(true));
        spareGroups_.back()->reserveStorage(kReservedGroupShapes, kReservedIgnoreIds);
    }
    spareShapes_.reserve(2 * kReservedAttacks + 4 * kReservedShotShapes);
    topUpShotShapes();
    // Each vector gets real storage, as lendIdStorage hands one over only to an attack whose own
    // vector has no capacity.
    spareIds_.resize(2 * kReservedAttacks);
    for (std::vector<int32_t>& ids : spareIds_) ids.reserve(2);
}

PlayerAttackObjectManager::~PlayerAttackObjectManager() {
    // The hit-check manager was given bare group pointers, so the groups must be taken out of it
    // before the registry that owns them goes.
    clear();
}

int32_t PlayerAttackObjectManager::getSide() const {
    // Read live: the fighter makes its manager while it is still being built.
    const int32_t side = character_ ? character_->getAttackOwnerIndex() : side_;
    // Any index other than 1 counts as side 0, so the masks are defined for every value.
    return side == 1 ? 1 : 0;
}

HitCheckManager* PlayerAttackObjectManager::getHitCheckManager() const {
    // May still be null; activate then starts the attack without collision groups.
    return hitCheck_ ? hitCheck_ : HitCheckManager::getInstance();
}

std::shared_ptr<PlayerAttackObjectManager::State> PlayerAttackObjectManager::findStateByKey(
    uint64_t key) const {
    // A resolver replaces the motion head completely: when it returns null, the motion head is not
    // asked.
    if (stateResolver_) return stateResolver_(key);
    return motionHead_ ? motionHead_->findStateByKey(key) : nullptr;
}

// Returns the new attack's id, or kNoAttack with nothing queued. The attack is only pending here:
// it gets its groups and its first update after postUpdate has drained the pending list.
int32_t PlayerAttackObjectManager::createAttack(const std::shared_ptr<State>& state, const char* attackName,
                                                const char* hitName, float startOffset) {
    if (!state || state->id == CharacterMotHead::kKilledId) return kNoAttack;
    const PlayerAttackData* attack = attackDataHandle_ ? attackDataHandle_->findAttack(attackName) : nullptr;
    if (!attack) return kNoAttack;
    const PlayerAttackHitData* hit = hitDataHandle_ ? hitDataHandle_->findHit(hitName) : nullptr;
    bool builtIn = false;
    if (!hit) {
        // The built-in record is used only when the loaded file has no record of that name. The
        // null test has to come first, since strcmp must not be given a null pointer.
        if (!hitName || std::strcmp(hitName, PlayerAttackHitDataFileHandle::kDummyHitName) != 0)
            return kNoAttack;
        hit = &PlayerAttackHitDataFileHandle::dummyHit();
        builtIn = true;
    }

    AttackPtr object;
    // Kinds 0 and 1 are made here from pooled memory; higher kinds come from the shot factory,
    // which may decline by returning null.
    if (attack->kind > 1) {
        if (!g_shotFactory) return kNoAttack;
        object = g_shotFactory(character_, state, this);
        if (!object) return kNoAttack;
    } else {
        object = std::allocate_shared<PlayerAttackObjectGrapple>(
            KV::PoolAllocator<PlayerAttackObjectGrapple>(), character_, state, this);
    }
    // Has to precede the queueing: buildGroup makes no group for an attack whose records are still
    // null.
    object->setup(*attack, *hit, startOffset);
    if (builtIn) object->setFlag11(true);

    // Ids wrap after 2^20 attacks; a long-lived attack must not be shadowed by a new one.
    if (findObject(object->getId())) return kNoAttack;
    append(pendingList_, object);
    return object->getId();
}

int32_t PlayerAttackObjectManager::startScriptAttack(const std::shared_ptr<State>& state,
                                                     const char* attackName, const char* hitName,
                                                     float startOffset, bool flag18) {
    const int32_t id = createAttack(state, attackName, hitName, startOffset);
    if (id == kNoAttack) return kNoAttack;
    // Looked up again because createAttack returns only the id. Flag and attribute are thus set
    // while the attack is still pending, before any group is built for it.
    if (AttackPtr attack = findObject(id)) {
        attack->setFlag18(flag18);
        if (character_) attack->setAttribute(character_->getAttackOwnerAttribute());
    }
    return id;
}

// Covers pending attacks too, so an id can be used as soon as createAttack returns it. The keep
// list is left out: an ended attack is no longer found even while someone still holds it. Slots
// emptied during a pass are null and skipped.
PlayerAttackObjectManager::AttackPtr PlayerAttackObjectManager::findObject(int32_t id) const {
    for (const AttackPtr& attack : activeList_)
        if (attack && attack->getId() == id) return attack;
    for (const AttackPtr& attack : pendingList_)
        if (attack && attack->getId() == id) return attack;
    return nullptr;
}

// Pending shots are included, so several shots started in the same step already count against a
// limit.
int32_t PlayerAttackObjectManager::countLiveShots() const {
    int32_t count = 0;
    for (const AttackList* list : {&activeList_, &pendingList_})
        for (const AttackPtr& attack : *list)
            if (attack && attack->isShot()) ++count;
    return count;
}

void PlayerAttackObjectManager::removeObject(int32_t id) {
    for (auto it = activeList_.begin(); it != activeList_.end(); ++it) {
        if (*it && (*it)->getId() == id) {
            // An active attack has registered groups and must go through removeActive. A pending
            // one has none yet, so recycling its list entry is enough.
            removeActive(it);
            return;
        }
    }
    for (auto it = pendingList_.begin(); it != pendingList_.end(); ++it) {
        if (*it && (*it)->getId() == id) {
            recycle(pendingList_, it);
            return;
        }
    }
}

// Takes each listed group out of the hit-check manager first and out of the registry second,
// because the registry's reference may be the last one. The whole map is searched, as its keys are
// part numbers or allocated keys and not the registered ids in the list.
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
            if (!match) {
                ++entry;
                continue;
            }
            // Taken before the extract, after which the old iterator can no longer be advanced
            // through the map.
            const auto next = std::next(entry);
            GroupNode node = groups.extract(entry);
            std::shared_ptr<CHitGroup> ended = std::move(node.mapped());
            // Only a group no one else holds is reused; another holder keeps it alive as before.
            if (ended.use_count() == 1 && spareGroups_.size() < spareGroups_.capacity()) {
                // Out of the hit-check manager now, as when the group ended with its attack.
                ended->leaveHitCheck();
                spareGroups_.push_back(std::move(ended));
            }
            ended.reset();
            // The node goes back with an empty group pointer, since its group was moved out above.
            // Spare nodes therefore keep no group alive.
            if (spareGroupNodes_.size() < spareGroupNodes_.capacity())
                spareGroupNodes_.push_back(std::move(node));
            entry = next;
        }
    }
    // With the ids gone, a second call for the same attack does nothing. The vector's storage
    // survives for keepIdStorage.
    ids.clear();
}

void PlayerAttackObjectManager::append(AttackList& list, AttackPtr attack) {
    if (spareEntries_.empty()) {
        list.push_back(std::move(attack));
        return;
    }
    // Splicing moves the list entry itself, so nothing is allocated and iterators to other entries
    // stay valid.
    list.splice(list.end(), spareEntries_, spareEntries_.begin());
    list.back() = std::move(attack);
}

PlayerAttackObjectManager::AttackList::iterator PlayerAttackObjectManager::recycle(
    AttackList& list, AttackList::iterator position) {
    ++departures_;
    // Must be read before the splice: afterwards position belongs to spareEntries_, and advancing
    // it would walk the wrong list.
    const auto next = std::next(position);
    position->reset();
    spareEntries_.splice(spareEntries_.end(), list, position);
    return next;
}

void PlayerAttackObjectManager::dropUnheldKept() {
    // Every entry is judged before any attack is released, as releasing one may leave another
    // (a shot its generator held) without holders only for the next pass.
    const bool hadSpare = !spareEntries_.empty();
    const auto lastSpare = hadSpare ? std::prev(spareEntries_.end()) : spareEntries_.end();
    for (auto it = keepList_.begin(); it != keepList_.end();) {
        const auto next = std::next(it);
        // A count of 1 means that only the keep list holds the attack. If a generator holds a
        // shot, the generator may have count 1 while the shot has 2: this pass takes the
        // generator, its release lowers the shot to 1, and the next pass takes the shot.
        if (it->use_count() == 1) spareEntries_.splice(spareEntries_.end(), keepList_, it);
        it = next;
    }
    // Starts just behind the old last spare, so only the entries moved by the loop above are
    // reset. If there were no spares, every entry is new and the walk starts at the front.
    for (auto it = hadSpare ? std::next(lastSpare) : spareEntries_.begin(); it != spareEntries_.end(); ++it)
        it->reset();
}

void PlayerAttackObjectManager::recycleAll(AttackList& list) {
    while (!list.empty()) recycle(list, list.begin());
}

void PlayerAttackObjectManager::lendIdStorage(std::vector<int32_t>& ids) {
    // An attack that already has storage keeps it; if the store is empty, its vector simply
    // allocates on the first push.
    if (ids.capacity() > 0 || spareIds_.empty()) return;
    ids.swap(spareIds_.back());
    spareIds_.pop_back();
}

void PlayerAttackObjectManager::keepIdStorage(std::vector<int32_t>& ids) {
    ids.clear();
    // At the ceiling the attack keeps its vector, which frees its storage along with the attack.
    if (ids.capacity() == 0 || spareIds_.size() >= spareIds_.capacity()) return;
    spareIds_.emplace_back().swap(ids);
}

// Ends an active attack and returns the next position to visit. The groups go first, as they carry
// a bare pointer to the attack as owner data. The attack object itself stays in the keep list
// until dropUnheldKept finds no other holder.
PlayerAttackObjectManager::AttackList::iterator PlayerAttackObjectManager::removeActive(
    AttackList::iterator position) {
    ++departures_;
    // A copy, because the slot is reset below while the attack is still in use.
    AttackPtr attack = *position;
    HitCheckManager* hitCheck = getHitCheckManager();
    unregisterGroups(attack->getHitGroupIds(), hitCheck);
    unregisterGroups(attack->getClashGroupIds(), hitCheck);
    keepIdStorage(attack->getHitGroupIds());
    keepIdStorage(attack->getClashGroupIds());
    attack->setActive(false);
    if (passDepth_ > 0) {
        // An attack's own step may end another attack; the walking pass erases the slot.
        position->reset();
        return std::next(position);
    }
    return recycle(activeList_, position);
}

// Called only at depth zero: an outer pass might still be standing on one of these slots.
void PlayerAttackObjectManager::eraseEmptySlots() {
    for (auto it = activeList_.begin(); it != activeList_.end();)
        it = *it ? std::next(it) : recycle(activeList_, it);
}

void PlayerAttackObjectManager::update() {
    HitCheckManager* hitCheck = getHitCheckManager();
    ++passDepth_;
    for (auto it = activeList_.begin(); it != activeList_.end();) {
        // Holds the attack through its own update, which may remove it from the list.
        AttackPtr attack = *it;
        // The last test matters when an attack removes itself inside update: its slot is already
        // null, and removeActive would then work on a null pointer.
        if (attack && !attack->update(hitCheck) && *it == attack)
            it = removeActive(it);
        else
            ++it;
    }
    --passDepth_;
    if (passDepth_ == 0) eraseEmptySlots();
    dropUnheldKept();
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
    // Runs after the walk, so a new attack gets no postUpdate before its first update. An attack
    // whose id is already active is refused by activate and dropped here.
    while (!pendingList_.empty()) {
        // Moved out before the entry is recycled, since recycle resets the entry and could release
        // the attack.
        AttackPtr attack = std::move(pendingList_.front());
        recycle(pendingList_, pendingList_.begin());
        activate(attack);
    }
    // Empty slots take no number, so the indices stay dense: A, an empty slot and C get 0 for A
    // and 1 for C.
    int32_t index = 0;
    for (const AttackPtr& attack : activeList_)
        if (attack) attack->setListIndex(index++);
}

uint32_t PlayerAttackObjectManager::nextAllocatedKey() const {
    const auto& groups = registry_->attackGroups;
    // One above the highest key in use, whatever kind of key that is: keys 3 and 7 give 8. The
    // fixed first key applies only to an empty map.
    return groups.empty() ? kFirstAllocatedKey : groups.rbegin()->first + 1;
}

// Builds one disabled group from the attack's records and enters it in the registry, which owns it
// from then on. activate calls this twice, so the hit group and the clash group are separate
// objects with the same area. Returns null before setup.
std::shared_ptr<CHitGroup> PlayerAttackObjectManager::buildGroup(const PlayerAttackObject& attack) {
    const PlayerAttackHitData* hit = attack.getHitData();
    const PlayerAttackData* data = attack.getAttackData();
    if (!hit || !data) return nullptr;

    std::shared_ptr<CHitGroup> group;
    uint32_t key = hit->part;
    // A known body part lends its shapes as a copy, so the part's own group stays unchanged.
    // Otherwise the group starts empty under the record's part number, or under an allocated key
    // for kAnyPart. Several attacks may share a part key.
    const auto part = registry_->partGroups.find(static_cast<int32_t>(hit->part));
    if (part != registry_->partGroups.end() && part->second) {
        group = takeGroup(part->second);
    } else {
        group = takeGroup(nullptr);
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
        // A strike with neither shapes nor followYaw has nothing to place and keeps the matrix it
        // came with.
        group->addShape(shape);
    } else if (hit->followYaw || group->getShapeCount() > 0) {
        Matrix matrix = partMatrix(*hit);
        if (hit->followYaw) {
            // Multiplied last, so the yaw turns the offset as well: with a quarter turn, offset
            // (0, 0, 1) becomes (1, 0, 0). The yaw is read once, when the group is built.
            const Matrix yaw = rotationY(character_ ? character_->getLookYaw() : 0.0f);
            matrix = kvAnimation::multiplyMatrix44(&matrix, &yaw);
            group->setTranslationOnly(true);
        }
        group->setMatrix(matrix);
    }

    group->setCheckMask(checkMaskFor(*data, getSide()));
    group->setSideMask(getSide() == 0 ? 1u : 2u);
    registerAttackGroup(key, group);
    return group;
}

// A null source asks for an empty group. Spare groups are used first, and a new one is made only
// when none is left.
std::shared_ptr<CHitGroup> PlayerAttackObjectManager::takeGroup(const CHitGroup* source) {
    if (spareGroups_.empty())
        return source ? std::make_shared<CHitGroup>(*source, true) : std::make_shared<CHitGroup>(true);
    std::shared_ptr<CHitGroup> group = std::move(spareGroups_.back());
    spareGroups_.pop_back();
    group->reuseAs(source, &spareShapes_);
    return group;
}

void PlayerAttackObjectManager::registerAttackGroup(uint32_t key, const std::shared_ptr<CHitGroup>& group) {
    auto& groups = registry_->attackGroups;
    if (spareGroupNodes_.empty()) {
        groups.emplace(key, group);
        return;
    }
    GroupNode node = std::move(spareGroupNodes_.back());
    spareGroupNodes_.pop_back();
    // A key can be changed only while the node is outside the map, so it is set before the insert.
    node.key() = key;
    node.mapped() = group;
    // Like emplace, a node goes after the entries of the same key.
    groups.insert(std::move(node));
}

// Returns false for a null attack or an id that is already active. Without a hit-check manager the
// attack still becomes active and the result is true.
bool PlayerAttackObjectManager::activate(const AttackPtr& attack) {
    if (!attack) return false;
    for (const AttackPtr& running : activeList_)
        if (running && running->getId() == attack->getId()) return false;
    append(activeList_, attack);
    // A second reference, which keeps the attack alive after it has left the active list.
    append(keepList_, attack);

    HitCheckManager* hitCheck = getHitCheckManager();
    if (!hitCheck) return true;
    if (std::shared_ptr<CHitGroup> group = buildGroup(*attack)) {
        group->setOwnerData(attack.get());
        group->setEnabled(false);
        lendIdStorage(attack->getHitGroupIds());
        // The returned id is the attack's only link to its group; unregisterGroups needs it to end
        // the group later.
        attack->getHitGroupIds().push_back(static_cast<int32_t>(hitCheck->addAttackGroup(group.get())));
    }
    // Must follow the hit group, whose registered id goes into this group's ignore list. Only this
    // group gets the callback, so clashes are reported to YarareCallback::onHit.
    if (std::shared_ptr<CHitGroup> clash = buildGroup(*attack)) {
        clash->setOwnerData(attack.get());
        clash->setEnabled(false);
        clash->setCallback(clashCallback_.get(), 0);
        clash->setCallbackEnabled(true);
        lendIdStorage(attack->getClashGroupIds());
        attack->getClashGroupIds().push_back(static_cast<int32_t>(hitCheck->addClashGroup(clash.get())));
        // An attack never clashes with its own striking area.
        for (int32_t id : attack->getHitGroupIds()) clash->addIgnoreId(static_cast<uint32_t>(id));
    }
    return true;
}

// Active attacks go through removeActive to lose their groups. Called inside a pass, it leaves
// empty slots for that pass to clear. Emptying the keep list drops only this manager's references;
// other holders keep theirs.
void PlayerAttackObjectManager::clear() {
    for (auto it = activeList_.begin(); it != activeList_.end();) {
        if (*it)
            it = removeActive(it);
        else
            ++it;
    }
    if (passDepth_ == 0) eraseEmptySlots();
    recycleAll(pendingList_);
    recycleAll(keepList_);
}

void PlayerAttackObjectManager::registerPartGroup(CHitGroup* group) {
    if (!group) return;
    // Stores a bare pointer that buildGroup reads later, so the group must outlive its entry. A
    // second group with the same id replaces the first.
    registry_->partGroups[group->getId()] = group;
    // Set-up: spare groups that have no shapes yet take copies of this part's now, so that the
    // fight's first attacks assign shapes in place instead of making them.
    for (const std::shared_ptr<CHitGroup>& spare : spareGroups_)
        if (spare->getShapeCount() == 0) spare->reuseAs(group, &spareShapes_);
    // The copies may have taken spare shapes that shots would use.
    topUpShotShapes();
}

void PlayerAttackObjectManager::clearPartGroups() {
    // Running attacks are unaffected, as takeGroup gave them copies of the parts.
    registry_->partGroups.clear();
}

// An attack whose class has no serializer is left out and so will be gone after a restore. Ended
// attacks in the keep list are not captured.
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
    // A restore recycles the very entries that a running pass is walking over.
    if (passDepth_ > 0) return false;
    // Every object is made before anything is cleared, so a failed create returns false with the
    // running attacks untouched.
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
    // The objects before the restore stay alive until the fighters' references have moved on.
    std::vector<AttackPtr> previous;
    for (const AttackList* list : {&activeList_, &pendingList_, &keepList_})
        previous.insert(previous.end(), list->begin(), list->end());
    clear();
    // Groups are not part of a snapshot: activate builds and registers new ones, so the attacks
    // get fresh group ids.
    for (const AttackPtr& attack : active) activate(attack);
    for (AttackPtr& attack : pending) append(pendingList_, std::move(attack));
    int32_t index = 0;
    for (const AttackPtr& attack : activeList_) attack->setListIndex(index++);
    // Comes after both lists are filled, because references are matched by id. The previous
    // objects are let go only when this function returns.
    repointFighterReferences();
    return true;
}

// Both fighters' references to this manager's attacks move to the restored object of the same id;
// one without a restored twin is dropped, so nothing refers to an object from before the restore.
void PlayerAttackObjectManager::repointFighterReferences() {
    if (!character_) return;
    character_->repointAttacks(*this);
    if (AttackOwner* opponent = character_->getAttackOpponent()) opponent->repointAttacks(*this);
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
    // Owner data is an untyped pointer, so it is read as an attack only if the id leads back to
    // this very group and its category is attack or clash.
    if (hitCheck->findGroup(registered) != &other ||
        (category != HitCheckManager::kAttack && category != HitCheckManager::kClash))
        return;
    const auto* opponent = static_cast<const PlayerAttackObject*>(other.getOwnerData());
    // An opposing attack outside its active window cannot cancel this one.
    if (!opponent || !opponent->isActiveNow(true)) return;
    const PlayerAttackData* mine = attack->getAttackData();
    const PlayerAttackData* theirs = opponent->getAttackData();
    if (!mine || !theirs) return;
    // Judges only the attack that owns this clash group; the opposing attack is left as it is.
    if (attack_clash::cancelsOwn(mine->clashClass, mine->clashStrength, theirs->clashClass,
                                 theirs->clashStrength))
        attack->cancel();
}
