#pragma once
// The helper bone manager of a pose output: the aim, offset and interpolate calculators, 64 + 16
// registers, and one value per bone (translation, rotation, scale) decomposed from the bone matrices
// at most once per frame. Bone lookups by id are recorded on the first frame and replayed after.
// The rotation is worked out only when something reads it, and a bone keeps the scale and rotation
// it last took from its matrix's rows to reuse while those rows stay the same to the bit.
#include <cstddef>
#include <cstdint>

#include "presentation/anim/anim_math.h"
#include "presentation/anim/helper_bone_manager_abstract.h"
#include "presentation/anim/maincalc_rotate_aim.h"
#include "presentation/anim/maincalc_rotate_interp.h"
#include "presentation/anim/maincalc_rotate_offset.h"

namespace kvAnimation {

class CModelBoneData;

class CHelperBoneManagerSample final : public CHelperBoneManagerAbstract {
public:
    static constexpr uint32_t kMaxLookups = 128;

    struct alignas(16) BoneValue {
        vgVector translation{0.0f, 0.0f, 0.0f, 1.0f};
        vgVector rotation{0.0f, 0.0f, 0.0f, 1.0f};
        vgVector scale{1.0f, 1.0f, 1.0f, 1.0f};
        // Once the frame touched the bone (frame is the manager's frame): translation and scale come
        // from its matrix, the rotation too once something read or wrote it (kRotationCurrent).
        uint32_t decomposed = 0;
        uint32_t frame = 0;
        uint32_t reserved[2] = {};
    };
    static_assert(sizeof(BoneValue) == 64);

    CHelperBoneManagerSample() = default;
    ~CHelperBoneManagerSample() override;

    // Managers live on the library heap; null when it is exhausted.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* pointer) noexcept;

    // One value per bone of the bone data (which must outlive the manager), the calculators registered
    // and declared. kBadArgument for unusable bone data, kNoMemory without room (both change nothing).
    uint32_t setup(const CModelBoneData* boneData);

    void registerCalculators() override;
    uint32_t evaluate() override;
    vgVector* getBoneValue(uint32_t k, uint32_t component) override;
    vgVector* getBoneValueToWrite(uint32_t k, uint32_t component) override;
    // What the node loop reads and writes bones through: the same as getBoneValue (or
    // getBoneValueToWrite when toWrite), bound and inlined.
    [[gnu::always_inline]] inline vgVector* boneValue(uint32_t k, uint32_t component, bool toWrite);
    vgVector* getRegisters() override { return registerStorage_; }
    vgVector* getSecondRegisters() override { return registerStorage_ + kRegisterCount; }

    // Starts a frame over the pose output's matrices: the values read last frame count as stale.
    // kBadArgument without matrices, kNotSetUp without bone data.
    uint32_t beginFrame(vgMatrix44* matrices);
    // The matrices of the group-2 bones whose values the frame touched, rebuilt from those values.
    void writeBack();
    // Moves the bone at k1 along the line from its parent so that its distance from the parent is the
    // distance between the bones at k2 and k3, scaled by the ratio of the bind lengths of k1 and of the
    // larger of k2, k3.
    void placeBoneAtScaledDistance(uint32_t k1, uint32_t k2, uint32_t k3);

    // A value is this frame's once its frame is the manager's, its rotation once something read or
    // wrote it.
    const BoneValue* getValues() const { return values_; }
    bool isRecording() const { return recording_ != 0; }
    uint32_t getLookupCount() const { return lookupCount_; }
    // Id searches made by getBoneValue since setup (replayed lookups do not search).
    uint32_t getSearchCount() const { return searchCount_; }

protected:
    void onLoaded() override;

private:
    static constexpr uint32_t kTouched = 1;
    static constexpr uint32_t kRotationCurrent = 2;

    // What a bone's matrix rows 0 to 2 last gave: their scale and, once worked out, their rotation;
    // and for a helper bone the rows 0 to 2 the write-back last built, with what it built them from.
    struct alignas(16) RowDecomposition {
        vgVector rows[3];
        vgVector scale;
        vgVector rotation;
        vgVector built[3];
        vgVector builtFrom[2];  // rotation, scale
        uint32_t state = 0;     // 0 nothing, kTouched rows and scale, | kRotationCurrent rotation too
        bool hasBuilt = false;
    };

    [[gnu::always_inline]] inline uint32_t resolveBone(uint32_t k);
    uint32_t searchBone(uint32_t k);
    // A new frame: every value counts as stale without visiting it.
    void nextFrame();
    // Translation and scale from the bone's matrix, once a frame.
    [[gnu::always_inline]] inline void touch(uint32_t bone);
    // The rows of m differ from the ones kept (or none are): keeps them with their scale.
    static void takeRows(RowDecomposition& rows, const vgMatrix44& m);
    // The rotation of the rows the frame's touch read.
    [[gnu::always_inline]] inline void decomposeRotation(uint32_t bone);
    // Works out the rotation of the kept rows.
    static void rotationOfRows(RowDecomposition& rows);

    CMaincalcRotateAim aim_;
    CMaincalcRotateOffset offset_;
    CMaincalcRotateInterp interp_;
    vgVector registerStorage_[kRegisterCount + kSecondRegisterCount] = {};
    const CModelBoneData* boneData_ = nullptr;
    BoneValue* values_ = nullptr;
    RowDecomposition* decompositions_ = nullptr;  // in the block of values_
    uint32_t valueCount_ = 0;
    uint32_t helperFirst_ = 0;  // group 2, from the bone data
    uint32_t helperEnd_ = 0;
    vgMatrix44* matrices_ = nullptr;
    uint32_t frame_ = 1;  // values of another frame are stale
    uint8_t recording_ = 1;
    uint32_t lookupCount_ = 0;
    uint32_t recordedCount_ = 0;
    uint32_t lookups_[kMaxLookups] = {};
    uint32_t searchCount_ = 0;
};

}  // namespace kvAnimation
