/*
 * Runs one attack of a fighter within the frames of the motion state that started it. The
 * constructor ties the attack to that state by a weak reference and a key, and setup copies the
 * records and works out the active window. After that, update counts down the pause between hits
 * and switches the hit and clash groups to match, while onHit uses up the hit count. Nearly every
 * query goes through lockOwnerState, so an attack whose state has ended or moved on stops being
 * active. The serializer copies the fields and keeps the owner state as a key, to be found again
 * on restore.
 */
#include "combat/attack/player_attack_object.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "base/chronometer.h"
#include "base/sys/fixed_block_pool.h"
#include "combat/attack/player_attack_object_manager.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_group.h"

namespace {

// Shared by all attacks. Relaxed order is enough because only the distinct number matters, not the
// order of other memory; the constructor adds one, so the first number handed out is 1 before
// masking.
std::atomic<uint32_t> g_attackIdCounter{0};

// Text buffers come from the block pools; the deleter remembers the size they were taken with.
struct PooledTextDeleter {
    size_t size = 0;
    void operator()(char* texts) const noexcept { KV::BlockPools::instance().deallocate(texts, size, 1); }
};

// A record copy together with one buffer that holds all its texts.
template <class Record>
struct OwnedRecord {
    // The record's text pointers lead into texts, so both must live and die together.
    Record record;
    std::unique_ptr<char[], PooledTextDeleter> texts;
};

// Moves every text the fields point at into one buffer owned beside the copy.
template <class Record>
std::shared_ptr<Record> copyWithTexts(const Record& source,
                                      std::initializer_list<const char * Record::*> fields,
                                      const char* const* extra = nullptr, size_t extraCount = 0,
                                      const char** extraOut = nullptr) {
    // Attacks start many times a round; the copy and its texts reuse pooled blocks.
    auto owned = std::allocate_shared<OwnedRecord<Record>>(KV::PoolAllocator<OwnedRecord<Record>>());
    // Copies the source's pointers too; those in fields are redirected below, while pointers
    // passed as extra are left for the caller to replace.
    owned->record = source;
    // First pass: the exact size with terminators, so "AB" and "CDE" need 3 + 4 = 7 bytes. The
    // second pass must visit the same texts, or the cursor would run past the buffer.
    size_t total = 0;
    for (auto field : fields)
        if (source.*field) total += std::strlen(source.*field) + 1;
    for (size_t i = 0; i < extraCount; ++i)
        if (extra[i]) total += std::strlen(extra[i]) + 1;
    // With no texts at all nothing is allocated and extraOut is not written, so the caller has to
    // clear it beforehand.
    if (total > 0) {
        owned->texts = std::unique_ptr<char[], PooledTextDeleter>(
            static_cast<char*>(KV::BlockPools::instance().allocate(total, 1)), PooledTextDeleter{total});
        char* cursor = owned->texts.get();
        auto place = [&cursor](const char* text) -> const char* {
            if (!text) return nullptr;
            size_t length = std::strlen(text) + 1;
            std::memcpy(cursor, text, length);
            const char* placed = cursor;
            cursor += length;
            return placed;
        };
        for (auto field : fields) owned->record.*field = place(source.*field);
        for (size_t i = 0; i < extraCount; ++i) extraOut[i] = place(extra[i]);
    }
    // Points at the record but shares ownership of the whole block, which keeps the texts alive as
    // long as the record is held.
    return std::shared_ptr<Record>(owned, &owned->record);
}

// The header name an attack reports: the owner's, or that of the nearest state up the parent chain
// whose first motion line plays on a layer.
const CharacterMotHead::State* headerStateOf(const CharacterMotHead::State& owner) {
    // The caller keeps owner alive; held does the same for the parent being looked at. The depth
    // limit ends the walk even if the parent links form a loop.
    const CharacterMotHead::StateInfo* state = &owner;
    std::shared_ptr<CharacterMotHead::State> held;
    for (int depth = 0; state && depth <= CharacterMotHead::kMaxStateDepth; ++depth) {
        if (state->lines[0].hasLayer()) return static_cast<const CharacterMotHead::State*>(state);
        held = state->parent.lock();
        state = held.get();
    }
    return nullptr;
}

}  // namespace

// A null owner is allowed: the attack then has no state to follow, and lockOwnerState gives null.
PlayerAttackObject::PlayerAttackObject(AttackOwner* character, const std::shared_ptr<State>& owner,
                                       PlayerAttackObjectManager* manager)
    : character_(character),
      manager_(manager),
      id_(static_cast<int32_t>((g_attackIdCounter.fetch_add(1, std::memory_order_relaxed) + 1) & kIdMask)),
      ownerState_(owner) {
    if (owner) {
        ownerStateId_ = static_cast<uint32_t>(owner->id);
        ownerShiftCount_ = static_cast<uint32_t>(owner->shiftCount);
        if (const State* named = headerStateOf(*owner); named && named->headerName) {
            ownerHeaderName_ = named->headerName;
            hasOwnerHeaderName_ = true;
        }
    } else {
        ownerStateId_ = kNoOwnerId;
        ownerShiftCount_ = 0;
    }
}

// An empty attack without an owner state, so update returns false until one is restored into it.
PlayerAttackObject::PlayerAttackObject()
    : id_(kEmptyId), ownerStateId_(kNoOwnerId), ownerShiftCount_(kNoOwnerId) {}

PlayerAttackObject::~PlayerAttackObject() {
    hitGroupIds_.clear();
    clashGroupIds_.clear();
}

void PlayerAttackObject::setFlag(int bit, bool on) {
    if (bit < 0 || bit >= kFlagCount) return;
    // The one is 64 bits wide because shifting a plain int by 32 or more is undefined.
    const uint64_t mask = uint64_t{1} << bit;
    flags_ = on ? (flags_ | mask) : (flags_ & ~mask);
}

bool PlayerAttackObject::getFlag(int bit) const {
    if (bit < 0 || bit >= kFlagCount) return false;
    return (flags_ >> bit) & 1u;
}

// The source texts lie in the bytes of the attached files; owning copies lets the attack outlive a
// release of those files.
void PlayerAttackObject::copyRecords(const PlayerAttackData& attack, const PlayerAttackHitData& hit) {
    using A = PlayerAttackData;
    const char* reactions[A::kSituationCount] = {};
    attackData_ = copyWithTexts<A>(attack,
                                   {&A::name, &A::hitEventName, &A::guardEventName, &A::airHitEventName,
                                    &A::groundHitEventName, &A::extraName1, &A::extraName2},
                                   attack.reactionName.data(), A::kSituationCount, reactions);
    // The copied array still points at the source's texts, so every entry is moved to the owned
    // buffer or set to null.
    for (int i = 0; i < A::kSituationCount; ++i)
        attackData_->reactionName[i] = attack.reactionName[i] ? reactions[i] : nullptr;
    using H = PlayerAttackHitData;
    hitData_ = copyWithTexts<H>(hit, {&H::name, &H::extraName, &H::followHitName, &H::followAttackName,
                                      &H::follow2HitName, &H::follow2AttackName, &H::spawnEventName});
}

// Gives 0 once the owner state is gone, which makes setup collapse the window to frame 0 or
// earlier.
float PlayerAttackObject::ownerMaxFrame() const {
    std::shared_ptr<State> owner = lockOwnerState();
    return owner ? owner->maxFrame : 0.0f;
}

// Both ends are capped at the state's last frame. With maxFrame 40, a start of 30, an offset of 5
// and 10 active frames, the window runs from 35 to 40 instead of 45.
void PlayerAttackObject::setup(const PlayerAttackData& attack, const PlayerAttackHitData& hit,
                               float startOffset) {
    copyRecords(attack, hit);
    const float maxFrame = ownerMaxFrame();
    startFrame_ = std::fmin(maxFrame, hit.startFrame + startOffset);
    endFrame_ = std::fmin(maxFrame, startFrame_ + hit.activeFrames);
    hitsLeft_ = attack.hitCount;
    rehitTimer_ = 0.0f;
    setActive(true);
}

// A live pointer is not enough: the state must not be killed and its key must still equal the one
// this attack was started with, since the same object may have gone on to something else.
std::shared_ptr<PlayerAttackObject::State> PlayerAttackObject::lockOwnerState() const {
    std::shared_ptr<State> owner = ownerState_.lock();
    if (!owner || owner->id == CharacterMotHead::kKilledId || owner->stateKey() != getOwnerStateKey())
        return nullptr;
    // Returned as it is: a conditional expression would copy it, one more count up and down.
    return owner;
}

bool PlayerAttackObject::isActiveNow(bool /*flag*/) const {
    return isActiveFor(lockOwnerState().get());
}

// The end frame is exclusive. For a window of 10 to 12, a step from 8 to 13 is still active
// because the previous frame lies before 10; the next step, from 13, is not.
bool PlayerAttackObject::isActiveFor(const State* owner) const {
    if (!owner || !active_ || hitsLeft_ < 1 || rehitTimer_ > 0.0f) return false;
    if (owner->frame < startFrame_) return false;
    // A window that lies wholly between two steps stays active for the step that jumps over it.
    return owner->frame < endFrame_ || owner->previousFrame < startFrame_;
}

// The timer may end below zero, which counts as run out. From 5 in steps of 2 it goes 3, 1, -1,
// and the attack can hit again on the third step.
void PlayerAttackObject::tickRehit(float frames) {
    if (rehitTimer_ > 0.0f) rehitTimer_ -= frames;
}

bool PlayerAttackObject::update(HitCheckManager* hitCheck) {
    std::shared_ptr<State> owner = lockOwnerState();
    if (!owner) return false;
    // Comes before isActive is asked, so a pause that runs out in this step lets the groups come
    // on in the same step.
    tickRehit(owner->frame - owner->previousFrame);
    setGroupsEnabled(hitCheck, isActive());
    return true;
}

void PlayerAttackObject::onHit() {
    setFlag(kHitFlagBit, true);
    const int32_t before = hitsLeft_;
    // Hit counts come from data: a count at the bottom of the range stays there.
    if (hitsLeft_ > std::numeric_limits<int32_t>::min()) --hitsLeft_;
    // Only a hit that leaves another one starts the pause: with a count of 3, the first and second
    // do, and the third leaves 0, which already ends the activity.
    if (before >= 2 && attackData_) rehitTimer_ = attackData_->rehitInterval;
}

// A lost owner state counts as a miss unless a hit was recorded. The isActive test keeps a window
// jumped over in this step from being called a miss too early.
bool PlayerAttackObject::isWhiffed() const {
    if (getFlag(kHitFlagBit)) return false;
    std::shared_ptr<State> owner = lockOwnerState();
    if (!owner) return true;
    return !isActive() && owner->frame >= endFrame_;
}

void PlayerAttackObject::setGroupsEnabled(HitCheckManager* hitCheck, bool on) {
    if (!hitCheck) return;
    bool anyHitGroupWasOn = false;
    for (int32_t id : hitGroupIds_) {
        CHitGroup* group = hitCheck->findGroup(static_cast<uint32_t>(id));
        if (!group) continue;
        // Has to be read before setEnabled changes it. Clash groups have no part in this, and ids
        // without a group are skipped.
        anyHitGroupWasOn = anyHitGroupWasOn || group->isEnabled();
        group->setEnabled(on);
    }
    for (int32_t id : clashGroupIds_) {
        if (CHitGroup* group = hitCheck->findGroup(static_cast<uint32_t>(id))) group->setEnabled(on);
    }
    if (on && !anyHitGroupWasOn) setFlag(kGroupsOffFlagBit, false);
}

bool PlayerAttackObject::hasStarted() const {
    std::shared_ptr<State> owner = lockOwnerState();
    return owner && startFrame_ <= owner->frame;
}

// False also when the owner state is gone, so false does not prove that the attack is still
// running.
bool PlayerAttackObject::hasEnded() const {
    std::shared_ptr<State> owner = lockOwnerState();
    return owner && endFrame_ <= owner->frame;
}

// Writes frames only when it returns true. The rest is cut, not rounded: a start at 10 seen from
// frame 7.4 gives 2, and from 9.5 gives 0 with true.
bool PlayerAttackObject::framesToStart(int32_t* frames) const {
    std::shared_ptr<State> owner = lockOwnerState();
    if (!owner || startFrame_ <= owner->frame) return false;
    const float remaining = std::trunc(startFrame_ - owner->frame);
    // Frames come from data; keep the conversion inside the integer range.
    const float limit = static_cast<float>(std::numeric_limits<int32_t>::max() / 2);
    // Infinite, undefined or huge distances give the largest integer.
    if (frames)
        *frames = std::isfinite(remaining) && remaining < limit ? static_cast<int32_t>(remaining)
                                                                : std::numeric_limits<int32_t>::max();
    return true;
}

PlayerAttackObjectSerializer::PlayerAttackObjectSerializer(const PlayerAttackObject& object)
    : character_(object.character_),
      manager_(object.manager_),
      id_(object.id_),
      listIndex_(object.listIndex_),
      ownerKey_(PlayerAttackObject::kNoStateKey),
      attackData_(object.attackData_),
      hitData_(object.hitData_),
      chronometer_(object.chronometer_),
      ownerStateId_(object.ownerStateId_),
      ownerShiftCount_(object.ownerShiftCount_),
      ownerHeaderName_(object.ownerHeaderName_),
      hasOwnerHeaderName_(object.hasOwnerHeaderName_),
      reserved_(object.reserved_),
      startFrame_(object.startFrame_),
      endFrame_(object.endFrame_),
      hitsLeft_(object.hitsLeft_),
      rehitTimer_(object.rehitTimer_),
      active_(object.active_),
      attribute_(object.attribute_),
      skill_(object.skill_),
      flags_(object.flags_) {
    // Uses the plain weak reference, not lockOwnerState, so the key is the state's present one
    // even if it no longer matches; lockOwnerState makes that comparison again after a restore.
    if (std::shared_ptr<PlayerAttackObject::State> owner = object.ownerState_.lock())
        ownerKey_ = owner->stateKey();
}

// The manager must already be able to find the restored states by key, or the attack comes back
// without an owner. The lists of hit and clash group ids are not touched here.
void PlayerAttackObjectSerializer::restoreBase(PlayerAttackObject& object) const {
    object.character_ = character_;
    object.manager_ = manager_;
    object.id_ = id_;
    object.listIndex_ = listIndex_;
    object.attackData_ = attackData_;
    object.hitData_ = hitData_;
    object.chronometer_ = chronometer_;
    object.ownerStateId_ = ownerStateId_;
    object.ownerShiftCount_ = ownerShiftCount_;
    object.ownerHeaderName_ = ownerHeaderName_;
    object.hasOwnerHeaderName_ = hasOwnerHeaderName_;
    object.reserved_ = reserved_;
    object.startFrame_ = startFrame_;
    object.endFrame_ = endFrame_;
    object.hitsLeft_ = hitsLeft_;
    object.rehitTimer_ = rehitTimer_;
    object.active_ = active_;
    object.attribute_ = attribute_;
    object.skill_ = skill_;
    object.flags_ = flags_;
    object.ownerState_.reset();
    if (ownerKey_ != PlayerAttackObject::kNoStateKey && manager_)
        object.ownerState_ = manager_->findStateByKey(ownerKey_);
}
