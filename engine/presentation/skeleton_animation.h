#pragma once
// What the animation component animates once a skeleton is bound: the bone data, the animation lines
// and their pose output, and the named animation sets the layers play from.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/resource/resource_handle.h"
#include "base/resource/swing_bone_ignore_data_file_handle.h"
#include "presentation/anim/animation_multiline_abstract.h"
#include "presentation/anim/pose_output_ex.h"
#include "presentation/animation_resource_handle.h"

namespace kvAnimation {
class CModelBoneData;
struct CSwingBone;
}

namespace external_component {

class SkeletonAnimation {
public:
    // Animation name to its resource; the first of equal names stays.
    using AnimationSet = std::unordered_map<std::string, AnimationResourceHandle>;

    SkeletonAnimation(int animationsPerLayer, int layerCount);
    virtual ~SkeletonAnimation();
    SkeletonAnimation(const SkeletonAnimation&) = delete;
    SkeletonAnimation& operator=(const SkeletonAnimation&) = delete;

    // New lines and pose output over the bone data; false when the library heap has no room or the
    // lines refuse the bone data (the old ones are gone then too).
    bool bindBones(const kvAnimation::CModelBoneData* boneData, float scale);
    // Into the named set (created when missing); 1 without bone data and lines, else 0.
    int addAnimation(const vesk::ResourceHandleBase<vesk::ResourceData>& handle, const std::string& setName);
    // Drops the sets, the lines and the swing-ignore list; the pose output stays.
    void clear();

    // Every writable use counts as a change of the sets.
    std::unordered_map<std::string, AnimationSet>& sets() {
        ++setsGeneration_;
        return sets_;
    }
    const std::unordered_map<std::string, AnimationSet>& sets() const { return sets_; }
    // The animation's resource when the set has it and it is loaded; null otherwise.
    vesk::ResourceDataGeneral* findLoaded(const std::string& setName, const std::string& name) const;
    // The handle of that resource, for a play on the layer: the layer keeps where it found its last
    // animation while the sets stay as they are, and only checks again that it is loaded.
    const AnimationResourceHandle* findPlayable(const std::string& setName, const std::string& name, int layer);

    int animationsPerLayer() const { return animationsPerLayer_; }
    int layerCount() const { return layerCount_; }
    const kvAnimation::CModelBoneData* boneData() const { return boneData_; }
    kvAnimation::CAnimationMultilineAbstract* lines() { return lines_.get(); }
    const kvAnimation::CAnimationMultilineAbstract* lines() const { return lines_.get(); }
    kvAnimation::CPoseOutputEx* poseOutput() { return poseOutput_.get(); }
    std::vector<vesk::ResourceWeakHandleBase<SwingBoneIgnoreDataFileHandle>>& swingIgnore() {
        ++swingIgnoreGeneration_;
        return swingIgnore_;
    }

    // Swing bones are those of bone group 3.
    static constexpr float kDefaultSwingDecay = 0.85f;
    static constexpr float kFollowCutOff = 0.001f;
    uint32_t swingFirstBone() const { return swingFirst_; }
    uint32_t swingBoneCount() const { return swingCount_; }
    // Decays of the named swing bones from a decay table; false (every decay stays) when it does not hold up.
    bool applySwingDecayTable(const uint8_t* data, uint64_t size);
    float swingDecay(uint32_t k) const { return decay_[k]; }
    float followWeight(uint32_t k) const { return follow_[k]; }
    // The layer drives the swing bones of its bone range [first, end) but those an ignore record keeps
    // simulated for the animation.
    void rebuildSwingMask(int layer, uint32_t first, uint32_t end, const std::string& animationName);
    void clearSwingMask(int layer);
    bool swingMask(int layer, uint32_t k) const {
        return masks_[static_cast<size_t>(layer) * swingCount_ + k] != 0;
    }
    // Before the swing steps: hands each swing bone to the driving layer or back to the simulation.
    void handOverSwingBones();
    // After the swing steps: where the animation left each swing bone.
    void takeLastAnimatedPositions();

private:
    // Names longer than this are looked up every time rather than kept (keeping them would allocate).
    static constexpr std::size_t kKeptNameLength = 63;
    struct FoundAnimation {
        bool valid = false;
        uint64_t generation = 0;
        std::string set;
        std::string name;
        // Null: the sets had no such animation.
        const AnimationResourceHandle* handle = nullptr;
    };
    // The inputs of a layer's swing mask, kept while every ignore record source was loaded.
    struct BuiltSwingMask {
        bool valid = false;
        uint32_t first = 0;
        uint32_t end = 0;
        uint64_t ignoreGeneration = 0;
        std::string name;
    };
    static vesk::ResourceDataGeneral* loadedData(const AnimationResourceHandle& handle);
    // True when every ignore record source is there and loaded: the records found stay as they are.
    bool swingIgnoreSettled() const;

    std::unordered_map<std::string, AnimationSet> sets_;
    uint64_t setsGeneration_ = 1;
    uint64_t swingIgnoreGeneration_ = 1;
    std::vector<FoundAnimation> found_;
    std::vector<BuiltSwingMask> builtMasks_;
    int animationsPerLayer_;
    int layerCount_;
    const kvAnimation::CModelBoneData* boneData_ = nullptr;
    std::unique_ptr<kvAnimation::CAnimationMultilineAbstract> lines_;
    std::unique_ptr<kvAnimation::CPoseOutputEx> poseOutput_;
    std::vector<vesk::ResourceWeakHandleBase<SwingBoneIgnoreDataFileHandle>> swingIgnore_;
    uint32_t swingFirst_ = 0;
    uint32_t swingCount_ = 0;
    std::vector<int32_t> masks_;
    std::vector<float> follow_;
    std::vector<kvAnimation::vgVector> lastPositions_;
    std::vector<float> decay_;
    // Storage of the hand-over, sized at the bind.
    struct PlayingLayer {
        int layer = 0;
        uint32_t first = 0;
        uint32_t end = 0;
    };
    std::vector<PlayingLayer> playingLayers_;
    // Per bone of group 3, the first swing bone on it (null: none), filled in one pass over the swing
    // bones by the first hand-over after the bind or after the swing bones were made again.
    std::vector<kvAnimation::CSwingBone*> swingOf_;
    const kvAnimation::CSwingBoneSet* swingOfSet_ = nullptr;
    uint32_t swingOfGeneration_ = 0;
};

}  // namespace external_component
