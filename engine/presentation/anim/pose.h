#pragma once
// The animation library's pose: one local transform (translation, rotation, scale) per bone of a
// model, plus a word and a mark per bone for the pose output. Translations are stored multiplied by the
// bone's bind scale. Entries live in the library heap; an attached mirror table is owned by the pose.
#include <cstdint>

#include "presentation/anim/anim_math.h"

namespace kvAnimation {

class CAnimationSampler;
class CBlenderAnimation;
class CBlenderPose;
class CModelBoneData;
class CTrackSampleMemo;
class IBlendTrackSource;
struct PoseMirrorTable;

struct alignas(16) PoseEntry {
    vgVector translation{0.0f, 0.0f, 0.0f, 1.0f};
    vgQuaternion rotation{};
    vgVector scale{1.0f, 1.0f, 1.0f, 1.0f};
    uint32_t scaleMode = 0;  // the bone's scale compensation, from the animation
    uint32_t reserved[3] = {0, 0, 0};
};
static_assert(sizeof(PoseEntry) == 64);

// Bone data that a pose, blender or line may be set up with: present and parsed.
bool isUsableBoneData(const CModelBoneData* boneData);

class CPose {
public:
    CPose() = default;
    ~CPose();
    CPose(const CPose&) = delete;
    // As copyFrom; when the library heap has no room the pose stays as it was.
    CPose& operator=(const CPose& other);
    // Takes the other's bone data, count, entries and mirror flag, with a mirror table of its own.
    // kNoMemory leaves this pose unchanged.
    uint32_t copyFrom(const CPose& other);
    void swap(CPose& other) noexcept;
    // Exchanges the entries with other's when both have the same count (false otherwise); bone data
    // and mirror state stay with each pose.
    bool swapEntries(CPose& other) noexcept;

    // count identity entries for the bone data; the mirror table goes. kBadArgument for unusable bone
    // data or count 0, kNoMemory when the heap has no room (both leave the pose unchanged).
    uint32_t setup(uint32_t count, const CModelBoneData* boneData);
    void release();
    // Frees the table only; the mirror flag is the caller's to clear.
    void releaseMirrorTable();
    // Takes ownership of the table (freeing one held before) and sets the mirror flag.
    void attachMirrorTable(PoseMirrorTable* table);
    const PoseMirrorTable* getMirrorTable() const { return mirrorTable_; }
    bool getMirrorFlag() const { return mirror_ != 0; }
    void setMirrorFlag(bool mirror) { mirror_ = mirror ? 1 : 0; }

    const CModelBoneData* getBoneData() const { return boneData_; }
    uint32_t getCount() const { return count_; }
    PoseEntry* getEntries() { return entries_; }
    const PoseEntry* getEntries() const { return entries_; }

    // One byte per bone, set by the pose output once the bone's matrix is known. Kept in one row after
    // the entries (and going with them) so that clearing them all is a short fill.
    bool isComputed(uint32_t bone) const { return marks()[bone] != 0; }
    void setComputed(uint32_t bone, bool value) { marks()[bone] = value ? 1 : 0; }

    // kNotSetUp without entries, kOutOfRange past them. Null outputs are skipped.
    uint32_t getBoneTransform(uint32_t index, vgVector* translation, vgQuaternion* rotation,
                              vgVector* scale) const;
    // The bind pose of the bones [first, end).
    uint32_t setFromBind(const CModelBoneData* boneData, uint32_t first, uint32_t end);
    // The bind pose of the bones the tracks drive: translation and scale from the pose's own bone data,
    // rotation from the given one. A track without a bone (or past the entries) is skipped with
    // kOutOfRange.
    uint32_t setFromBindForTracks(const CModelBoneData* boneData, const IBlendTrackSource& tracks);
    // The same for the tracks of the sampler's animation, bound by its map.
    uint32_t setFromBindForAnimation(const CModelBoneData* boneData, const CAnimationSampler& sampler);

    // Evaluates one animation blender into the bones [first, end): its sampled tracks over its pose.
    // A full override by the blender's own sampler takes the samples memo keeps for the sampler's state
    // and keeps the ones it makes.
    uint32_t applyAnimation(const CBlenderAnimation& blender, const CModelBoneData* boneData, uint32_t first,
                            uint32_t end, CTrackSampleMemo* memo = nullptr);
    // Evaluates one pose blender into the bones [first, end).
    uint32_t applyPoseBlender(const CBlenderPose& blender, uint32_t first, uint32_t end);

protected:
    uint8_t* marks() { return reinterpret_cast<uint8_t*>(entries_ + count_); }
    const uint8_t* marks() const { return reinterpret_cast<const uint8_t*>(entries_ + count_); }

private:
    const CModelBoneData* boneData_ = nullptr;
    PoseEntry* entries_ = nullptr;
    uint32_t count_ = 0;
    uint8_t mirror_ = 0;
    PoseMirrorTable* mirrorTable_ = nullptr;
};

}  // namespace kvAnimation
