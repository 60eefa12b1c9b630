#pragma once
// The animation player of one character skeleton: a fixed number of animation lines (layers), each
// with a pose blender that fades its contribution in and out. Line 0 writes the pose directly; the
// others blend over it. The pose output turns the pose into the matrices of the player's buffer.
#include <cstddef>
#include <cstdint>

#include "presentation/anim/animation_interface.h"
#include "presentation/anim/animation_line.h"
#include "presentation/anim/blender_pose.h"
#include "presentation/anim/pose_output.h"

namespace kvAnimation {

class CAnimationMultilineAbstract final : public CAnimationInterface {
public:
    static constexpr uint32_t kDefaultLineCount = 3;
    // Bones per line meaning the bones of group 0.
    static constexpr int32_t kGroup0Bones = -1;

    CAnimationMultilineAbstract() = default;
    ~CAnimationMultilineAbstract() override;
    CAnimationMultilineAbstract(const CAnimationMultilineAbstract&) = delete;
    CAnimationMultilineAbstract& operator=(const CAnimationMultilineAbstract&) = delete;

    // Players live on the library heap; null when it is exhausted.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* pointer) noexcept;

    // lineCount lines of maxEntries animations over bonesPerLine bones (kGroup0Bones: group 0), an
    // identity matrix per bone, and the pose output (the embedded one when null; a given one must
    // outlive the player) set up for the bone data with scale. kBadArgument for unusable bone data,
    // kNoLines for no line, kGroup0Empty, kNoMemory, or a line's set-up status: each leaves the player
    // as it was.
    uint32_t initialize(const CModelBoneData* boneData, CPoseOutput* poseOutput, uint32_t maxEntries,
                        uint32_t lineCount, int32_t bonesPerLine, float scale);

    uint32_t evaluate() override;
    uint32_t setBindPose(const CModelBoneData* boneData, uint32_t first, uint32_t end) override;
    uint32_t updateGroup0(const vgMatrix44* root) override;
    uint32_t updateGroup1() override;
    uint32_t updateGroup2() override;
    uint32_t updateGroup3() override;
    uint32_t updateBoneAndDescendants(const vgMatrix44* root, uint32_t bone, uint32_t first,
                                      uint32_t end) override;
    vgMatrix44* getMatrices() override { return matrices_; }
    const vgMatrix44* getMatrices() const override { return matrices_; }
    // The matrices the lines read and write from now on: target's (getBoneCount() of them, kept
    // alive by the caller while they are in use), or the lines' own for null. Nothing is copied.
    void redirectMatrices(vgMatrix44* target) { matrices_ = target ? target : ownMatrices_; }
    void setRootTrack(uint32_t track) override;
    void getRootMotion(vgMatrix44* out) const override;
    uint32_t setBoneMatrix(const vgMatrix44& matrix, uint32_t bone) override;
    uint32_t transformDescendants(const vgMatrix44& matrix, uint32_t bone, uint32_t first,
                                  uint32_t end) override;
    const CModelBoneData* getBoneData() const override;
    CPoseOutput* getPoseOutput() override { return poseOutput_; }
    const CPoseOutput* getPoseOutput() const override { return poseOutput_; }
    uint32_t getBoneCount() const override { return boneCount_; }
    uint32_t getGroup0Count() const override { return groupCount(0); }
    uint32_t getGroup1Count() const override { return groupCount(1); }
    uint32_t getGroup2Count() const override { return groupCount(2); }
    uint32_t getGroup3Count() const override { return groupCount(3); }
    // The per-bone accessors check nothing: the caller gives a bone of an initialised player.
    vgVector* getBoneTranslation(uint32_t bone) override;
    void setBoneTranslation(const vgVector& value, uint32_t bone) override;
    vgQuaternion* getBoneRotation(uint32_t bone) override;
    void setBoneRotation(const vgQuaternion& value, uint32_t bone) override;
    vgVector* getBoneScale(uint32_t bone) override;
    void setBoneScale(const vgVector& value, uint32_t bone) override;
    uint32_t reinitialize() override;
    // Puts the bones the line's newest animation drives back into the bind pose (scale mode 0), then
    // empties the line; its masks cover maskRootBone's subtree (0: every bone).
    void stopLine(uint32_t line, uint32_t maskRootBone) override;
    uint32_t popLine(uint32_t line) override;
    uint32_t play(uint32_t line, void* block, std::size_t size, const BlendFade& fade, bool dropOlder,
                  uint32_t additive, uint32_t options, float startTime) override;
    // The same with the block's content id (see CAnimationSampler::attach).
    uint32_t play(uint32_t line, void* block, std::size_t size, const BlendFade& fade, bool dropOlder,
                  uint32_t additive, uint32_t options, float startTime, uint64_t contentId);
    uint32_t evaluateRange(uint32_t first, uint32_t end) override;
    uint32_t updateBoneAndAncestors(const vgMatrix44* root, uint32_t bone) override;
    void advance(int32_t line, float delta) override;
    void advanceLine(int32_t line, int32_t entry, float delta) override;
    void advanceWeight(int32_t line, float delta) override;
    void advanceFrames(int32_t line, int32_t entry, float delta) override;
    void advanceFades(int32_t line, int32_t entry, float delta) override;

    uint32_t getLineCount() const { return lineCount_; }
    // Inline: the layer calls of a frame ask for lines many times.
    CAnimationLine* getLine(uint32_t line) { return lines_ && line < lineCount_ ? &lines_[line] : nullptr; }
    CBlenderPose* getLineBlender(uint32_t line) {
        return blenders_ && line < lineCount_ ? &blenders_[line] : nullptr;
    }
    // When set, the time operations clear a line whose last animation played out and faded to 0.
    void setAutoStop(bool stop) { autoStop_ = stop ? 1 : 0; }

private:
    uint32_t groupCount(uint32_t g) const { return poseOutput_ ? poseOutput_->getGroupCount(g) : 0; }
    uint32_t checkMatrices() const;
    bool descends(uint32_t bone, uint32_t ancestor) const;
    uint32_t evaluateLines(uint32_t first, uint32_t end);
    void resetDrivenBones(uint32_t line);
    // Steps 2 and 3 of an advance: the line blender's weight, then auto-stop.
    void advanceBlender(uint32_t line, float delta);
    template <class Step>
    void forLines(int32_t line, Step step);

    CAnimationLine* lines_ = nullptr;
    CBlenderPose* blenders_ = nullptr;
    CBlenderPose poseBlender_;
    CPoseOutput* poseOutput_ = nullptr;
    CPoseOutput embeddedOutput_;
    vgMatrix44* matrices_ = nullptr;
    vgMatrix44* ownMatrices_ = nullptr;
    uint32_t boneCount_ = 0;
    uint32_t lineCount_ = kDefaultLineCount;
    uint32_t maxEntries_ = 0;
    int32_t bonesPerLine_ = kGroup0Bones;
    uint8_t autoStop_ = 0;
};

}  // namespace kvAnimation
