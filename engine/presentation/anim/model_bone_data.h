#pragma once
// A model's skeleton: one "VBN " bone block read in place. Bones come in four consecutive groups (the
// animated skeleton, a second animated group, helper bones, collision and swing bones); each has a
// name, an id that animation tracks refer to, a parent and a bind transform. The object indexes the
// per-bone data blocks and keeps every bone's inverse bind matrix.
#include <cstddef>
#include <cstdint>

#include "presentation/anim/anim_math.h"

namespace kvAnimation {

// The bind transform of one bone: translation, Euler angles (radians, X then Y then Z) and scale.
struct BoneBindValues {
    float translation[3] = {0.0f, 0.0f, 0.0f};
    float rotation[3] = {0.0f, 0.0f, 0.0f};
    float scale[3] = {1.0f, 1.0f, 1.0f};
};

class CModelBoneData {
public:
    // Bone index "none", also the parent of a root.
    static constexpr uint32_t kNoBone = 0x0FFFFFFF;
    static constexpr uint32_t kMagic = 0x56424E20;  // "VBN "
    static constexpr uint32_t kVersion = 0x00010002;
    static constexpr uint32_t kGroupCount = 4;
    static constexpr std::size_t kNameSize = 64;

    static constexpr uint32_t kStatusOk = 0;
    static constexpr uint32_t kStatusOutOfRange = 0x90000002;

    CModelBoneData() = default;
    // Reads the size bytes at block, converting a block of the other byte order in place (so they must
    // be writable and outlive the object). A block that is short, inconsistent or corrupt, or that the
    // library heap has no room for, leaves the object unusable and its bytes untouched.
    CModelBoneData(void* block, std::size_t size);
    ~CModelBoneData();
    CModelBoneData(const CModelBoneData&) = delete;
    CModelBoneData& operator=(const CModelBoneData&) = delete;

    // Bytes from the header to the end of the last data block; 0 when the bone data is unusable.
    uint32_t getDataSize() const { return dataSize_; }
    bool isUsable() const { return dataSize_ != 0; }
    // The block as given, also when it was refused.
    const void* getHeader() const { return header_; }

    // 0 when unusable; every lookup below then answers "none".
    uint32_t getBoneCount() const { return boneCount_; }
    // Bones of one group (0-3) and the first of them; group 3 runs up to the bone count.
    uint32_t getGroupBoneCount(uint32_t group) const;
    uint32_t getGroupFirstBone(uint32_t group) const;

    uint32_t getParent(uint32_t bone) const { return bone < boneCount_ ? parents_[bone] : kNoBone; }
    // getParent of every bone below the bone count, in bone order; null when unusable.
    const uint32_t* getParents() const { return boneCount_ != 0 ? parents_ : nullptr; }
    // The zero-terminated name in the record; null out of range.
    const char* getBoneName(uint32_t bone) const;
    uint32_t getBoneId(uint32_t bone) const;
    uint32_t getBoneKind(uint32_t bone) const;
    // The first bone with that exact name or id; kNoBone when none.
    uint32_t findBone(const char* name) const;
    uint32_t findBoneById(uint32_t id) const;
    // The same search from the first bone of group 3 on.
    uint32_t findGroup3BoneById(uint32_t id) const;

    // False out of range. A bone whose data block holds no bind transform binds at the identity.
    bool getBindValues(uint32_t bone, BoneBindValues* out) const {
        if (bone >= boneCount_ || !out) return false;
        *out = bind_[bone];
        return true;
    }
    // The same record in place, for readers of every frame that need no copy; null out of range. It
    // lives as long as the bone data.
    const BoneBindValues* findBindValues(uint32_t bone) const {
        return bone < boneCount_ ? &bind_[bone] : nullptr;
    }
    // The bind rotation as a quaternion; the identity out of range.
    vgQuaternion getBindRotation(uint32_t bone) const;
    // Scale, then the rotation, then the translation (row vectors). kStatusOutOfRange out of range.
    uint32_t getLocalMatrix(uint32_t bone, vgMatrix44* out) const;
    // Null out of range.
    const vgMatrix44* getInverseBindMatrix(uint32_t bone) const;
    // The bone's data block and its size (0 for kinds without one); null out of range.
    const uint8_t* getBoneDataBlock(uint32_t bone, uint32_t* size) const;

private:
    void clear();

    uint8_t* header_ = nullptr;
    uint32_t* offsets_ = nullptr;  // per bone, from the first data block
    uint8_t* data_ = nullptr;
    uint32_t dataSize_ = 0;
    vgMatrix44* inverseBind_ = nullptr;
    // Decoded once at load: the blends and the pose output read them for most bones of every frame.
    BoneBindValues* bind_ = nullptr;
    uint32_t* parents_ = nullptr;
    uint32_t boneCount_ = 0;
    uint32_t groupCounts_[kGroupCount] = {};
};

}  // namespace kvAnimation
