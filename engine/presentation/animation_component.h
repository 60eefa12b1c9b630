#pragma once
// The skeleton animation component of a fighter, as far as the fighter reaches it today: until a
// skeleton is bound, every query answers its "no skeleton" value and every pose operation does
// nothing. Binding, playing and posing come with the component's full implementation; the layer and
// pose operations that the motion lines drive are virtual so that a test can stand in for a skeleton.
#include <cstdint>
#include <string>

#include "presentation/anim/anim_math.h"

namespace vesk {
class ResourceList;
}

namespace external_component {

class CAnimationComponent {
public:
    static constexpr uint32_t kNoBone = 0x0FFFFFFF;
    // Status answers of the operations that need a skeleton.
    static constexpr int kOk = 0;
    static constexpr int kMissing = 1;
    static constexpr int kBadLayer = 2;

    CAnimationComponent(int animationsPerLayer, int layerCount);
    virtual ~CAnimationComponent() = default;
    CAnimationComponent(const CAnimationComponent&) = delete;
    CAnimationComponent& operator=(const CAnimationComponent&) = delete;

    int animationsPerLayer() const { return animationsPerLayer_; }
    int layerCount() const { return layerCount_; }
    bool isBound() const { return false; }

    // Copies the world matrix used by the following pose evaluation.
    virtual void setWorldMatrix(const kvAnimation::vgMatrix44& matrix) { world_ = matrix; }
    const kvAnimation::vgMatrix44& worldMatrix() const { return world_; }

    // Takes the first loaded bone data of the lists whose name does not end in the suffix as the
    // skeleton; false while none can be bound.
    virtual bool bindSkeleton(const vesk::ResourceList& lists, const std::string& name,
                              const char* excludedSuffix, float scale);
    virtual int registerAnimations(const vesk::ResourceList& list, const std::string& setName);
    virtual void unregisterAnimations(const std::string& setName);
    virtual void clearAnimations();

    // kOk when the animation started on the layer at the frame (both layer rates back to 1);
    // kMissing when the skeleton, the set or the animation is missing, and nothing changes.
    virtual int playAnimation(const std::string& setName, const std::string& animationName, int layer,
                              float startFrame);
    // The layer's blend target, used at once by the next evaluation; kMissing without skeleton.
    virtual int setLayerTargetWeight(int layer, float weight);
    // The layer's two rates; kMissing without skeleton, kBadLayer outside the layer count.
    virtual int setLayerPrimaryRate(int layer, float value);
    virtual int setLayerSecondaryRate(int layer, float value);
    // Stops the layer and drops its animation; nothing for a layer outside the layer count.
    virtual void clearLayer(int layer);
    // Weights to 0, no animation on any layer.
    virtual void resetLayers();
    // Length in frames; 0 when the skeleton, the set or the animation is missing.
    virtual float getAnimationLength(const std::string& setName, const std::string& animationName) const;

    // Evaluates bones 0 to `bone` into the output buffer; nothing while inactive.
    virtual void calcPoseUpTo(int bone);
    // Evaluates the full pose with the stored world matrix; nothing while inactive.
    virtual void evaluatePose();
    // Runs the secondary motion count times and evaluates the pose; nothing while inactive.
    virtual void settle(int count);
    // Hands the two weapon bones to the animation lines; nothing while inactive or without lines.
    virtual void setWeaponBones(int /*boneA*/, int /*boneB*/) {}
    // Advances the secondary motion of the animation lines under the world matrix.
    virtual void advance(const kvAnimation::vgMatrix44& /*world*/, float /*timeScale*/) {}

    // The evaluated pose, 64 bytes per bone; null without a skeleton.
    virtual const kvAnimation::vgMatrix44* getOutputMatrices() const { return nullptr; }
    // The bound lines' matrices; null while no animation is bound.
    virtual const kvAnimation::vgMatrix44* getAnimationMatrices() const { return nullptr; }
    // The same buffer for in-place pose blending; null while no animation is bound.
    virtual kvAnimation::vgMatrix44* editAnimationMatrices() { return nullptr; }
    // -1 while no animation is bound.
    virtual int getBoneCount() const { return -1; }
    // kNoBone while the skeleton has no bone of that name.
    virtual uint32_t getBoneIndex(const char* name) const;
    // Number of matrices in the output buffer; 0 without a skeleton.
    virtual int getSkeletonBoneCount() const { return 0; }
    virtual uint32_t getBoneParent(int bone) const;

private:
    int animationsPerLayer_;
    int layerCount_;
    kvAnimation::vgMatrix44 world_;
};

}  // namespace external_component
