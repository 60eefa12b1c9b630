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

    std::unordered_map<std::string, AnimationSet>& sets() { return sets_; }
    const std::unordered_map<std::string, AnimationSet>& sets() const { return sets_; }
    // The animation's resource when the set has it and it is loaded; null otherwise.
    vesk::ResourceDataGeneral* findLoaded(const std::string& setName, const std::string& name) const;

    int animationsPerLayer() const { return animationsPerLayer_; }
    int layerCount() const { return layerCount_; }
    const kvAnimation::CModelBoneData* boneData() const { return boneData_; }
    kvAnimation::CAnimationMultilineAbstract* lines() { return lines_.get(); }
    const kvAnimation::CAnimationMultilineAbstract* lines() const { return lines_.get(); }
    kvAnimation::CPoseOutputEx* poseOutput() { return poseOutput_.get(); }
    std::vector<vesk::ResourceWeakHandleBase<SwingBoneIgnoreDataFileHandle>>& swingIgnore() {
        return swingIgnore_;
    }

private:
    std::unordered_map<std::string, AnimationSet> sets_;
    int animationsPerLayer_;
    int layerCount_;
    const kvAnimation::CModelBoneData* boneData_ = nullptr;
    std::unique_ptr<kvAnimation::CAnimationMultilineAbstract> lines_;
    std::unique_ptr<kvAnimation::CPoseOutputEx> poseOutput_;
    std::vector<vesk::ResourceWeakHandleBase<SwingBoneIgnoreDataFileHandle>> swingIgnore_;
};

}  // namespace external_component
