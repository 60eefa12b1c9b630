#pragma once
// A set of collision shapes that moves and is tested as one: a body part, a push body, an attack's
// striking or clash area, the stage floor. It carries the masks the hit-check manager matches, an
// optional callback that hears about its contacts, its owner's data, and the contacts of its latest
// collecting test.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/math_types.h"
#include "combat/hit/hit_bounds.h"
#include "presentation/anim/anim_math.h"

class CHitBase;
class CHitCallBackBase;

class CHitGroup {
public:
    // Type codes, set by the group's builder and read by the hit callbacks.
    enum Type : int32_t {
        kAttackPart = 0,
        kBodyPart = 1,
        kPushBody = 2,
        kStageContact = 3,
        kStageFloor = 4,
        kClashIgnored = 5,
        kBarrier = 8,
    };

    // The own shape's contact vector and contact point of one positive pair test.
    struct Contact {
        BattleCore::Vector vector;
        BattleCore::Vector point;
    };
    static_assert(sizeof(Contact) == 32);

    // A fight rarely exceeds this many contacts per group; more simply grow the array.
    static constexpr size_t kReservedContacts = 32;
    static constexpr uint32_t kAllBits = 0xFFFFFFFFu;
    // registeredId before the hit-check manager has given one.
    static constexpr int32_t kNotRegistered = -1;

    explicit CHitGroup(bool ownsShapes);
    // An empty group with its own ownsShapes, then assigned from other.
    CHitGroup(const CHitGroup& other, bool ownsShapes);
    CHitGroup(const CHitGroup&) = delete;
    // Copies other's settings and appends a copy of each of its shapes; shapes already here stay.
    // ownsShapes and the contacts are not copied.
    CHitGroup& operator=(const CHitGroup& other);
    // Makes the group what CHitGroup(*source, true) would be, or CHitGroup(true) for a null
    // source, but keeps its storage: shapes of the source's classes are assigned in place, and
    // shapes left over go to spareShapes while it has capacity (deleted otherwise). Leaves the
    // hit-check manager first as the destructor does. For groups recycled by their builder.
    void reuseAs(const CHitGroup* source, std::vector<std::unique_ptr<CHitBase>>* spareShapes = nullptr);

    // Room for that many shapes and ignored ids, so that a recycled group fills them in place.
    void reserveStorage(size_t shapes, size_t ignoreIds);

    // Takes the group out of the global hit-check manager when it is registered there as itself,
    // as the destructor does.
    void leaveHitCheck();

    // Deletes the shapes it owns. A group still registered with the hit-check manager takes itself
    // out first, so that no later pass reaches it.
    ~CHitGroup();

    // Sets the shape's group and appends it; false for a null shape. Ownership follows ownsShapes.
    bool addShape(CHitBase* shape);
    uint32_t getShapeCount() const { return static_cast<uint32_t>(shapes_.size()); }
    // Null when index is not below the count.
    CHitBase* getShape(uint32_t index) const;

    void setId(int32_t id) { id_ = id; }
    int32_t getId() const { return id_; }
    void setType(int32_t type) { type_ = type; }
    int32_t getType() const { return type_; }
    void setCheckMask(uint32_t mask) {
        if (mask != checkMask_) noteMaskChange();
        checkMask_ = mask;
    }
    uint32_t getCheckMask() const { return checkMask_; }
    void setSideMask(uint32_t mask) {
        if (mask != sideMask_) noteMaskChange();
        sideMask_ = mask;
    }
    uint32_t getSideMask() const { return sideMask_; }
    // Counts the mask changes of every group, so that a check that chose its pairs by the masks
    // sees a change a callback makes while it runs.
    static uint32_t getMaskChanges() { return maskChanges_.load(std::memory_order_relaxed); }
    int32_t getRegisteredId() const { return registeredId_; }
    void setEnabled(bool enabled) { enabled_ = enabled ? 1 : 0; }
    bool isEnabled() const { return enabled_ != 0; }
    void setOwnerData(void* data) { ownerData_ = data; }
    void* getOwnerData() const { return ownerData_; }
    void setTranslationOnly(bool flag) { translationOnly_ = flag ? 1 : 0; }
    bool isTranslationOnly() const { return translationOnly_ != 0; }
    bool ownsShapes() const { return ownsShapes_ != 0; }

    void setMatrix(const kvAnimation::vgMatrix44& matrix) { matrix_ = matrix; }
    const kvAnimation::vgMatrix44& getMatrix() const { return matrix_; }

    // Refused (false, nothing changes) for a null callback or a priority below the current one; an
    // equal priority replaces the current callback. Not owned.
    bool setCallback(CHitCallBackBase* callback, uint32_t priority);
    CHitCallBackBase* getCallback() const { return callback_; }
    uint32_t getCallbackPriority() const { return callbackPriority_; }
    void setCallbackEnabled(bool enabled) { callbackEnabled_ = enabled ? 1 : 0; }
    bool isCallbackEnabled() const { return callbackEnabled_ != 0; }

    // Every shape follows the same matrix array, which holds boneCount matrices. A shape whose bone
    // index is not below boneCount never reads the array and takes part in no test.
    void setBoneMatrices(const kvAnimation::vgMatrix44* matrices, uint32_t boneCount);

    // Registered ids of groups this one is never tested against, where the check honours it.
    void addIgnoreId(uint32_t id);
    bool isIgnoring(uint32_t id) const;
    // Sorted, without repeats.
    const std::vector<uint32_t>& getIgnoreIds() const { return ignoreIds_; }

    // Tests every enabled shape against every enabled shape of other, in order, without stopping at
    // the first contact. Collecting records each contact and sums the contact vectors. False at once
    // (results untouched) for a null other, a group without shapes, or a disabled group.
    bool hitTest(const CHitGroup* other, bool collect);

    // The contacts and the summed contact vector (w = 1) of the latest collecting test.
    std::span<const Contact> getContacts() const { return contacts_; }
    const BattleCore::Vector& getContactSum() const { return contactSum_; }
    // The longest contact vector among the shapes; (0, 0, 0, 1) when none has any length.
    BattleCore::Vector getDeepestContact() const;

    // The steps of a hit-check pass: place the shapes, refresh their world sizes, clear the results.
    void updateWorldMatrices();
    void updateShapes(float stepFactor);
    void resetResults();
    // The union of the shapes' boxes as the latest refresh placed them; nowhere without shapes.
    HitBounds computeBounds() const;

private:
    friend class HitCheckManager;

    static void noteMaskChange() { maskChanges_.fetch_add(1, std::memory_order_relaxed); }
    static inline std::atomic<uint32_t> maskChanges_{0};

    void appendCopyOf(const CHitBase& shape);
    void copySettingsFrom(const CHitGroup& other);
    void resetSettings();
    // Places copies of the source's shapes over the current ones, reusing those of the same class.
    void reuseShapesOf(const CHitGroup* source, std::vector<std::unique_ptr<CHitBase>>* spareShapes);

    int32_t id_ = 0;
    std::vector<CHitBase*> shapes_;
    uint32_t checkMask_ = kAllBits;
    uint32_t sideMask_ = kAllBits;
    int32_t type_ = 0;
    int32_t registeredId_ = kNotRegistered;
    // A sorted vector: groups are recycled and a set would allocate a node per id.
    std::vector<uint32_t> ignoreIds_;
    kvAnimation::vgMatrix44 matrix_;
    CHitCallBackBase* callback_ = nullptr;
    uint32_t callbackPriority_ = 0;
    uint8_t callbackEnabled_ = 0;
    void* ownerData_ = nullptr;
    uint8_t enabled_ = 1;
    uint8_t ownsShapes_;
    BattleCore::Vector contactSum_{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<Contact> contacts_;
    uint8_t translationOnly_ = 0;
    // Copies this group made of another group's shapes while not owning its shapes: they are its own
    // all the same, as no one else holds them.
    std::vector<std::unique_ptr<CHitBase>> madeCopies_;
};
