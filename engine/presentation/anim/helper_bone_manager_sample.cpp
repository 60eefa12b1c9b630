/*
 * Serves the node loop's bone reads and writes from one cached value per bone, taken from the
 * caller's matrices, and turns the values of touched helper bones back into matrix rows. A frame
 * runs in the order beginFrame, evaluate, writeBack: the first sets the matrices and makes old
 * values stale, the second pulls values through boneValue, the third ends lookup recording and
 * rebuilds the rows. Two caches with different lifetimes work together: a value holds for one
 * frame number, while a bone's row decomposition lasts across frames until the matrix rows change
 * in some bit.
 */
#include "presentation/anim/helper_bone_manager_sample.h"

#include <cstring>
#include <new>

#include "presentation/anim/anim_status.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose.h"
#include "presentation/anim/pose_math.h"

namespace kvAnimation {
namespace {

using namespace anim_status;
using namespace pose_math;

constexpr uint32_t kRegisteredWord = 0x00010001;

// Compares bits, not numbers: 0.0 and -0.0 count as different, which costs only a recomputation,
// and a NaN equals itself when its bits match, so it does not force one each frame.
bool sameBits(const void* a, const void* b, std::size_t size) {
    return std::memcmp(a, b, size) == 0;
}

}  // namespace

// Being noexcept, a null from here makes the new expression yield null without running the
// constructor.
void* CHelperBoneManagerSample::operator new(std::size_t size) noexcept {
    return allocate(size, kAllocationAlignment);
}

void CHelperBoneManagerSample::operator delete(void* pointer) noexcept {
    kvAnimation::free(pointer);
}

CHelperBoneManagerSample::~CHelperBoneManagerSample() {
    // The decompositions lie in the same block, so this one call releases both arrays.
    kvAnimation::free(values_);
}

// Can be called again with other bone data: the new block is allocated before the old one is
// freed, so a failure leaves the previous setup working.
uint32_t CHelperBoneManagerSample::setup(const CModelBoneData* boneData) {
    if (!isUsableBoneData(boneData)) return kBadArgument;
    const uint32_t count = boneData->getBoneCount();
    void* block =
        allocate(std::size_t{count} * (sizeof(BoneValue) + sizeof(RowDecomposition)), kAllocationAlignment);
    if (!block) return kNoMemory;
    auto* values = static_cast<BoneValue*>(block);
    for (uint32_t i = 0; i < count; ++i) new (&values[i]) BoneValue();
    // The decompositions follow the last value directly; 64-byte values keep them on the 16-byte
    // boundary they need.
    auto* decompositions = reinterpret_cast<RowDecomposition*>(values + count);
    for (uint32_t i = 0; i < count; ++i) new (&decompositions[i]) RowDecomposition();
    kvAnimation::free(values_);
    values_ = values;
    decompositions_ = decompositions;
    helperFirst_ = boneData->getGroupFirstBone(2);
    helperEnd_ = helperFirst_ + boneData->getGroupBoneCount(2);
    valueCount_ = count;
    boneData_ = boneData;
    // A repeated setup must not append the same calculators a second time.
    if (calculatorCount_ == 0) registerCalculators();
    declareCalculators();
    registers_ = getRegisters();
    secondRegisters_ = getSecondRegisters();
    recording_ = 1;
    // Recorded entries are bone indices of the previous bone data, so they are dropped.
    lookupCount_ = recordedCount_ = 0;
    return kOk;
}

void CHelperBoneManagerSample::registerCalculators() {
    registeredWord_ = kRegisteredWord;
    addCalculator(&aim_);
    addCalculator(&offset_);
    addCalculator(&interp_);
}

// The hot path of a bone read: what changed since the bone was last read goes out of line.
inline uint32_t CHelperBoneManagerSample::resolveBone(uint32_t k) {
    // Replay goes by position and ignores k, so each frame must ask for bones in the recorded
    // order. The node loop does, because it resolves inputs and targets even for a node whose
    // remembered results are reused.
    if (!recording_ && lookupCount_ < recordedCount_) return lookups_[lookupCount_++];
    return searchBone(k);
}

uint32_t CHelperBoneManagerSample::searchBone(uint32_t k) {
    ++searchCount_;
    const uint32_t bone = boneData_->findBoneById(getId(k));
    // A failed search is recorded too; boneValue rejects it by its range check on every replay.
    if (lookupCount_ < kMaxLookups) lookups_[lookupCount_++] = bone;
    return bone;
}

void CHelperBoneManagerSample::takeRows(RowDecomposition& rows, const vgMatrix44& m) {
    std::memcpy(rows.rows, m.m, sizeof rows.rows);
    // The three row lengths in lanes: the squares transposed, each lane x·x + y·y + z·z + w·w left to
    // right and one correctly rounded root, as rowLength gives them one by one.
    using lanes::shuffle;
    const lanes::Row r0 = lanes::load(m.m[0]), r1 = lanes::load(m.m[1]), r2 = lanes::load(m.m[2]), zero = {};
    const lanes::Row q0 = r0 * r0, q1 = r1 * r1, q2 = r2 * r2;
    // With squares named by row, low is x0 x1 y0 y1 and high is z0 z1 w0 w1, so the four shuffles
    // in the sum yield all x, all y, all z and all w. A row 3, 4, 0, 0 adds up to 25 and gets
    // scale 5.
    const lanes::Row low = shuffle<0, 4, 1, 5>(q0, q1), high = shuffle<2, 6, 3, 7>(q0, q1);
    const lanes::Row lowLast = shuffle<0, 4, 1, 5>(q2, zero), highLast = shuffle<2, 6, 3, 7>(q2, zero);
    const lanes::Row sums = shuffle<0, 1, 4, 5>(low, lowLast) + shuffle<2, 3, 6, 7>(low, lowLast) +
                            shuffle<0, 1, 4, 5>(high, highLast) + shuffle<2, 3, 6, 7>(high, highLast);
    const lanes::Row scale = lanes::sqrt(sums);
    rows.scale = {scale[0], scale[1], scale[2], 1.0f};
    // Assigned rather than or-ed, which drops kRotationCurrent: the kept rotation belonged to the
    // old rows.
    rows.state = kTouched;
}

inline void CHelperBoneManagerSample::touch(uint32_t bone) {
    BoneValue& value = values_[bone];
    RowDecomposition& rows = decompositions_[bone];
    const vgMatrix44& m = matrices_[bone];
    value.translation = row(m, 3);
    if (!rows.state || !sameBits(rows.rows, m.m, sizeof rows.rows)) takeRows(rows, m);
    value.scale = rows.scale;
    // Clears the rotation bit left by an earlier frame, so the rotation is fetched again when
    // first read.
    value.decomposed = kTouched;
    value.frame = frame_;
}

void CHelperBoneManagerSample::rotationOfRows(RowDecomposition& rows) {
    vgMatrix44 m;
    std::memcpy(m.m, rows.rows, sizeof rows.rows);
    const float s[3] = {rows.scale.x, rows.scale.y, rows.scale.z};
    const float product = s[0] * s[1] * s[2];
    // With a product near zero the rows stay unscaled, which avoids dividing by a vanishing scale.
    // The negated form sends a NaN product into the division.
    if (!(-kEpsilon < product && product < kEpsilon)) {
        // Each row times the reciprocal of its scale, the three reciprocals in one division.
        const lanes::Row ones = {1.0f, 1.0f, 1.0f, 1.0f};
        const lanes::Row inverse = ones / lanes::Row{s[0], s[1], s[2], 1.0f};
        lanes::store(m.m[0], lanes::load(m.m[0]) * lanes::broadcast<0>(inverse));
        lanes::store(m.m[1], lanes::load(m.m[1]) * lanes::broadcast<1>(inverse));
        lanes::store(m.m[2], lanes::load(m.m[2]) * lanes::broadcast<2>(inverse));
    }
    rows.rotation = toVector(quaternionFromRows(m));
    rows.state |= kRotationCurrent;
}

inline void CHelperBoneManagerSample::decomposeRotation(uint32_t bone) {
    RowDecomposition& rows = decompositions_[bone];
    if (!(rows.state & kRotationCurrent)) rotationOfRows(rows);
    values_[bone].rotation = rows.rotation;
    values_[bone].decomposed |= kRotationCurrent;
}

inline vgVector* CHelperBoneManagerSample::boneValue(uint32_t k, uint32_t component, bool toWrite) {
    // Matrices come only with bone data and values (see beginFrame).
    if (!matrices_ || k >= getIdCount()) return nullptr;
    const uint32_t bone = resolveBone(k);
    // Also catches the "none" index of an id without a bone.
    if (bone >= valueCount_) return nullptr;
    BoneValue& value = values_[bone];
    if (value.frame != frame_) touch(bone);
    switch (component) {
        case kTranslation:
            return &value.translation;
        case kRotation:
            if (toWrite) {
                // Only the value is marked, not the row decomposition, so a rotation written by a
                // node never passes for the one the rows give.
                value.decomposed |= kRotationCurrent;  // whatever the rows say is overwritten
            } else if (!(value.decomposed & kRotationCurrent)) {
                decomposeRotation(bone);
            }
            return &value.rotation;
        case kScale:
            return &value.scale;
        default:
            return nullptr;
    }
}

vgVector* CHelperBoneManagerSample::getBoneValue(uint32_t k, uint32_t component) {
    return boneValue(k, component, false);
}

vgVector* CHelperBoneManagerSample::getBoneValueToWrite(uint32_t k, uint32_t component) {
    return boneValue(k, component, true);
}

uint32_t CHelperBoneManagerSample::evaluate() {
    return runNodes(*this);
}

void CHelperBoneManagerSample::onLoaded() {
    // Another node list looks up other bones: record again.
    recording_ = 1;
    lookupCount_ = recordedCount_ = 0;
    nextFrame();
}

void CHelperBoneManagerSample::nextFrame() {
    // Frame 0 is reserved for values never touched. After 0xFFFFFFFF the counter wraps to 0, all
    // values are reset to 0 and counting resumes at 1.
    if (++frame_ != 0) return;
    // Wrapped: no value may keep a frame that comes again.
    for (uint32_t i = 0; i < valueCount_; ++i) values_[i].frame = 0;
    frame_ = 1;
}

// The array needs a matrix for every bone of the bone data, and must stay valid while values are
// read and until writeBack is done.
uint32_t CHelperBoneManagerSample::beginFrame(vgMatrix44* matrices) {
    if (!matrices) return kBadArgument;
    if (!boneData_ || !values_) return kNotSetUp;
    nextFrame();
    // Rewinds the replay to the first recorded lookup.
    lookupCount_ = 0;
    matrices_ = matrices;
    return kOk;
}

void CHelperBoneManagerSample::writeBack() {
    if (recording_) recordedCount_ = lookupCount_;
    // A full table cannot tell 128 lookups from more, so recording stays on and every lookup of
    // the next frame is searched again.
    recording_ = lookupCount_ >= kMaxLookups ? 1 : 0;
    if (!boneData_ || !values_ || !matrices_) return;
    for (uint32_t bone = helperFirst_; bone < helperEnd_ && bone < valueCount_; ++bone) {
        const BoneValue& value = values_[bone];
        // A helper bone no node touched this frame keeps the matrix the group update gave it.
        if (value.frame != frame_) continue;
        // The rows are built from rotation and scale together, so a bone that had only its
        // translation or scale used still needs its rotation here.
        if (!(value.decomposed & kRotationCurrent)) decomposeRotation(bone);
        RowDecomposition& rows = decompositions_[bone];
        // Equal rotation and scale reuse the rows built last time; translation is not compared
        // because it only fills row 3 below.
        if (!rows.hasBuilt || !sameBits(&rows.builtFrom[0], &value.rotation, sizeof(vgVector)) ||
            !sameBits(&rows.builtFrom[1], &value.scale, sizeof(vgVector))) {
            vgMatrix44 m = rotationMatrix(toQuaternion(value.rotation));
            scaleRow(m, 0, value.scale.x);
            scaleRow(m, 1, value.scale.y);
            scaleRow(m, 2, value.scale.z);
            std::memcpy(rows.built, m.m, sizeof rows.built);
            rows.builtFrom[0] = value.rotation;
            rows.builtFrom[1] = value.scale;
            rows.hasBuilt = true;
        }
        vgMatrix44& m = matrices_[bone];
        std::memcpy(m.m, rows.built, sizeof rows.built);
        setRow(m, 3, value.translation, 1.0f);
    }
}

void CHelperBoneManagerSample::placeBoneAtScaledDistance(uint32_t k1, uint32_t k2, uint32_t k3) {
    if (!boneData_ || !values_) return;
    const uint32_t none = CModelBoneData::kNoBone;
    auto boneAt = [&](uint32_t k) { return k < getIdCount() ? boneData_->findBoneById(getId(k)) : none; };
    const uint32_t b1 = boneAt(k1), b2 = boneAt(k2), b3 = boneAt(k3);
    // "None" is above every bone, so a missing one is always the larger.
    const uint32_t large = b2 > b3 ? b2 : b3;
    const uint32_t small = b2 > b3 ? b3 : b2;
    if (b1 >= valueCount_ || large >= valueCount_ || small >= valueCount_) return;
    const uint32_t parent = boneData_->getParent(b1);
    if (parent >= valueCount_) return;
    BoneBindValues bind1, bindLarge;
    boneData_->getBindValues(b1, &bind1);
    boneData_->getBindValues(large, &bindLarge);
    const vgVector t1{bind1.translation[0], bind1.translation[1], bind1.translation[2], 1.0f};
    const vgVector tl{bindLarge.translation[0], bindLarge.translation[1], bindLarge.translation[2], 1.0f};
    const float bindLength = length(tl);
    if (!(bindLength > kEpsilon)) return;
    // With the two bones 4 apart now, a bind length of 3 for b1 and 2 for the larger one, d is 4 *
    // 3 / 2 = 6.
    const float d =
        length(sub(values_[large].translation, values_[small].translation)) * length(t1) / bindLength;
    const vgVector& anchor = values_[parent].translation;
    // A bone lying on its parent has no direction of its own and is moved along x.
    const vgVector direction = normalizeOr(sub(values_[b1].translation, anchor), {1.0f, 0.0f, 0.0f, 1.0f});
    values_[b1].translation = add(anchor, scale(direction, d));
}

}  // namespace kvAnimation
