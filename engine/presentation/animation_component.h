#pragma once
// The skeleton animation component of a fighter or a camera rig: binds a bone resource of a pack list
// to the animation library, plays named animations of its animation sets on numbered layers, blends
// them into a pose and hands out the bone matrices. Every buffer is made when a skeleton is bound;
// playing, advancing and posing allocate nothing. Until a skeleton is bound every query answers its
// "no skeleton" value and every pose operation does nothing. The layer and pose operations the motion
// lines drive are virtual so that a test can stand in for a skeleton the data cannot give.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/resource/resource_data.h"
#include "base/resource/resource_handle.h"
#include "presentation/anim/anim_math.h"
#include "presentation/anim/animation_sampler.h"
#include "presentation/skeleton_animation.h"

namespace vesk {
class ResourceList;
}
namespace kvAnimation {
class CAnimationLine;
}

namespace external_component {

// Name filter of the bind: true for a missing name, a name ending in excludedSuffix or beginning with
// excludedPrefix, or one lacking the required suffix or prefix. Null strings take no part.
bool isResourceNameRejected(const char* name, const char* requiredSuffix, const char* excludedSuffix,
                            const char* requiredPrefix, const char* excludedPrefix);

class CAnimationComponent {
public:
    static constexpr uint32_t kNoBone = 0x0FFFFFFF;
    // Status answers of the operations that need a skeleton.
    static constexpr int kOk = 0;
    static constexpr int kMissing = 1;
    static constexpr int kBadLayer = 2;

    CAnimationComponent(int animationsPerLayer, int layerCount);
    virtual ~CAnimationComponent();
    CAnimationComponent(const CAnimationComponent&) = delete;
    CAnimationComponent& operator=(const CAnimationComponent&) = delete;

    int animationsPerLayer() const { return skeleton_->animationsPerLayer(); }
    int layerCount() const { return skeleton_->layerCount(); }
    bool isBound() const { return bound_; }
    const SkeletonAnimation& skeletonAnimation() const { return *skeleton_; }

    // Copies the world matrix used by the following pose evaluation.
    virtual void setWorldMatrix(const kvAnimation::vgMatrix44& matrix) { world_ = matrix; }
    const kvAnimation::vgMatrix44& worldMatrix() const { return world_; }

    // Binds the first loaded, accepted "VBN" of the list (nested lists included).
    virtual void bindSkeletonFromList(const vesk::ResourceList& list, const char* setName,
                                      const char* requiredSuffix, const char* excludedSuffix,
                                      const char* requiredPrefix, const char* excludedPrefix, float scale);
    // 1 bound; 0 when the bone resource or the list is not loaded (nothing changes then).
    int bindSkeleton(const vesk::ResourceList& list,
                     const vesk::ResourceHandleBase<vesk::ResourceData>& bones, const char* setName,
                     const char* requiredSuffix, const char* excludedSuffix, const char* requiredPrefix,
                     const char* excludedPrefix, float scale);
    // Gives every kept resource back and drops sets and lines; 0.
    int unbindSkeleton();
    // The list's "OMO" resources, loaded or not, as a new set; a set of that name stays as it is.
    virtual int addAnimationSet(const vesk::ResourceList& list, const std::string& setName);
    // kOk removed, kMissing when there is no such set.
    virtual int removeAnimationSet(const std::string& setName);
    // Drops every animation set.
    virtual void clearAnimations();

    // kOk when the animation started on the layer at the frame (both layer speeds back to 1);
    // kMissing when the set or the animation is missing or not loaded, and nothing changes.
    virtual int playAnimation(const std::string& setName, const std::string& animationName, int layer,
                              float startFrame);
    // The same, the whole layer fading in from 0 over fadeTime frames; the speeds stay.
    int playAnimationFade(const std::string& setName, const std::string& animationName, int layer,
                          float startFrame, float fadeTime);
    // Empties the layer; nothing for a layer outside the layer count or while unbound.
    virtual void stopLayer(int layer);
    virtual void stopAllLayers();
    // Moves the layer (-1: every layer) on by step frames; an animation at its end stands still.
    void advanceTime(int layer, float step);
    // The layer stays at the weight until a fade is set again; kMissing without skeleton.
    virtual int setLayerTargetWeight(int layer, float weight);
    // kBadLayer outside the layer count, kMissing without lines.
    virtual int setLayerSpeed(int layer, float value);
    virtual int setLayerBlendSpeed(int layer, float value);
    // Bones first..last and their descendants take part in the layer.
    int setLayerBoneRange(int layer, int first, int last);
    int setLayerRootBone(int layer, int bone);
    // Frame count of the registered animation; 0 when the set or the animation is missing or not
    // loaded, a rejected block's negative status.
    virtual float getAnimationFrameCount(const std::string& setName, const std::string& animationName) const;
    // Of the animation most recently queued on the layer; 0 for an empty layer or while unbound.
    float getLayerFrame(int layer) const;
    float getLayerFrameCount(int layer) const;
    // The layer's current fade weight; 0 for a layer outside the layer count or without lines.
    float getLayerWeight(int layer) const;
    // The extra component of the track of the layer's front animation; 1 when there is none, else 0.
    int sampleLayerExtra(int layer, uint32_t track, kvAnimation::vgVector* out) const;
    virtual float setSwingTimeScale(float scale);

    // Bones 0 to `bone` into the output buffer; nothing while unbound.
    virtual void calcPoseUpTo(int bone);
    // The full pose with the stored world matrix; nothing while unbound.
    virtual void calcPose();
    // Helper bones, then count swing steps, into the secondary buffer; nothing while unbound.
    virtual void calcSecondaryMotion(int count);
    // Bones first..end-1 back to the bind pose.
    void resetPoseRange(int first, int end);
    // Hands the two weapon bones to the animation lines; nothing while inactive or without lines.
    virtual void setWeaponBones(int /*boneA*/, int /*boneB*/) {}

    // The evaluated pose, 64 bytes per bone; null without a skeleton.
    virtual const kvAnimation::vgMatrix44* getOutputMatrices() const;
    virtual const kvAnimation::vgMatrix44* getSecondaryMatrices() const;
    // The buffer getSecondaryMatrices points into, to be held instead of copied: while anyone else
    // holds it the component writes the next secondary matrices elsewhere, so it keeps its values.
    // Null when getSecondaryMatrices is. The secondary motion moves no bone of group 0: the buffer's
    // first getRootBoneIndex() matrices are also the animation matrices from before it.
    virtual std::shared_ptr<const std::vector<kvAnimation::vgMatrix44>> shareSecondaryMatrices() const;
    // The bound lines' matrices; null while no animation is bound.
    virtual const kvAnimation::vgMatrix44* getAnimationMatrices() const;
    // The same buffer for in-place pose blending; null while no animation is bound.
    virtual kvAnimation::vgMatrix44* editAnimationMatrices();
    // Bones of group 0 of the lines; -1 while none are bound.
    virtual int getRootBoneIndex() const;
    // kNoBone while the skeleton has no bone of that name.
    virtual uint32_t findBoneIndex(const char* name) const;
    // Bones of the bound skeleton; 0 without one.
    virtual int getBoneCount() const;
    virtual uint32_t getParentBoneIndex(int bone) const;
    // "" for a bone outside the skeleton.
    const char* getBoneName(int bone) const;

private:
    bool validLayer(int layer) const { return layer >= 0 && layer < skeleton_->layerCount(); }
    // The layer's line; null with status kBadLayer outside the layer count, kMissing without lines.
    kvAnimation::CAnimationLine* lineOf(int layer, int& status);
    int play(const std::string& setName, const std::string& animationName, int layer, float startFrame,
             const kvAnimation::BlendFade& fade, bool fadeLayer);
    void overrideRootTranslation();
    // The translations of the front animation's first count tracks, kept per layer while its sampler's
    // state stays the same (the root override runs for every pose of a frame).
    struct RootTranslations {
        bool valid = false;
        kvAnimation::CAnimationSampler::SampleKey key;
        uint32_t count = 0;
        bool sampled[2] = {false, false};
        kvAnimation::vgVector translation[2];
    };
    const RootTranslations& rootTranslationsOf(uint32_t layer, const kvAnimation::CAnimationSampler& sampler,
                                               uint32_t count);
    void keep(const vesk::ResourceHandleBase<vesk::ResourceData>& handle);

    std::unique_ptr<SkeletonAnimation> skeleton_;
    // UV animations by name; only kept.
    std::map<std::string, vesk::ResourceHandleBase<vesk::ResourceData>> uvAnimations_;
    std::vector<vesk::ResourceHandleBase<vesk::ResourceData>> kept_;
    kvAnimation::vgMatrix44 world_;
    std::vector<kvAnimation::vgMatrix44> pose_;
    // The secondary matrices and a second buffer of the same size, taken when the first is held.
    std::shared_ptr<std::vector<kvAnimation::vgMatrix44>> secondary_;
    std::shared_ptr<std::vector<kvAnimation::vgMatrix44>> spareSecondary_;
    // The lines write into working_ from the first pose write after an output until the next output
    // makes it the secondary buffer: the output needs no copy. Its bones [staleFirst_, staleEnd_)
    // are still to come from staleSource_ (the matrices the lines had before), unless the group 0
    // update rewrites them first.
    std::shared_ptr<std::vector<kvAnimation::vgMatrix44>> working_;
    mutable const kvAnimation::vgMatrix44* staleSource_ = nullptr;
    mutable uint32_t staleFirst_ = 0;
    mutable uint32_t staleEnd_ = 0;
    bool writesWorking(const kvAnimation::CAnimationMultilineAbstract& lines) const;
    // Has the lines write into working_, holding every matrix they hold now but [skipFirst, skipEnd),
    // which become stale; false when the buffers do not fit the lines (they keep their own then).
    bool takeWorking(kvAnimation::CAnimationMultilineAbstract& lines, uint32_t skipFirst, uint32_t skipEnd);
    // Takes the stale bones below end from their source (all of them by default). Most calls find
    // none stale: with staleEnd_ 0, staleFirst_ is 0 too and there is nothing to settle.
    void settleStale(uint32_t end = UINT32_MAX) const {
        if (staleEnd_ != 0) settleStaleBelow(end);
    }
    void settleStaleBelow(uint32_t end) const;
    std::vector<RootTranslations> rootTranslations_;
    // Per layer, the animation its line plays: its bytes stay while the line reads them, even when
    // its set goes.
    std::vector<AnimationResourceHandle> playing_;
    bool bound_ = false;
};

}  // namespace external_component
