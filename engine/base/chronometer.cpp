/*
 * Scales time through a tree in which a node's effective speed is the product of the local speeds
 * from the root down to it. Adding a speed entry only queues it under a key; the manager's
 * update() then counts entries down, multiplies those in force into local speeds and recomputes
 * the tree from the base chronometer. A layout change re-parents slots at once and retires the
 * queued entries at the next update(). Parents hold their children weakly, so whoever creates a
 * chronometer must keep it alive.
 */
#include "base/chronometer.h"

#include <algorithm>
#include <utility>

#include "base/sys/fixed_block_pool.h"

namespace {
ChronometerManager* g_chronometerManager = nullptr;
// Standing still: chronometers parented to it have effective speed 0.
std::shared_ptr<Chronometer> g_stoppedChronometer;

constexpr float kStoppedSpeed = 0.0f;

// Both are slot numbers. With the links below, slot 6 runs at the product of the local speeds of
// slots 6, 4, 2, 1 and 0.
struct ParentLink {
    int child;
    int parent;
};
// Layout 0, applied in this order.
constexpr ParentLink kNormalLinks[] = {{1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 2},
                                       {6, 4}, {7, 5}, {8, 2}, {9, 1}};
// Slots that stand still while one fighter alone moves.
constexpr int kPlayer0AloneStopped[] = {3, 5, 6, 7, 8, 9};
constexpr int kPlayer1AloneStopped[] = {3, 4, 6, 7, 8, 9};

// The factor 0 gives effective speed 0 whatever the base runs at. Hanging below the base keeps the
// frozen slots within reach of the recompute that update() starts there.
void ensureStoppedChronometer(const std::shared_ptr<Chronometer>& base) {
    if (g_stoppedChronometer) return;
    g_stoppedChronometer = Chronometer::create(kStoppedSpeed);
    g_stoppedChronometer->setParent(base);
}
}  // namespace

// ---- Chronometer ------------------------------------------------------------------------------------

std::shared_ptr<Chronometer> Chronometer::create(float localSpeed) {
    // Shots make one each while a round runs: the blocks come from the pools taken at set-up.
    return std::allocate_shared<Chronometer>(KV::PoolAllocator<Chronometer>(), localSpeed);
}

Chronometer::Chronometer(float localSpeed) : localSpeed_(localSpeed), speed_(localSpeed) {}

// By now the weak references to this object have expired, so children can recognise it only
// through parentAddress_.
Chronometer::~Chronometer() {
    std::shared_ptr<Chronometer> parent = parent_.lock();
    if (parent) parent->removeChild(this);
    // Move the children up; take the list first, since re-parenting does not touch it but a child
    // may be the last owner of something that does.
    std::vector<std::weak_ptr<Chronometer>> children = std::move(children_);
    for (const std::weak_ptr<Chronometer>& weak : children) {
        std::shared_ptr<Chronometer> child = weak.lock();
        if (!child || !child->isParent(this)) continue;
        if (parent) {
            child->setParent(parent);
        } else {
            child->parent_.reset();
            child->parentAddress_ = nullptr;
            child->updateSpeed();
        }
    }
}

bool Chronometer::isParent(const Chronometer* chronometer) const {
    return chronometer != nullptr && parentAddress_ == chronometer;
}

// Drops expired entries along with the child, which also covers a child that is just being
// destroyed.
void Chronometer::removeChild(const Chronometer* child) {
    std::erase_if(children_, [child](const std::weak_ptr<Chronometer>& weak) {
        std::shared_ptr<Chronometer> living = weak.lock();
        return !living || living.get() == child;
    });
}

void Chronometer::setParent(const std::shared_ptr<Chronometer>& parent) {
    if (parent.get() == this) return;
    std::shared_ptr<Chronometer> oldParent = parent_.lock();
    if (parent && oldParent == parent) return;
    // A root has nothing to leave. A set address with an expired parent still has to be cleared,
    // so that case goes on.
    if (!parent && !oldParent && parentAddress_ == nullptr) return;
    // A descendant as parent would close a loop and recurse without end.
    for (const Chronometer* up = parent.get(); up; up = up->parent_.lock().get()) {
        if (up->isParent(this)) return;
    }
    if (oldParent) oldParent->removeChild(this);
    parent_ = parent;
    parentAddress_ = parent.get();
    // weak_from_this() is empty unless a shared pointer owns this object, and the parent could
    // then never pass its speed down.
    if (parent) parent->children_.push_back(weak_from_this());
    updateSpeed();
}

void Chronometer::setSpeed(float localSpeed) {
    localSpeed_ = localSpeed;
    updateSpeed();
}

// Takes the parent's effective speed as it stands and does not look further up, so the parent must
// be current. Local 0.5 under a parent at 0.5 gives 0.25.
void Chronometer::updateSpeed() {
    std::shared_ptr<Chronometer> parent = parent_.lock();
    speed_ = parent ? parent->speed_ * localSpeed_ : localSpeed_;
    updateChildren();
}

void Chronometer::updateChildren() {
    // The index stays put after an erase, because the next child has moved into that place.
    for (size_t i = 0; i < children_.size();) {
        std::shared_ptr<Chronometer> child = children_[i].lock();
        if (child && child->isParent(this)) {
            // A child naming this living chronometer as parent would lock its link to find this one.
            child->speed_ = speed_ * child->localSpeed_;
            child->updateChildren();
            ++i;
        } else {
            children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Filters without pruning, so stale entries stay in the list until the next recompute or removal.
size_t Chronometer::getChildCount() const {
    return static_cast<size_t>(std::count_if(children_.begin(), children_.end(), [this](const auto& weak) {
        std::shared_ptr<Chronometer> child = weak.lock();
        return child && child->isParent(this);
    }));
}

// ---- ChronometerManager -----------------------------------------------------------------------------

ChronometerManager* ChronometerManager::getInstance() {
    return g_chronometerManager;
}

ChronometerManager* ChronometerManager::createInstance() {
    if (!g_chronometerManager) g_chronometerManager = new ChronometerManager();
    return g_chronometerManager;
}

void ChronometerManager::destroyInstance() {
    if (!g_chronometerManager) return;
    // Must go before a new manager is made: ensureStoppedChronometer keeps whichever one exists,
    // and it would still hang below the old base.
    g_stoppedChronometer.reset();
    for (std::vector<SpeedEntry>& list : g_chronometerManager->entries_) list.clear();
    delete g_chronometerManager;
    g_chronometerManager = nullptr;
}

std::shared_ptr<Chronometer> ChronometerManager::getStoppedChronometer() {
    return g_stoppedChronometer;
}

// 3 is none of the layouts, so the closing setLayout(kLayoutNormal) does not return early and
// links the slots for the first time.
ChronometerManager::ChronometerManager() : layout_(3) {
    for (std::shared_ptr<Chronometer>& chronometer : chronometers_) {
        chronometer = Chronometer::create(1.0f);
        // The shots' chronometers hang below the slots while a round runs.
        chronometer->children_.reserve(kReservedChildren);
    }
    for (std::vector<SpeedEntry>& list : entries_) list.reserve(kReservedEntries);
    ensureStoppedChronometer(chronometers_[kBaseSlot]);
    setLayout(kLayoutNormal);
}

ChronometerManager::~ChronometerManager() = default;

void ChronometerManager::reparent(int slot, const std::shared_ptr<Chronometer>& parent) {
    chronometers_[slot]->setParent(parent);
}

void ChronometerManager::applyLayout(int layout) {
    if (layout == kLayoutNormal) {
        for (const ParentLink& link : kNormalLinks) reparent(link.child, chronometers_[link.parent]);
        return;
    }
    // The stopped chronometer is made with the manager; should it be gone, the frozen slots must
    // still stand still rather than become roots running at full speed.
    ensureStoppedChronometer(chronometers_[kBaseSlot]);
    const std::shared_ptr<Chronometer>& stopped = g_stoppedChronometer;
    const bool player0 = layout == kLayoutPlayer0Alone;
    // Slots 1 and 2 keep their normal parents. Slots 6 and 7 are in both lists, so the shots of
    // the fighter who moves are frozen too.
    for (int slot : player0 ? kPlayer0AloneStopped : kPlayer1AloneStopped) reparent(slot, stopped);
    reparent(player0 ? kPlayer0Slot : kPlayer1Slot, chronometers_[kBattleSlot]);
}

void ChronometerManager::setLayout(int layout) {
    if (layout == layout_) return;
    if (layout != kLayoutNormal && layout != kLayoutPlayer0Alone && layout != kLayoutPlayer1Alone) return;
    applyLayout(layout);
    layout_ = layout;
    for (std::vector<SpeedEntry>& list : entries_) {
        // The next update() drops these entries without applying them again and restores their
        // targets; until then the slots keep the local speeds stored last.
        for (SpeedEntry& entry : list) entry.replaced = true;
    }
}

// Keeps priorities ascending, with equal ones in order of arrival: adding 0 to {0, 4} gives {0, 0,
// 4} with the new entry second.
void ChronometerManager::insertEntry(std::vector<SpeedEntry>& list, SpeedEntry entry) {
    auto at = std::find_if(list.begin(), list.end(),
                           [&entry](const SpeedEntry& other) { return other.priority > entry.priority; });
    list.insert(at, std::move(entry));
}

std::optional<SpeedEntry> ChronometerManager::addSpeedEntry(int /*owner*/, int key, int priority, float speed,
                                                            float duration, float delay) {
    if (key < 0 || key >= kKeyCount) return std::nullopt;
    std::vector<SpeedEntry>& list = entries_[key];
    for (SpeedEntry& entry : list) {
        // The older entry ends at the next update() even if the new one still has a delay to wait
        // out.
        if (entry.priority == priority) entry.replaced = true;
    }
    SpeedEntry entry;
    entry.delay = delay;
    entry.duration = duration;
    entry.speed = speed;
    entry.priority = priority;
    insertEntry(list, entry);
    // The caller gets a copy; changing it does not affect the queued entry.
    return entry;
}

std::optional<SpeedEntry> ChronometerManager::addEventSpeedEntry(int owner, float speed, float duration,
                                                                 float delay) {
    return addSpeedEntry(owner, kBattleSlot, kEventPriority, speed, duration, delay);
}

std::optional<SpeedEntry> ChronometerManager::addTargetSpeedEntry(int /*owner*/,
                                                                  const std::shared_ptr<Chronometer>& target,
                                                                  float speed, float duration, float delay) {
    if (!target) return std::nullopt;
    std::vector<SpeedEntry>& list = entries_[kTargetKey];
    for (SpeedEntry& entry : list) {
        // Entries here share one priority, so the older one comes first in the list. It restores
        // the target before the new one saves its speed, which keeps a slowed speed from being
        // saved as the original.
        if (!entry.replaced && entry.target.lock() == target) entry.replaced = true;
    }
    SpeedEntry entry;
    entry.delay = delay;
    entry.duration = duration;
    entry.speed = speed;
    entry.priority = kEventPriority;
    entry.hasTarget = true;
    entry.target = target;
    insertEntry(list, entry);
    return entry;
}

// The first match can be an older, replaced entry that the next update() has yet to remove.
int ChronometerManager::getEntryState(int /*owner*/, int key, int priority) const {
    for (const SpeedEntry& entry : getEntries(key)) {
        if (entry.priority == priority) return entry.delay < 0.0f ? 1 : 2;
    }
    return 0;
}

float ChronometerManager::getSpeed(int which) const {
    const int slot = which == 0 ? kPlayer0Slot : which == 1 ? kPlayer1Slot : kBattleSlot;
    return chronometers_[slot]->getSpeed();
}

std::shared_ptr<Chronometer> ChronometerManager::getChronometer(int slot) const {
    if (slot < 0 || slot >= kChronometerCount) return nullptr;
    return chronometers_[slot];
}

// The slot stores only a weak reference, so the chronometer lasts as long as the caller holds the
// returned pointer.
std::shared_ptr<Chronometer> ChronometerManager::createChronometer(int slot) {
    std::shared_ptr<Chronometer> chronometer = Chronometer::create(1.0f);
    if (slot >= 0 && slot < kChronometerCount) chronometer->setParent(chronometers_[slot]);
    return chronometer;
}

std::shared_ptr<Chronometer> ChronometerManager::createShotChronometer(int category) {
    return createChronometer(category == 0   ? kPlayer0ShotSlot
                             : category == 1 ? kPlayer1ShotSlot
                                             : kBattleSlot);
}

const std::vector<SpeedEntry>& ChronometerManager::getEntries(int key) const {
    static const std::vector<SpeedEntry> kNone;
    if (key < 0 || key >= kKeyCount) return kNone;
    return entries_[key];
}

namespace {
// Puts the target back to its speed from before the entry applied.
void restoreTarget(const SpeedEntry& entry) {
    // An entry that ended before it first applied has saved nothing and must leave the target
    // alone.
    if (!entry.hasTarget || !entry.saved) return;
    if (std::shared_ptr<Chronometer> target = entry.target.lock()) target->setSpeed(entry.savedSpeed);
}
}  // namespace

// Walks the entries in priority order, removes those that end and combines the rest: two active
// entries of 0.5 on one slot give 0.25.
void ChronometerManager::updateKey(int key) {
    std::vector<SpeedEntry>& list = entries_[key];
    float product = 1.0f;
    for (size_t i = 0; i < list.size();) {
        SpeedEntry& entry = list[i];
        // The base speed comes from the previous recompute, so a change to slot 0 affects the
        // countdown one update later.
        const float step = chronometers_[kBaseSlot]->getSpeed();
        bool ends = false;
        // Zero still counts as waiting. At step 1 a delay of 2 goes to 1, 0 and then -1, so the
        // entry applies in the third update.
        if (entry.delay >= 0.0f) {
            entry.delay -= step;
            if (entry.delay >= 0.0f) {
                // Still waiting; a waiting entry that was superseded never applies.
                if (entry.replaced) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    ++i;
                }
                continue;
            }
        }
        // At step 1 a duration of 3 applies in three updates and ends in the fourth; a duration of
        // 0 never applies. A negative one is not counted down.
        if (entry.duration >= 0.0f) {
            entry.duration -= step;
            ends = entry.duration < 0.0f;
        }
        if (!ends && entry.replaced) ends = true;
        if (!ends) {
            product *= entry.speed;
            if (entry.hasTarget) {
                if (std::shared_ptr<Chronometer> target = entry.target.lock()) {
                    // Saved once only, since from the second step on the target already runs at
                    // the entry's own speed.
                    if (!entry.saved) {
                        entry.saved = true;
                        entry.savedSpeed = target->getLocalSpeed();
                    }
                    target->setSpeed(product);
                }
                // Targets are independent, so one entry's factor must not carry over to the next.
                product = 1.0f;
            }
            ++i;
            continue;
        }
        // Restore before erasing, because entry refers into the list.
        restoreTarget(entry);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // An emptied list needs no store, as update() has already put the slot back to 1.0.
    if (!list.empty() && key != kTargetKey) chronometers_[key]->storeLocalSpeed(product);
}

// Local speeds start from 1.0 each time, so an ended factor vanishes without being undone. The
// recompute comes last, when every key has stored its product.
void ChronometerManager::update() {
    for (std::shared_ptr<Chronometer>& chronometer : chronometers_) chronometer->storeLocalSpeed(1.0f);
    // A key without entries stores nothing: most keys have none in a step.
    for (int key = 0; key < kKeyCount; ++key) {
        if (!entries_[static_cast<size_t>(key)].empty()) updateKey(key);
    }
    chronometers_[kBaseSlot]->updateSpeed();
}
