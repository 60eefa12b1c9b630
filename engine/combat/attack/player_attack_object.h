#pragma once
// One running attack of a fighter: a strike, a throw attempt or a shot. It rides on the motion state
// that started it, keeps private copies of its attack and attack-hit records, owns the collision
// groups the hit-check manager tests for it, switches them on inside its active window and counts its
// hits. The base of every attack class; never made on its own.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/math_types.h"
#include "base/sys/fixed_block_pool.h"
#include "combat/attack/attack_data.h"
#include "combat/attack/attack_hit_data.h"
#include "fighter/motion/character_mot_head.h"
#include "presentation/anim/anim_math.h"

class AttackOwner;
class Chronometer;
class HitCheckManager;
class PlayerAttackObjectManager;
class PlayerAttackObjectSerializer;
struct SkillInfo;

class PlayerAttackObject {
public:
    // Header names outgrow a string's inline storage; pooled blocks keep attack starts off the heap.
    using OwnerName = std::basic_string<char, std::char_traits<char>, KV::PoolAllocator<char>>;
    using State = CharacterMotHead::State;
    using Vector = BattleCore::Vector;
    using Matrix = kvAnimation::vgMatrix44;
    // A shot's matrices, made with each shot; pooled like the shot itself.
    using ShotMatrices = std::vector<Matrix, KV::PoolAllocator<Matrix>>;

    // The id of an object made empty for a snapshot restore: one above the 20-bit id range.
    static constexpr int32_t kEmptyId = 0x100000;
    static constexpr uint32_t kIdMask = 0xFFFFF;
    static constexpr uint32_t kNoOwnerId = 0xFFFFFFFFu;
    // The state key a snapshot records when the owner state is gone.
    static constexpr uint64_t kNoStateKey = ~0ull;
    static constexpr int kFlagCount = 19;
    // Bit 12 is internal: set by onHit, read by isWhiffed.
    static constexpr int kHitFlagBit = 12;
    static constexpr int kShapelessFlagBit = 11;
    static constexpr int kGroupsOffFlagBit = 14;
    static constexpr int32_t kReservedValue = 16;

    PlayerAttackObject(AttackOwner* character, const std::shared_ptr<State>& owner,
                       PlayerAttackObjectManager* manager);
    PlayerAttackObject(const PlayerAttackObject&) = delete;
    PlayerAttackObject& operator=(const PlayerAttackObject&) = delete;
    virtual ~PlayerAttackObject();

    virtual AttackOwner* getCharacter() const { return character_; }
    // Copies both records and opens the window from the hit record's start frame plus offset,
    // within the owner state's maximum frame. Without a live owner the window is (0, 0).
    virtual void setup(const PlayerAttackData& attack, const PlayerAttackHitData& hit, float startOffset);
    // The private record copies; null before setup.
    virtual const PlayerAttackData* getAttackData() const { return attackData_.get(); }
    virtual const PlayerAttackHitData* getHitData() const { return hitData_.get(); }

    virtual void setFlag0(bool on) { setFlag(0, on); }
    virtual bool getFlag0() const { return getFlag(0); }

    virtual std::vector<int32_t>& getHitGroupIds() { return hitGroupIds_; }
    virtual const std::vector<int32_t>& getHitGroupIds() const { return hitGroupIds_; }
    virtual std::vector<int32_t>& getClashGroupIds() { return clashGroupIds_; }
    virtual const std::vector<int32_t>& getClashGroupIds() const { return clashGroupIds_; }
    virtual int32_t getId() const { return id_; }

    // Before the step's hit checks; false when the attack is over.
    virtual bool update(HitCheckManager* hitCheck);
    // After the step's hit checks.
    virtual void postUpdate(HitCheckManager* /*hitCheck*/) {}
    // A landed hit: counts it and starts the re-hit spacing.
    virtual void onHit();
    // Null: plain attacks have no shot matrices.
    virtual const Matrix* getShotMatrix(int32_t /*index*/) const { return nullptr; }
    virtual const Matrix* getCollisionMatrix(int32_t index) const { return getShotMatrix(index); }
    virtual bool hasLanded() const { return false; }
    // Shots count towards their fighter's limit of live shots.
    virtual bool isShot() const { return false; }
    // Never hit, and the owner is gone or the window has closed unused.
    virtual bool isWhiffed() const;

    virtual void setFlag1(bool on) { setFlag(1, on); }
    virtual bool getFlag1() const { return getFlag(1); }
    virtual void setFlag2(bool on) { setFlag(2, on); }
    virtual bool getFlag2() const { return getFlag(2); }
    virtual void setFlag3(bool on) { setFlag(3, on); }
    virtual bool getFlag3() const { return getFlag(3); }
    virtual void setFlag4(bool on) { setFlag(4, on); }
    virtual bool getFlag4() const { return getFlag(4); }
    virtual void setFlag5(bool on) { setFlag(5, on); }
    virtual bool getFlag5() const { return getFlag(5); }
    virtual void setFlag6(bool on) { setFlag(6, on); }
    virtual bool getFlag6() const { return getFlag(6); }
    virtual void setFlag7(bool on) { setFlag(7, on); }
    virtual bool getFlag7() const { return getFlag(7); }
    virtual void setFlag8(bool on) { setFlag(8, on); }
    virtual bool getFlag8() const { return getFlag(8); }
    virtual void setFlag9(bool on) { setFlag(9, on); }
    virtual bool getFlag9() const { return getFlag(9); }
    virtual void setFlag10(bool on) { setFlag(10, on); }
    virtual bool getFlag10() const { return getFlag(10); }
    virtual void setFlag11(bool on) { setFlag(11, on); }
    virtual bool getFlag11() const { return getFlag(11); }
    virtual void setFlag13(bool on) { setFlag(13, on); }
    virtual bool getFlag13() const { return getFlag(13); }
    virtual void setFlag14(bool on) { setFlag(14, on); }
    virtual bool getFlag14() const { return getFlag(14); }
    virtual void setFlag15(bool on) { setFlag(15, on); }
    virtual bool getFlag15() const { return getFlag(15); }
    virtual void setFlag16(bool on) { setFlag(16, on); }
    virtual bool getFlag16() const { return getFlag(16); }
    virtual void setFlag17(bool on) { setFlag(17, on); }
    virtual bool getFlag17() const { return getFlag(17); }
    virtual void setFlag18(bool on) { setFlag(18, on); }
    virtual bool getFlag18() const { return getFlag(18); }

    virtual void cancel() {}
    virtual void stop(bool /*immediately*/) { cancel(); }
    // Contact with a barrier group (type code 8).
    virtual void onBarrierHit() {}
    virtual void triggerFollowUps(int32_t /*tag*/) {}
    virtual void setUserValue(int32_t /*value*/) {}
    virtual void reduceSteering(float /*amount*/) {}
    virtual float getSteering() const { return 0.0f; }
    virtual bool isHoming() const { return false; }
    virtual void setHeading(const Vector& /*direction*/) {}
    virtual void setActive(bool on) { active_ = on ? 1 : 0; }
    virtual bool isAlive() const { return true; }
    virtual Vector getPosition() const { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    virtual void setPosition(const Vector& /*position*/) {}
    virtual Vector getVelocity() const { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    virtual void setVelocity(const Vector& /*velocity*/) {}
    virtual Vector getTargetPoint() const { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    virtual void setTargetPoint(const Vector& /*point*/) {}
    // Pitch, yaw and roll in turns.
    virtual void setOrientation(const Vector& /*turns*/) {}
    virtual void setChronometer(const std::shared_ptr<Chronometer>& chronometer) {
        chronometer_ = chronometer;
    }
    virtual std::shared_ptr<Chronometer> getChronometer() const { return chronometer_; }
    // A snapshot of the object; empty for a class without one.
    virtual std::unique_ptr<PlayerAttackObjectSerializer> createSerializer() const { return nullptr; }
    virtual int32_t getReserved() const { return kReservedValue; }
    // The window test of the owner state's frames; the argument is not consulted.
    virtual bool isActiveNow(bool flag) const;
    // The owner state while it still plays the header that started the attack; else null.
    virtual std::shared_ptr<State> lockOwnerState() const;
    virtual void tickRehit(float frames);
    virtual bool isActive() const { return isActiveNow(true); }
    // Switches every hit and clash group of the attack on or off.
    virtual void setGroupsEnabled(HitCheckManager* hitCheck, bool on);

    // Queries of the scripts' extension functions.
    bool hasStarted() const;
    bool hasEnded() const;
    // Whole frames from the owner's current frame to the start; false without owner or once started.
    bool framesToStart(int32_t* frames) const;

    PlayerAttackObjectManager* getManager() const { return manager_; }
    int32_t getListIndex() const { return listIndex_; }
    void setListIndex(int32_t index) { listIndex_ = index; }
    uint32_t getOwnerStateId() const { return ownerStateId_; }
    uint32_t getOwnerShiftCount() const { return ownerShiftCount_; }
    uint64_t getOwnerStateKey() const { return (uint64_t{ownerShiftCount_} << 32) | ownerStateId_; }
    // The header the attack was started under (see the constructor); null when there is none.
    const char* getOwnerHeaderName() const {
        return hasOwnerHeaderName_ ? ownerHeaderName_.c_str() : nullptr;
    }
    float getStartFrame() const { return startFrame_; }
    float getEndFrame() const { return endFrame_; }
    int32_t getHitsLeft() const { return hitsLeft_; }
    float getRehitTimer() const { return rehitTimer_; }
    bool getActiveFlag() const { return active_ != 0; }
    uint8_t getAttribute() const { return attribute_; }
    void setAttribute(uint8_t attribute) { attribute_ = attribute; }
    // The card the attack plays, shared and never changed; null for an attack without one. The
    // attack only carries it: the fighters read it.
    const SkillInfo* getSkill() const { return skill_.get(); }
    void setSkill(std::shared_ptr<const SkillInfo> skill) { skill_ = std::move(skill); }
    uint64_t getFlags() const { return flags_; }

    void setFlag(int bit, bool on);
    bool getFlag(int bit) const;

protected:
    friend class PlayerAttackObjectSerializer;

    // The empty object of a snapshot restore.
    PlayerAttackObject();

    // Private copies of both records whose texts live in the copy, so a reload of the files leaves
    // a running attack intact.
    void copyRecords(const PlayerAttackData& attack, const PlayerAttackHitData& hit);
    // The owner state's frame range: its maximum frame, or 0 without a live owner.
    float ownerMaxFrame() const;
    // isActiveNow's window test with the owner state already locked (null: none).
    bool isActiveFor(const State* owner) const;

    AttackOwner* character_ = nullptr;
    PlayerAttackObjectManager* manager_ = nullptr;
    int32_t id_ = kEmptyId;
    int32_t listIndex_ = -1;
    std::weak_ptr<State> ownerState_;
    std::shared_ptr<PlayerAttackData> attackData_;
    std::shared_ptr<PlayerAttackHitData> hitData_;
    std::shared_ptr<Chronometer> chronometer_;
    uint32_t ownerStateId_ = kNoOwnerId;
    uint32_t ownerShiftCount_ = 0;
    // A copy: the motion data the state's header name points into may be released first.
    OwnerName ownerHeaderName_;
    bool hasOwnerHeaderName_ = false;
    uint64_t reserved_ = 0;
    float startFrame_ = 0.0f;
    float endFrame_ = 0.0f;
    int32_t hitsLeft_ = 0;
    float rehitTimer_ = 0.0f;
    std::vector<int32_t> hitGroupIds_;
    std::vector<int32_t> clashGroupIds_;
    uint8_t active_ = 0;
    uint8_t attribute_ = 0;
    std::shared_ptr<const SkillInfo> skill_;
    uint64_t flags_ = 0;
};

// A snapshot of an attack object: the base fields here, each class's own fields in its nested
// Serializer. The records and the chronometer are shared with the object, not copied.
class PlayerAttackObjectSerializer {
public:
    explicit PlayerAttackObjectSerializer(const PlayerAttackObject& object);
    virtual ~PlayerAttackObjectSerializer() = default;
    // A new object of the snapshot's class in the captured state; the owner is found again among
    // the manager's motion states by its state key.
    virtual std::shared_ptr<PlayerAttackObject> create() const = 0;
    virtual void onRestored() {}

    int32_t getId() const { return id_; }
    uint64_t getOwnerKey() const { return ownerKey_; }

protected:
    // Writes the captured base fields into a freshly made empty object.
    void restoreBase(PlayerAttackObject& object) const;

private:
    AttackOwner* character_;
    PlayerAttackObjectManager* manager_;
    int32_t id_;
    int32_t listIndex_;
    uint64_t ownerKey_;
    std::shared_ptr<PlayerAttackData> attackData_;
    std::shared_ptr<PlayerAttackHitData> hitData_;
    std::shared_ptr<Chronometer> chronometer_;
    uint32_t ownerStateId_;
    uint32_t ownerShiftCount_;
    PlayerAttackObject::OwnerName ownerHeaderName_;
    bool hasOwnerHeaderName_;
    uint64_t reserved_;
    float startFrame_;
    float endFrame_;
    int32_t hitsLeft_;
    float rehitTimer_;
    // Kept beside the listed fields: without it a restored attack could never hit again.
    uint8_t active_;
    uint8_t attribute_;
    std::shared_ptr<const SkillInfo> skill_;
    uint64_t flags_;
};
