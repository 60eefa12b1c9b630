#include "presentation/anim/animation_multiline_abstract.h"

#include <algorithm>
#include <new>

#include "presentation/anim/anim_status.h"
#include "presentation/anim/animation_line.h"
#include "presentation/anim/blend_math.h"
#include "presentation/anim/blender_animation.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/mirror_table.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose_math.h"

namespace kvAnimation {
namespace {

using namespace anim_status;

// Default-constructs count items in one block of the library heap; null when the heap has no room.
// The block must go back through destroyArray with the same count, or through the library's free
// where no destructor has to run.
template <class T>
T* createArray(uint32_t count) {
    void* block = allocate(std::size_t{count} * sizeof(T), kAllocationAlignment);
    if (!block) return nullptr;
    auto* items = static_cast<T*>(block);
    for (uint32_t i = 0; i < count; ++i) ::new (&items[i]) T();
    return items;
}

// Accepts null, so the failure path of initialize can pass all its arrays without knowing which
// allocation failed.
template <class T>
void destroyArray(T* items, uint32_t count) {
    if (!items) return;
    for (uint32_t i = 0; i < count; ++i) items[i].~T();
    kvAnimation::free(items);
}

}  // namespace

void* CAnimationMultilineAbstract::operator new(std::size_t size) noexcept {
    return allocate(size, kAllocationAlignment);
}

void CAnimationMultilineAbstract::operator delete(void* pointer) noexcept {
    kvAnimation::free(pointer);
}

// Only ownMatrices_ is freed, as matrices_ merely points at the array in use. A pose output handed
// in by the caller stays the caller's.
CAnimationMultilineAbstract::~CAnimationMultilineAbstract() {
    destroyArray(lines_, lineCount_);
    destroyArray(blenders_, lineCount_);
    kvAnimation::free(ownMatrices_);
}

// Builds the lines, one blender per line and a matrix for each bone of the bone data, then
// replaces the old arrays. A group 0 without bones is refused even when bonesPerLine gives an
// explicit count. Null poseOutput selects the embedded output; a passed one is kept by pointer and
// must outlive its use here.
uint32_t CAnimationMultilineAbstract::initialize(const CModelBoneData* boneData, CPoseOutput* poseOutput,
                                                 uint32_t maxEntries, uint32_t lineCount,
                                                 int32_t bonesPerLine, float scale) {
    if (!isUsableBoneData(boneData)) return kBadArgument;
    if (lineCount == 0) return kNoLines;
    const uint32_t boneCount = boneData->getBoneCount();
    if (boneCount == 0) return kNoBones;
    if (boneData->getGroupBoneCount(0) == 0) return kGroup0Empty;
    const int32_t bones =
        bonesPerLine == kGroup0Bones ? static_cast<int32_t>(boneData->getGroupBoneCount(0)) : bonesPerLine;

    // Everything new is complete before anything of the old state goes.
    CAnimationLine* lines = createArray<CAnimationLine>(lineCount);
    CBlenderPose* blenders = createArray<CBlenderPose>(lineCount);
    auto* matrices = createArray<vgMatrix44>(boneCount);
    uint32_t status = lines && blenders && matrices ? kOk : kNoMemory;
    for (uint32_t i = 0; i < lineCount && status == kOk; ++i) {
        status = lines[i].setup(boneData, maxEntries, bones);
        if (status == kOk) status = blenders[i].setup(static_cast<uint32_t>(bones), boneData);
        // Root bone 0 makes the mask take every bone, in every slot, so animations played later
        // start unmasked.
        if (status == kOk) {
            lines[i].clear();
            lines[i].setMaskAllEntries(0);
        }
    }
    if (status == kOk) status = poseBlender_.setup(static_cast<uint32_t>(bones), boneData);
    CPoseOutput* output = poseOutput ? poseOutput : &embeddedOutput_;
    // The pose output's other statuses are its own business; only a lack of room stops the player.
    if (status == kOk && output->setup(boneData, scale) == kNoMemory) status = kNoMemory;
    // The old lines, blenders and matrices are still in place here, so only the new arrays are
    // released.
    if (status != kOk) {
        destroyArray(lines, lineCount);
        destroyArray(blenders, lineCount);
        kvAnimation::free(matrices);
        return status;
    }

    destroyArray(lines_, lineCount_);
    destroyArray(blenders_, lineCount_);
    kvAnimation::free(ownMatrices_);
    lines_ = lines;
    blenders_ = blenders;
    matrices_ = ownMatrices_ = matrices;
    lineCount_ = lineCount;
    boneCount_ = boneCount;
    maxEntries_ = maxEntries;
    // Holds the resolved count, not kGroup0Bones, so reinitialize asks for the same number of
    // bones again.
    bonesPerLine_ = bones;
    autoStop_ = 0;
    poseOutput_ = output;
    // With no group 1 reset requested and groups 2 and 3 marked ready, the next evaluate puts none
    // of these groups into the bind pose.
    poseOutput_->setAnimated(false);
    poseOutput_->setGroup1ResetRequest(false);
    poseOutput_->setGroup2Ready(true);
    poseOutput_->setGroup3Ready(true);
    return kOk;
}

// Runs initialize again with the stored settings, which empties every queue and switches auto stop
// off. The pose output is set up with scale 1, whatever scale was given before. The embedded
// output is passed as null so that initialize selects it again.
uint32_t CAnimationMultilineAbstract::reinitialize() {
    if (!lines_) return kNotSetUp;
    CPoseOutput* output = poseOutput_ == &embeddedOutput_ ? nullptr : poseOutput_;
    return initialize(lines_[0].getBoneData(), output, maxEntries_, lineCount_, bonesPerLine_, 1.0f);
}

const CModelBoneData* CAnimationMultilineAbstract::getBoneData() const {
    return lines_ ? lines_[0].getBoneData() : nullptr;
}

// Pending bind pose resets come first, so that lines driving those bones can still write over
// them. Each reset is done once: the flag is flipped back here. Group 1 resets when its request is
// true, groups 2 and 3 when their ready flag is false.
uint32_t CAnimationMultilineAbstract::evaluate() {
    if (!lines_ || !poseOutput_) return kNotSetUp;
    CPoseOutput& out = *poseOutput_;
    const CModelBoneData* boneData = out.getBoneData();
    const uint32_t c1 = out.getGroupCount(1), c2 = out.getGroupCount(2), c3 = out.getGroupCount(3);
    if (c1 > 0 && out.getGroup1ResetRequest()) {
        out.setFromBind(boneData, out.getGroupFirst(1), out.getGroupFirst(1) + c1);
        out.setGroup1ResetRequest(false);
    }
    if (c2 > 0 && !out.isGroup2Ready()) {
        out.setFromBind(boneData, out.getGroupFirst(2), out.getGroupFirst(2) + c2);
        out.setGroup2Ready(true);
    }
    if (c3 > 0 && !out.isGroup3Ready()) {
        out.setFromBind(boneData, out.getGroupFirst(3), out.getCount());
        out.setGroup3Ready(true);
    }
    return evaluateLines(0, out.getCount());
}

uint32_t CAnimationMultilineAbstract::evaluateRange(uint32_t first, uint32_t end) {
    if (!lines_ || !poseOutput_) return kNotSetUp;
    return evaluateLines(first, end);
}

// Blends in line order, each later line over the result so far. The statuses of the single lines
// are not passed on.
uint32_t CAnimationMultilineAbstract::evaluateLines(uint32_t first, uint32_t end) {
    CPoseOutput& out = *poseOutput_;
    // A whole evaluation uses the line's evaluate, which always samples the root motion of an
    // enabled line with entries; a range does so only when the root bone lies inside it.
    const bool whole = first == 0 && end >= out.getCount();
    auto evaluateLine = [&](CAnimationLine& line, CPose& pose) {
        return whole ? line.evaluate(pose) : line.evaluateRange(pose, first, end);
    };
    if (!lines_[0].isEmpty()) evaluateLine(lines_[0], out);
    for (uint32_t i = 1; i < lineCount_; ++i) {
        CBlenderPose& blender = blenders_[i];
        // Written as a negated comparison so that a weight that is NaN skips the line too.
        if (!(blender.getWeight() > blend_math::kWeightEpsilon)) continue;
        const uint32_t kind = blender.getLineKind();
        if (kind == CBlenderPose::kLineOwnPose) {
            if (lines_[i].isEmpty()) continue;
            // Pose A is the output itself, so the blend starts from what the lines before this one
            // left there.
            blender.setPoseA(&out);
            evaluateLine(lines_[i], blender.getSecondPose());
        } else if (kind == CBlenderPose::kLineSecondPose) {
            // The second pose is taken as it stands; this line's own queue is not evaluated.
            blender.setPoseA(&out);
        } else {
            continue;
        }
        // Outside the bones that take part the blend leaves the output as it is.
        const uint32_t blenderEnd = blender.getPose().getCount();
        // Intersects the requested range, the blender's pose and the bones taking part. With a
        // pose of 60 bones and bones 20 to 49 taking part, the range [10, 80) gives [20, 50),
        // while [55, 80) gives from 55 and to 50 and nothing is blended.
        const uint32_t from = std::max(whole ? 0u : first, blender.getTakingPartFirst());
        const uint32_t to =
            std::min(whole || end > blenderEnd ? blenderEnd : end, blender.getTakingPartEnd());
        if (from < to) out.applyPoseBlender(blender, from, to);
    }
    // Mirroring comes after all blending, so it acts on the combined pose and not on single lines.
    if (const PoseMirrorTable* table = out.getMirrorTable()) {
        applyMirrorTable(out, table, first, end < out.getCount() ? end : out.getCount());
    }
    return kOk;
}

// Here end is exclusive and may equal the bone count, while first must be a valid bone.
uint32_t CAnimationMultilineAbstract::setBindPose(const CModelBoneData* boneData, uint32_t first,
                                                  uint32_t end) {
    if (!isUsableBoneData(boneData)) return kBadArgument;
    if (!poseOutput_) return kNotSetUp;
    if (first >= boneCount_ || end > boneCount_) return kOutOfRange;
    return poseOutput_->setFromBind(boneData, first, end);
}

uint32_t CAnimationMultilineAbstract::checkMatrices() const {
    return matrices_ && poseOutput_ ? kOk : kNotSetUp;
}

uint32_t CAnimationMultilineAbstract::updateGroup0(const vgMatrix44* root) {
    if (const uint32_t status = checkMatrices(); status != kOk) return status;
    return poseOutput_->updateGroup0(matrices_, root);
}

uint32_t CAnimationMultilineAbstract::updateGroup1() {
    if (const uint32_t status = checkMatrices(); status != kOk) return status;
    return poseOutput_->updateGroup1(matrices_);
}

uint32_t CAnimationMultilineAbstract::updateGroup2() {
    if (const uint32_t status = checkMatrices(); status != kOk) return status;
    return poseOutput_->updateGroup2(matrices_);
}

uint32_t CAnimationMultilineAbstract::updateGroup3() {
    if (const uint32_t status = checkMatrices(); status != kOk) return status;
    return poseOutput_->updateGroup3(matrices_);
}

uint32_t CAnimationMultilineAbstract::updateBoneAndAncestors(const vgMatrix44* root, uint32_t bone) {
    if (const uint32_t status = checkMatrices(); status != kOk) return status;
    if (bone >= boneCount_) return kOutOfRange;
    return poseOutput_->updateBoneAndAncestors(matrices_, root, bone);
}

// Walks up the parents from bone until it meets ancestor or an index outside the bones, which is
// how the parent of a root must read. A bone counts as its own descendant, so callers exclude it
// themselves. With parents 5 to 2 to 0, descends(5, 2) is true, and descends(5, 3) visits 5, 2 and
// 0 before returning false. Needs a pose output.
bool CAnimationMultilineAbstract::descends(uint32_t bone, uint32_t ancestor) const {
    const CModelBoneData* boneData = poseOutput_->getBoneData();
    for (uint32_t b = bone; b < boneCount_; b = boneData->getParent(b)) {
        if (b == ancestor) return true;
    }
    return false;
}

// The bone itself is updated first, even when it lies outside [first, end); the range limits only
// its descendants, which follow in ascending index order.
uint32_t CAnimationMultilineAbstract::updateBoneAndDescendants(const vgMatrix44* root, uint32_t bone,
                                                               uint32_t first, uint32_t end) {
    if (const uint32_t status = checkMatrices(); status != kOk) return status;
    if (end > boneCount_ || first >= boneCount_ || bone >= boneCount_) return kOutOfRange;
    poseOutput_->updateBone(matrices_, root, bone);
    for (uint32_t j = first; j < end; ++j) {
        if (j != bone && descends(j, bone)) poseOutput_->updateBone(matrices_, root, j);
    }
    return kOk;
}

// Replaces one bone's matrix and carries all its descendants along rigidly attached. Only matrices
// change: the pose entries keep their values, so matrices rebuilt from the pose lose this edit.
uint32_t CAnimationMultilineAbstract::setBoneMatrix(const vgMatrix44& matrix, uint32_t bone) {
    if (!matrices_ || !poseOutput_) return kNotSetUp;
    if (bone >= boneCount_) return kOutOfRange;
    using namespace pose_math;
    const vgMatrix44& current = matrices_[bone];
    const vgVector t = row(current, 3);
    vgVector r[3];
    for (int i = 0; i < 3; ++i) r[i] = normalizeOr(row(current, i), {0.0f, 0.0f, 0.0f, 1.0f});
    // The rigid inverse of the current matrix, and the new one with the current row scales taken out.
    auto component = [](const vgVector& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); };
    vgMatrix44 inverse;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) inverse.m[i][j] = component(r[j], i);
    }
    // Translation sits in row 3. The inverse of a rotation is its transpose, and the translation
    // is negated and expressed in the bone's own axes.
    setRow(inverse, 3, {-dot(t, r[0]), -dot(t, r[1]), -dot(t, r[2]), 1.0f}, 1.0f);
    vgMatrix44 unscaled = matrix;
    for (int i = 0; i < 3; ++i) {
        const float l = rowLength(current, i);
        // Dividing by the current scale leaves only the change in scale in delta. A bone going
        // from scale 2 to 2 gives factor 1, so descendants are not scaled twice; going from 2 to 4
        // gives 2. A row of length 0 is left alone to avoid a division by zero.
        if (l > 0.0f) scaleRow(unscaled, i, 1.0f / l);
    }
    const vgMatrix44 delta = multiplyMatrix44(&inverse, &unscaled);
    // Must come after delta is computed, because current refers to this same element.
    matrices_[bone] = matrix;
    // Every descendant takes the same delta directly, not through its parent, so the order of the
    // loop does not matter.
    for (uint32_t i = 0; i < boneCount_; ++i) {
        if (i != bone && descends(i, bone)) matrices_[i] = multiplyMatrix44(&matrices_[i], &delta);
    }
    return kOk;
}

// Applies matrix to the descendants of bone within [first, end); the bone's own matrix stays as it
// is.
uint32_t CAnimationMultilineAbstract::transformDescendants(const vgMatrix44& matrix, uint32_t bone,
                                                           uint32_t first, uint32_t end) {
    if (!matrices_ || !poseOutput_) return kNotSetUp;
    if (end > boneCount_ || first >= boneCount_ || bone >= boneCount_) return kOutOfRange;
    for (uint32_t i = first; i < end; ++i) {
        if (i != bone && descends(i, bone)) matrices_[i] = multiplyMatrix44(&matrices_[i], &matrix);
    }
    return kOk;
}

void CAnimationMultilineAbstract::setRootTrack(uint32_t track) {
    if (lines_) lines_[0].setRootTrack(track);
}

void CAnimationMultilineAbstract::getRootMotion(vgMatrix44* out) const {
    if (out) *out = lines_ ? lines_[0].getRootTransform() : vgMatrix44{};
}

// This and the accessors below work directly on the output's pose entry. They need a pose output
// and a bone below its count; the caller ensures both.
vgVector* CAnimationMultilineAbstract::getBoneTranslation(uint32_t bone) {
    return &poseOutput_->getEntries()[bone].translation;
}
void CAnimationMultilineAbstract::setBoneTranslation(const vgVector& value, uint32_t bone) {
    poseOutput_->getEntries()[bone].translation = value;
}
vgQuaternion* CAnimationMultilineAbstract::getBoneRotation(uint32_t bone) {
    return &poseOutput_->getEntries()[bone].rotation;
}
void CAnimationMultilineAbstract::setBoneRotation(const vgQuaternion& value, uint32_t bone) {
    poseOutput_->getEntries()[bone].rotation = value;
}
vgVector* CAnimationMultilineAbstract::getBoneScale(uint32_t bone) {
    return &poseOutput_->getEntries()[bone].scale;
}
void CAnimationMultilineAbstract::setBoneScale(const vgVector& value, uint32_t bone) {
    poseOutput_->getEntries()[bone].scale = value;
}

// Puts the bones driven by the line's newest animation back to the bind pose and clears the scale
// mode that play gave them. It reads the newest entry, so it must run before the queue is cleared
// or popped. The caller checks the line index.
void CAnimationMultilineAbstract::resetDrivenBones(uint32_t line) {
    CAnimationLine& l = lines_[line];
    const CBlenderAnimation* newest = l.getNewestEntry();
    if (!newest || !poseOutput_) return;
    const CAnimationSampler& sampler = newest->getSampler();
    poseOutput_->setFromBindForAnimation(l.getBoneData(), sampler);
    PoseEntry* entries = poseOutput_->getEntries();
    for (uint32_t track = 0; track < sampler.getTrackCount(); ++track) {
        const uint32_t bone = sampler.getMapEntry(track);
        if (bone < poseOutput_->getCount()) entries[bone].scaleMode = 0;
    }
}

// The mask is set on all slots after clearing, so it applies to whatever is played on the line
// next.
void CAnimationMultilineAbstract::stopLine(uint32_t line, uint32_t maskRootBone) {
    if (!lines_ || line >= lineCount_) return;
    resetDrivenBones(line);
    lines_[line].clear();
    lines_[line].setMaskAllEntries(maskRootBone);
}

// Bones are reset only when the last entry goes; with more entries queued, the remaining ones
// still drive the pose.
uint32_t CAnimationMultilineAbstract::popLine(uint32_t line) {
    if (!lines_ || line >= lineCount_) return kBadArgument;
    if (lines_[line].getEntryCount() == 1) resetDrivenBones(line);
    return lines_[line].pop();
}

uint32_t CAnimationMultilineAbstract::play(uint32_t line, void* block, std::size_t size,
                                           const BlendFade& fade, bool dropOlder, uint32_t additive,
                                           uint32_t options, float startTime) {
    return play(line, block, size, fade, dropOlder, additive, options, startTime, 0);
}

uint32_t CAnimationMultilineAbstract::play(uint32_t line, void* block, std::size_t size,
                                           const BlendFade& fade, bool dropOlder, uint32_t additive,
                                           uint32_t options, float startTime, uint64_t contentId) {
    if (!block || line >= lineCount_) return kBadArgument;
    if (!lines_ || !poseOutput_) return kNotSetUp;
    poseOutput_->setAnimated(true);
    CAnimationLine& l = lines_[line];
    const uint32_t status = l.play(block, size, fade, dropOlder, additive, options, startTime, contentId);
    // Only an animation alone on its line, the first one or one played with dropOlder, hands its
    // scale mode to the output's bones.
    if (l.getEntryCount() == 1) {
        const CAnimationSampler& sampler = l.getNewestEntry()->getSampler();
        PoseEntry* entries = poseOutput_->getEntries();
        // Tracks past the map are bound to no bone: the map's own row is walked.
        const uint32_t* const map = sampler.getMap();
        const uint32_t trackCount = std::min(sampler.getTrackCount(), sampler.getMapLength());
        const uint32_t boneCount = poseOutput_->getCount();
        const uint32_t scaleMode = l.getScaleMode();
        for (uint32_t track = 0; track < trackCount; ++track) {
            const uint32_t bone = map[track];
            if (bone < boneCount) entries[bone].scaleMode = scaleMode;
        }
    }
    return status;
}

// Runs step on one line, or on all with kAll. Any other index outside the lines is ignored
// silently.
template <class Step>
void CAnimationMultilineAbstract::forLines(int32_t line, Step step) {
    if (!lines_) return;
    if (line == kAll) {
        for (uint32_t i = 0; i < lineCount_; ++i) step(i);
    } else if (line >= 0 && static_cast<uint32_t>(line) < lineCount_) {
        step(static_cast<uint32_t>(line));
    }
}

void CAnimationMultilineAbstract::advanceBlender(uint32_t line, float delta) {
    CBlenderPose& blender = blenders_[line];
    CAnimationLine& l = lines_[line];
    BlendFade& fade = blender.getFade();
    fade.advance(l.getBlendSpeed() * delta);
    if (!autoStop_ || l.isEmpty()) return;
    const CAnimationSampler& newest = l.getNewestEntry()->getSampler();
    // The line stops only when its newest animation has run past its end and its fade has finished
    // near weight 0. The elapsed test protects a fade-in: at elapsed 0 of duration 10 its weight
    // may also be 0, yet the line must stay.
    if (newest.getTime() > static_cast<float>(newest.getFrameCount()) &&
        fade.weight < blend_math::kWeightEpsilon && fade.elapsed >= fade.duration) {
        l.clear();
    }
}

// The line's entries move before its blender, so the auto stop test sees the new frame time.
void CAnimationMultilineAbstract::advance(int32_t line, float delta) {
    forLines(line, [&](uint32_t i) {
        lines_[i].advance(CAnimationLine::kAllEntries, delta);
        advanceBlender(i, delta);
    });
}

// Moves the queued entries only; the line's blender weight stays and auto stop is not tested.
void CAnimationMultilineAbstract::advanceLine(int32_t line, int32_t entry, float delta) {
    forLines(line, [&](uint32_t i) { lines_[i].advance(entry, delta); });
}

// Moves the blender fade without the entries, but can still clear the line through auto stop.
void CAnimationMultilineAbstract::advanceWeight(int32_t line, float delta) {
    forLines(line, [&](uint32_t i) { advanceBlender(i, delta); });
}

void CAnimationMultilineAbstract::advanceFrames(int32_t line, int32_t entry, float delta) {
    forLines(line, [&](uint32_t i) { lines_[i].advanceFrames(entry, delta); });
}

void CAnimationMultilineAbstract::advanceFades(int32_t line, int32_t entry, float delta) {
    forLines(line, [&](uint32_t i) { lines_[i].advanceBlend(entry, delta); });
}

}  // namespace kvAnimation
