#include "presentation/skeleton_animation.h"

#include "presentation/anim/model_bone_data.h"

namespace external_component {

SkeletonAnimation::SkeletonAnimation(int animationsPerLayer, int layerCount)
    : animationsPerLayer_(animationsPerLayer), layerCount_(layerCount) {
    sets_.max_load_factor(1.0f);
}

SkeletonAnimation::~SkeletonAnimation() {
    // The lines point into the pose output: they go first.
    lines_.reset();
    poseOutput_.reset();
}

bool SkeletonAnimation::bindBones(const kvAnimation::CModelBoneData* boneData, float scale) {
    lines_.reset();
    poseOutput_.reset();
    boneData_ = nullptr;
    if (!boneData || !boneData->isUsable() || layerCount_ <= 0 || animationsPerLayer_ <= 0) return false;
    lines_.reset(new kvAnimation::CAnimationMultilineAbstract);
    poseOutput_.reset(new kvAnimation::CPoseOutputEx);
    if (!lines_ || !poseOutput_ ||
        lines_->initialize(boneData, poseOutput_.get(), static_cast<uint32_t>(animationsPerLayer_),
                           static_cast<uint32_t>(layerCount_), static_cast<int32_t>(boneData->getBoneCount()),
                           scale) != 0) {
        lines_.reset();
        poseOutput_.reset();
        return false;
    }
    poseOutput_->setSwingFollowsAnimation(1);
    boneData_ = boneData;
    return true;
}

int SkeletonAnimation::addAnimation(const vesk::ResourceHandleBase<vesk::ResourceData>& handle,
                                    const std::string& setName) {
    if (!boneData_ || !lines_) return 1;
    AnimationResourceHandle animation;
    if (!animation.bind(handle)) return 0;
    const std::string& name = animation->name;
    AnimationSet& set = sets_[setName];
    set.max_load_factor(1.0f);
    set.emplace(name, std::move(animation));
    return 0;
}

void SkeletonAnimation::clear() {
    sets_.clear();
    lines_.reset();
    swingIgnore_.clear();
}

vesk::ResourceDataGeneral* SkeletonAnimation::findLoaded(const std::string& setName,
                                                         const std::string& name) const {
    const auto set = sets_.find(setName);
    if (set == sets_.end()) return nullptr;
    const auto animation = set->second.find(name);
    if (animation == set->second.end() || animation->second.getStatus() != vesk::ResourceData::kLoaded)
        return nullptr;
    vesk::ResourceDataGeneral* data = animation->second.get();
    return data && data->getData() ? data : nullptr;
}

}  // namespace external_component
