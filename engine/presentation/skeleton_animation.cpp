/*
 * Keeps a skeleton's animations in named sets and decides, bone by bone, whether a swing bone is
 * driven by an animation layer or left to swing. bindBones comes first: it creates the animation
 * lines and the pose output and sizes the swing arrays. rebuildSwingMask then records which swing
 * bones a layer's animation drives, and handOverSwingBones combines those masks with the layers
 * that are playing, using the positions stored by takeLastAnimatedPositions. Generation counters
 * tell the per-layer caches when the sets or ignore lists have changed.
 */
#include "presentation/skeleton_animation.h"

#include <algorithm>

#include "presentation/anim/animation_line.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/swing_bone.h"
#include "presentation/anim/swing_bone_set.h"
#include "presentation/swing_decay_table.h"

namespace external_component {
SkeletonAnimation::SkeletonAnimation(int animationsPerLayer, int layerCount)
    : animationsPerLayer_(animationsPerLayer), layerCount_(layerCount) {
    sets_.max_load_factor(1.0f);
    // A negative layer count gives empty caches here, and bindBones later refuses it.
    const auto layers = static_cast<std::size_t>(std::max(layerCount, 0));
    found_.resize(layers);
    builtMasks_.resize(layers);
    for (FoundAnimation& found : found_) {
        // Reserved up front so that storing a name of ordinary length during play does not
        // allocate. Longer names are not cached at all.
        found.set.reserve(kKeptNameLength);
        found.name.reserve(kKeptNameLength);
    }
    for (BuiltSwingMask& built : builtMasks_) built.name.reserve(kKeptNameLength);
}

SkeletonAnimation::~SkeletonAnimation() {
    // The lines point into the pose output: they go first.
    lines_.reset();
    poseOutput_.reset();
}

bool SkeletonAnimation::bindBones(const kvAnimation::CModelBoneData* boneData, float scale) {
    lines_.reset();
    poseOutput_.reset();
    // Stays null if binding fails, which makes addAnimation and applySwingDecayTable refuse their
    // work.
    boneData_ = nullptr;
    // A new pose output may stand where the old one stood: its swing bones are read afresh.
    swingOfSet_ = nullptr;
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
    // Swing bones are the fourth group and follow the first three: with groups of 60, 10, 5 and 20
    // bones they are bones 75 to 94. The swing arrays are indexed from 0, so bone 78 is entry 3.
    swingFirst_ =
        boneData->getGroupBoneCount(0) + boneData->getGroupBoneCount(1) + boneData->getGroupBoneCount(2);
    swingCount_ = boneData->getGroupBoneCount(3);
    // One flat array with a row per layer: with 20 swing bones, entry 3 of layer 2 is at 43.
    masks_.assign(static_cast<size_t>(layerCount_) * swingCount_, 0);
    for (BuiltSwingMask& built : builtMasks_) built.valid = false;
    follow_.assign(swingCount_, 0.0f);
    lastPositions_.assign(swingCount_, kvAnimation::vgVector{0.0f, 0.0f, 0.0f, 1.0f});
    // This puts back the default decay, so a decay table has to be applied again after each
    // successful bind.
    decay_.assign(swingCount_, kDefaultSwingDecay);
    playingLayers_.assign(static_cast<std::size_t>(layerCount_), PlayingLayer{});
    swingOf_.assign(swingCount_, nullptr);
    return true;
}

int SkeletonAnimation::addAnimation(const vesk::ResourceHandleBase<vesk::ResourceData>& handle,
                                    const std::string& setName) {
    if (!boneData_ || !lines_) return 1;
    AnimationResourceHandle animation;
    // A handle that does not bind as an animation is skipped and still answers 0; 1 is kept for a
    // skeleton that is not bound.
    if (!animation.bind(handle)) return 0;
    const std::string& name = animation->name;
    // Lookups that found nothing are cached too, so an addition has to invalidate them or the new
    // animation would stay hidden.
    ++setsGeneration_;
    AnimationSet& set = sets_[setName];
    set.max_load_factor(1.0f);
    // emplace keeps the existing entry when the set already has an animation of that name.
    set.emplace(name, std::move(animation));
    return 0;
}

void SkeletonAnimation::clear() {
    // The cached lookups point into the sets, so the generation moves on to keep findPlayable from
    // using entries destroyed here.
    ++setsGeneration_;
    ++swingIgnoreGeneration_;
    sets_.clear();
    // Without lines addAnimation answers 1 until bindBones succeeds again.
    lines_.reset();
    swingIgnore_.clear();
}

bool SkeletonAnimation::applySwingDecayTable(const uint8_t* data, uint64_t size) {
    if (!boneData_) return false;
    return readSwingDecayTable(data, size, [this](const char* name, float decay) {
        const uint32_t bone = boneData_->findBone(name);
        // Names outside the swing group are ignored. The lower bound is tested first because the
        // unsigned difference would wrap for a smaller bone index.
        if (bone >= swingFirst_ && bone - swingFirst_ < swingCount_) decay_[bone - swingFirst_] = decay;
    });
}

// Marks the layer's swing bones inside the range from first up to but not including end, then
// clears those an ignore list names for this animation. The mask is reused while range, animation
// and ignore lists are unchanged.
void SkeletonAnimation::rebuildSwingMask(int layer, uint32_t first, uint32_t end,
                                         const std::string& animationName) {
    if (swingCount_ == 0 || layer < 0 || layer >= layerCount_) return;
    BuiltSwingMask& built = builtMasks_[static_cast<std::size_t>(layer)];
    const bool settled = swingIgnoreSettled();
    if (built.valid && settled && built.first == first && built.end == end &&
        built.ignoreGeneration == swingIgnoreGeneration_ && built.name == animationName)
        return;
    // While an ignore list is still loading the mask is built but not kept as valid, so the next
    // call builds it again and picks up the list once it has arrived. A name beyond the reserved
    // capacity is rebuilt each time for the sake of not allocating.
    built.valid = settled && animationName.size() <= built.name.capacity();
    if (built.valid) {
        built.first = first;
        built.end = end;
        built.ignoreGeneration = swingIgnoreGeneration_;
        built.name.assign(animationName);
    }
    int32_t* mask = masks_.data() + static_cast<size_t>(layer) * swingCount_;
    for (uint32_t k = 0; k < swingCount_; ++k) {
        const uint32_t bone = swingFirst_ + k;
        mask[k] = bone >= first && bone < end ? 1 : 0;
    }
    for (const auto& weak : swingIgnore_) {
        const std::shared_ptr<SwingBoneIgnoreDataFileHandle> ignore = weak.lock();
        if (!ignore || ignore->getState() != vesk::ResourceData::kLoaded) continue;
        const SwingBoneIgnoreDataFileHandle::Record* record = ignore->find(animationName);
        if (!record) continue;
        for (uint32_t i = 0; i < record->count; ++i) {
            const int32_t bone = record->word(i);
            if (bone >= static_cast<int32_t>(swingFirst_) &&
                static_cast<uint32_t>(bone) - swingFirst_ < swingCount_)
                mask[static_cast<uint32_t>(bone) - swingFirst_] = 0;
        }
        // The first loaded list with a record for this animation decides; later lists are not
        // merged in.
        return;
    }
}

// An expired list counts as unsettled, just like one that is still loading. With no lists the
// answer is true.
bool SkeletonAnimation::swingIgnoreSettled() const {
    for (const auto& weak : swingIgnore_) {
        const std::shared_ptr<SwingBoneIgnoreDataFileHandle> ignore = weak.lock();
        if (!ignore || ignore->getState() != vesk::ResourceData::kLoaded) return false;
    }
    return true;
}

void SkeletonAnimation::clearSwingMask(int layer) {
    if (swingCount_ == 0 || layer < 0 || layer >= layerCount_) return;
    // The mask no longer matches what it was built from, so a later rebuild with the same
    // arguments must not be skipped.
    builtMasks_[static_cast<std::size_t>(layer)].valid = false;
    std::fill_n(masks_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(layer) * swingCount_),
                swingCount_, 0);
}

// Gives each swing bone either to the animation or to the swing. A bone that is released does not
// switch at once: its follow value starts at 1 and shrinks by the bone's decay with each call,
// while the swing weight grows as 1 minus that value.
void SkeletonAnimation::handOverSwingBones() {
    if (!lines_ || !poseOutput_) return;
    poseOutput_->setSwingEnabled(1);
    // The layers that play and have a bone range, lowest first: of those covering a swing bone, the
    // highest decides. A range that misses every swing bone decides none: it is left out.
    std::size_t playing = 0;
    const uint32_t swingEnd = swingFirst_ + swingCount_;
    // A line and a blender a layer, each in one array: read by index.
    const kvAnimation::CAnimationLine* lines = lines_->getLine(0);
    const kvAnimation::CBlenderPose* blenders = lines_->getLineBlender(0);
    for (int layer = 0; layer < layerCount_; ++layer) {
        const auto l = static_cast<uint32_t>(layer);
        const kvAnimation::CBlenderPose* blender = blenders + l;
        if (lines[l].isEmpty() || blender->getMaskFirst() < 0) continue;
        const auto first = static_cast<uint32_t>(blender->getMaskFirst());
        const uint32_t end = blender->getMaskEnd();
        if (first >= swingEnd || end <= swingFirst_) continue;
        playingLayers_[playing++] = {layer, first, end};
    }
    kvAnimation::CSwingBoneSet& swings = poseOutput_->getSwingBones();
    // What findByBone would give for each bone, without its search over the set for the bones that
    // have no swing bone. A swing bone keeps its bone until the set is made again.
    if (swingOfSet_ != &swings || swingOfGeneration_ != swings.getGeneration()) {
        std::fill(swingOf_.begin(), swingOf_.end(), nullptr);
        for (uint32_t j = 0; j < swings.getSwingCount(); ++j) {
            kvAnimation::CSwingBone* swing = swings.getSwingBone(j);
            // The subtraction wraps for a bone below the swing group, but the test on the next
            // line rejects it before the index is used.
            const uint32_t k = swing->bone - swingFirst_;
            if (swing->bone >= swingFirst_ && k < swingCount_ && !swingOf_[k]) swingOf_[k] = swing;
        }
        swingOfSet_ = &swings;
        swingOfGeneration_ = swings.getGeneration();
    }
    for (uint32_t k = 0; k < swingCount_; ++k) {
        const uint32_t bone = swingFirst_ + k;
        bool driven = false;
        // Runs from the highest playing layer down and stops at the first that covers the bone. If
        // that layer's mask is 0, for example through an ignore list, the bone swings even when a
        // lower layer would drive it.
        for (std::size_t p = playing; p-- > 0;) {
            const PlayingLayer& layer = playingLayers_[p];
            if (bone >= layer.first && bone < layer.end) {
                driven = swingMask(layer.layer, k);
                break;
            }
        }
        kvAnimation::CSwingBone* swing = swingOf_[k];
        if (driven) {
            // Done just once, on the change from swinging to driven: the swing is put at the last
            // stored animated position without velocity, so it later starts from there and not
            // from where it was left.
            if (swing && swing->followsAnimation) {
                swing->previousPosition = lastPositions_[k];
                swing->velocity = kvAnimation::vgVector{0.0f, 0.0f, 0.0f, 1.0f};
                swing->animationWeight = 0.0f;
            }
            if (swing) swing->followsAnimation = 0;
            follow_[k] = 1.0f;
        } else {
            if (swing) {
                swing->followsAnimation = 1;
                // The weight is taken before the decay. With a decay of 0.5, the calls after a
                // release give 0, 0.5, 0.75 and so on.
                swing->animationWeight = 1.0f - follow_[k];
            }
            follow_[k] *= decay_[k];
            // Multiplying alone would only creep towards 0; the cut-off ends the blend, and the
            // weight is then exactly 1.
            if (follow_[k] < kFollowCutOff) follow_[k] = 0.0f;
        }
    }
}

// Stores the translation row of each swing bone's matrix. handOverSwingBones uses whatever the
// latest call left here, so the matrices should already hold the animated pose.
void SkeletonAnimation::takeLastAnimatedPositions() {
    if (!lines_) return;
    const kvAnimation::vgMatrix44* matrices = lines_->getMatrices();
    for (uint32_t k = 0; k < swingCount_; ++k) {
        const kvAnimation::vgMatrix44& m = matrices[swingFirst_ + k];
        lastPositions_[k] = {m.m[3][0], m.m[3][1], m.m[3][2], 1.0f};
    }
}

vesk::ResourceDataGeneral* SkeletonAnimation::loadedData(const AnimationResourceHandle& handle) {
    if (handle.getStatus() != vesk::ResourceData::kLoaded) return nullptr;
    vesk::ResourceDataGeneral* data = handle.get();
    return data && data->getData() ? data : nullptr;
}

vesk::ResourceDataGeneral* SkeletonAnimation::findLoaded(const std::string& setName,
                                                         const std::string& name) const {
    const auto set = sets_.find(setName);
    if (set == sets_.end()) return nullptr;
    const auto animation = set->second.find(name);
    return animation == set->second.end() ? nullptr : loadedData(animation->second);
}

// Returns null for an animation that is missing or not loaded. The cache keeps the place of the
// handle and not its load state, so an animation that finishes loading becomes playable without a
// change to the sets.
const AnimationResourceHandle* SkeletonAnimation::findPlayable(const std::string& setName,
                                                               const std::string& name, int layer) {
    const auto playable = [](const AnimationResourceHandle& handle) {
        return loadedData(handle) ? &handle : nullptr;
    };
    // A layer outside the range still gets a correct answer, by a full search without the cache.
    FoundAnimation* found = layer >= 0 && layer < layerCount_ ? &found_[static_cast<std::size_t>(layer)] : nullptr;
    // The map's elements stay where they are, and a missing animation stays missing, until the sets
    // change.
    if (found && found->valid && found->generation == setsGeneration_ && found->set == setName &&
        found->name == name)
        return found->handle ? playable(*found->handle) : nullptr;
    if (found) found->valid = false;
    const AnimationResourceHandle* handle = nullptr;
    if (const auto set = sets_.find(setName); set != sets_.end()) {
        const auto animation = set->second.find(name);
        if (animation != set->second.end()) handle = &animation->second;
    }
    // Both names must fit the reserved space; otherwise the entry stays invalid and the next call
    // searches again.
    if (found && setName.size() <= found->set.capacity() && name.size() <= found->name.capacity()) {
        found->set.assign(setName);
        found->name.assign(name);
        found->generation = setsGeneration_;
        found->handle = handle;
        found->valid = true;
    }
    return handle ? playable(*handle) : nullptr;
}

}  // namespace external_component
