#pragma once
// The pose together with the step that turns it into one model-space matrix per bone: each bone's
// local transform composed with its parent's matrix, parents first. The bones come in four groups
// (the animated skeleton, a second animated group, helper bones, collision-shape and swing bones),
// each updated by its own call on the caller's matrix array, in group order.
#include <cstddef>
#include <cstdint>

#include "presentation/anim/anim_math.h"
#include "presentation/anim/pose.h"

namespace kvAnimation {

class CModelBoneData;

class CPoseOutput : public CPose {
public:
    static constexpr uint32_t kGroupCount = 4;
    // How the parent's scale reaches a bone (a pose entry's scale mode); other values act as none.
    static constexpr uint32_t kScaleNone = 0;
    static constexpr uint32_t kScaleParentMatrix = 1;
    static constexpr uint32_t kScaleParentLocal = 2;

    CPoseOutput() = default;
    virtual ~CPoseOutput();
    CPoseOutput(const CPoseOutput&) = delete;
    CPoseOutput& operator=(const CPoseOutput&) = delete;

    // Pose outputs live on the library heap; null when it is exhausted.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* pointer) noexcept;

    // Binds the pose output to the bone data (which must outlive it): one entry per bone, in the bind
    // pose. kBadArgument for unusable bone data, kNoMemory without room; both leave it as it was.
    // The scale is used by CPoseOutputEx only.
    virtual uint32_t setup(const CModelBoneData* boneData, float scale);
    // Group 0 into matrices (one per bone), its parentless bones hanging from root (null: identity).
    virtual uint32_t updateGroup0(vgMatrix44* matrices, const vgMatrix44* root);
    // Groups 1-3; their parentless bones hang from bone 0's matrix as it stands.
    virtual uint32_t updateGroup1(vgMatrix44* matrices);
    virtual uint32_t updateGroup2(vgMatrix44* matrices);
    virtual uint32_t updateGroup3(vgMatrix44* matrices);
    // One bone from its parent's matrix as it stands.
    virtual uint32_t updateBone(vgMatrix44* matrices, const vgMatrix44* root, uint32_t bone);
    // One bone and every ancestor, the topmost from root.
    virtual uint32_t updateBoneAndAncestors(vgMatrix44* matrices, const vgMatrix44* root, uint32_t bone);

    // Bones of group g and its first bone, as set up.
    uint32_t getGroupCount(uint32_t g) const { return g < kGroupCount ? counts_[g] : 0; }
    uint32_t getGroupFirst(uint32_t g) const;

    // Set when an animation is played on a line; cleared by the lines' initialisation.
    bool isAnimated() const { return animated_ != 0; }
    void setAnimated(bool value) { animated_ = value ? 1 : 0; }
    // When set, the lines' following evaluation first resets group 1 to the bind pose and clears it.
    bool getGroup1ResetRequest() const { return group1Reset_ != 0; }
    void setGroup1ResetRequest(bool value) { group1Reset_ = value ? 1 : 0; }
    // When clear, the lines' following evaluation first sets group 2 (3) to the bind pose and sets it.
    bool isGroup2Ready() const { return group2Ready_ != 0; }
    void setGroup2Ready(bool value) { group2Ready_ = value ? 1 : 0; }
    bool isGroup3Ready() const { return group3Ready_ != 0; }
    void setGroup3Ready(bool value) { group3Ready_ = value ? 1 : 0; }

    // The matrix of one bone from its entry and its parent's matrix, climbing first to every ancestor
    // that is not computed yet; marks the bone computed. A computed bone is left as it stands.
    void computeBone(vgMatrix44* matrices, const vgMatrix44* root, uint32_t bone);
    void clearComputed();

protected:
    // The checks of a group update, in their order: empty group, no matrices, not set up.
    uint32_t checkGroup(uint32_t g, const vgMatrix44* matrices) const;
    // Group g (1-3) in index order, its parentless bones hanging from bone 0.
    uint32_t updateHangingGroup(uint32_t g, vgMatrix44* matrices);
    // The computed marks of the bones [first, end), clipped to the entries.
    void setComputedRange(uint32_t first, uint32_t end, bool value);
    // The bones [first, end) in index order, every other bone standing as it is.
    void updateRange(vgMatrix44* matrices, const vgMatrix44* root, uint32_t first, uint32_t end);
    // The matrix parentless bones of groups 1-3 hang from.
    static const vgMatrix44* groupRoot(const vgMatrix44* matrices) { return &matrices[0]; }

private:
    // A bone's rotation rows times its row scales, with the rotation, scale and kind of bone (with or
    // without a parent) they were made from. They stand for every scale mode that does not read the
    // parent, which is what nearly every bone has; most bones keep their rotation and scale from one
    // update to the next.
    struct KeptLocalRows {
        lanes::Row rotation;
        lanes::Row scale;
        lanes::Row rows[3];
        uint32_t kind = 0;  // 0: nothing kept
        uint32_t reserved[3] = {};
    };
    static constexpr uint32_t kKeptWithoutParent = 1;
    static constexpr uint32_t kKeptUnderParent = 2;

    // The one-bone step with the parent's matrix already final (parent: the bone data's); marks
    // nothing. The entries and their count come from the caller, which holds them across the matrix
    // stores; so do the kept rows (null: none), one for each of the count bones.
    static void composeBone(const PoseEntry* entries, uint32_t count, KeptLocalRows* kept,
                            vgMatrix44* matrices, const vgMatrix44* root, uint32_t bone, uint32_t parent);
    // The kept rows when there is one for each of the pose's bones, else null.
    KeptLocalRows* keptRows() { return keptCount_ >= getCount() ? kept_ : nullptr; }

    // keptCount_ of them on the library heap, from setup.
    KeptLocalRows* kept_ = nullptr;
    uint32_t keptCount_ = 0;
    uint32_t counts_[kGroupCount] = {};
    uint8_t animated_ = 0;
    uint8_t group1Reset_ = 0;
    uint8_t group2Ready_ = 0;
    uint8_t group3Ready_ = 0;
};

}  // namespace kvAnimation
