/*
 * Binds a skeleton and its animations from a resource list, plays the animations on weighted
 * layers and turns them into bone matrices. A frame goes through advanceTime, calcPoseUpTo when
 * one bone is needed early, calcPose, which fills pose_, and calcSecondaryMotion, which fills
 * secondary_. The handles in kept_ and playing_ hold the bytes that the lines and the pose output
 * read. Matrix buffers rotate between working_, secondary_ and spareSecondary_, so one handed out
 * by shareSecondaryMatrices is not overwritten while someone holds it.
 */
#include "presentation/animation_component.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/resource/resource_list.h"
#include "base/resource/type_codes.h"
#include "presentation/anim/animation_data.h"
#include "presentation/anim/anim_status.h"
#include "presentation/anim/animation_line.h"
#include "presentation/anim/blender_animation.h"
#include "presentation/anim/bone_resource_data.h"
#include "presentation/anim/model_bone_data.h"

namespace external_component {

namespace {

// A fade time or a leftover layer weight below this counts as zero.
constexpr float kWeightEpsilon = 0.000001f;
// Bones whose translation the layers' own samples override: the root and the one below it.
constexpr uint32_t kOverriddenBones = 2;

bool endsWith(const char* name, std::size_t length, const char* suffix) {
    // The length test comes first, so a name shorter than the suffix never puts the pointer before
    // its start.
    const std::size_t n = std::strlen(suffix);
    return length >= n && std::memcmp(name + length - n, suffix, n) == 0;
}

bool beginsWith(const char* name, const char* prefix) {
    // strncmp stops at the end of a shorter name, so no length is needed.
    return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

const char* nameOf(const vesk::ResourceHandleBase<vesk::ResourceData>& handle) {
    return handle ? handle->name.c_str() : nullptr;
}

bool isLoaded(const vesk::ResourceHandleBase<vesk::ResourceData>& handle) {
    return handle && handle.getStatus() == vesk::ResourceData::kLoaded;
}

}  // namespace

// A null filter is not applied, while a null name is always rejected. The given filters must all
// agree: with required suffix "_a" and excluded prefix "x", "walk_a" passes, while "x_a" and
// "walk" are rejected.
bool isResourceNameRejected(const char* name, const char* requiredSuffix, const char* excludedSuffix,
                            const char* requiredPrefix, const char* excludedPrefix) {
    if (!name) return true;
    const std::size_t length = std::strlen(name);
    if (excludedSuffix && endsWith(name, length, excludedSuffix)) return true;
    if (excludedPrefix && beginsWith(name, excludedPrefix)) return true;
    if (requiredSuffix && !endsWith(name, length, requiredSuffix)) return true;
    if (requiredPrefix && !beginsWith(name, requiredPrefix)) return true;
    return false;
}

// A negative layerCount gives empty per-layer arrays; converted to size_t without the clamp, -1
// would ask for the largest possible size.
CAnimationComponent::CAnimationComponent(int animationsPerLayer, int layerCount)
    : skeleton_(std::make_unique<SkeletonAnimation>(animationsPerLayer, layerCount)),
      rootTranslations_(static_cast<std::size_t>(std::max(layerCount, 0))),
      playing_(static_cast<std::size_t>(std::max(layerCount, 0))) {}

CAnimationComponent::~CAnimationComponent() = default;

// Adds a reference that unbindSkeleton drops. The pose output is given bare pointers into
// helper-bone and swing-bone data, so those resources must stay held while it is in use.
void CAnimationComponent::keep(const vesk::ResourceHandleBase<vesk::ResourceData>& handle) {
    kept_.push_back(handle);
}

// Binds the first loaded bone resource whose name passes the filters and stops there, even when
// that bind fails. The same filters go on to bindSkeleton, where they pick the animations.
void CAnimationComponent::bindSkeletonFromList(const vesk::ResourceList& list, const char* setName,
                                               const char* requiredSuffix, const char* excludedSuffix,
                                               const char* requiredPrefix, const char* excludedPrefix,
                                               float scale) {
    const unsigned count = list.GetResourceNum();
    for (unsigned i = 0; i < count; ++i) {
        const vesk::ResourceHandleBase<vesk::ResourceData> resource = list.GetResource(i);
        if (!isLoaded(resource) || isResourceNameRejected(nameOf(resource), requiredSuffix, excludedSuffix,
                                                          requiredPrefix, excludedPrefix))
            continue;
        if (resource.getType() != vesk::kTypeBone) continue;
        bindSkeleton(list, resource, setName, requiredSuffix, excludedSuffix, requiredPrefix, excludedPrefix,
                     scale);
        return;
    }
}

// Returns 1 when bound, else 0. Bones that are not loaded or hold no bone data, and a list that is
// not loaded, are refused before anything changes; past that point the old lines are lost even
// when new ones cannot be made. The list is read twice: support data first, whatever its name,
// then the animations, with the name filters.
int CAnimationComponent::bindSkeleton(const vesk::ResourceList& list,
                                      const vesk::ResourceHandleBase<vesk::ResourceData>& bones,
                                      const char* setName, const char* requiredSuffix,
                                      const char* excludedSuffix, const char* requiredPrefix,
                                      const char* excludedPrefix, float scale) {
    vesk::BoneResourceHandle boneHandle;
    if (!isLoaded(bones) || list.GetState() != vesk::ResourceList::kLoaded || !boneHandle.bind(bones) ||
        !boneHandle->getModelBoneData())
        return 0;
    const kvAnimation::CModelBoneData* boneData = boneHandle->getModelBoneData().get();
    const bool linesMade = skeleton_->bindBones(boneData, scale);
    // The old lines are gone either way, and with them what they read.
    for (AnimationResourceHandle& playing : playing_) playing.reset();
    if (!linesMade) return 0;
    keep(bones);

    kvAnimation::CPoseOutputEx* output = skeleton_->poseOutput();
    const unsigned count = list.GetResourceNum();
    for (unsigned i = 0; i < count; ++i) {
        const vesk::ResourceHandleBase<vesk::ResourceData> resource = list.GetResource(i);
        if (!isLoaded(resource)) continue;
        // Null for a resource of another class; a helper-bone or swing-bone resource is then still
        // kept, but no bytes are passed on.
        auto* general = dynamic_cast<vesk::ResourceDataGeneral*>(resource.get());
        switch (resource.getType()) {
            case vesk::kTypeHelperBone:
                if (general && general->getData())
                    output->setHelperBoneData(general->getData(), general->getSize());
                keep(resource);
                break;
            case vesk::kTypeSwingBone:
                if (general && general->getData())
                    output->loadSwingBoneData(general->getData(), general->getSize());
                keep(resource);
                break;
            case vesk::kTypeSwingBoneIgnore:
                skeleton_->swingIgnore().emplace_back(
                    std::dynamic_pointer_cast<SwingBoneIgnoreDataFileHandle>(resource.shared()));
                keep(resource);
                break;
            case vesk::kTypeUvAnimation:
                uvAnimations_.emplace(resource->name, resource);
                keep(resource);
                break;
            case vesk::kTypeKeptData:
                keep(resource);
                break;
            case vesk::kTypeSwingDecay:
                // A refused table is reported and does not stop the bind.
                if (!general || !skeleton_->applySwingDecayTable(general->getData(), general->getSize()))
                    std::fprintf(
                        stderr, "swing decay table \"%s\" does not hold up; every decay stays %.2f\n",
                        resource->name.c_str(), static_cast<double>(SkeletonAnimation::kDefaultSwingDecay));
                break;
            default:
                break;
        }
    }

    // The set is named by the caller, else after the list, else with an empty string.
    const std::string set =
        setName ? std::string(setName) : (list.data() ? list.data()->name : std::string());
    for (unsigned i = 0; i < count; ++i) {
        const vesk::ResourceHandleBase<vesk::ResourceData> resource = list.GetResource(i);
        if (!isLoaded(resource) || resource.getType() != vesk::kTypeAnimation ||
            isResourceNameRejected(nameOf(resource), requiredSuffix, excludedSuffix, requiredPrefix,
                                   excludedPrefix))
            continue;
        skeleton_->addAnimation(resource, set);
    }

    const std::size_t boneCount = boneData->getBoneCount();
    // The buffers hold one matrix per bone; takeWorking refuses to run when secondary_ and the
    // lines disagree on that number.
    pose_.assign(boneCount, kvAnimation::vgMatrix44{});
    // New buffers: those handed out before keep what they hold.
    secondary_ = std::make_shared<std::vector<kvAnimation::vgMatrix44>>(boneCount);
    spareSecondary_ = std::make_shared<std::vector<kvAnimation::vgMatrix44>>(boneCount);
    // The working buffer and the stale range belong to the lines just replaced. Kept, the range
    // would make a later settle copy from an outdated pointer.
    working_.reset();
    staleFirst_ = staleEnd_ = 0;
    if (kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines()) lines->redirectMatrices(nullptr);
    bound_ = true;
    return 1;
}

// The matrix buffers keep their contents, but with bound_ false getOutputMatrices and both
// secondary getters answer null until the next bind.
int CAnimationComponent::unbindSkeleton() {
    kept_.clear();
    skeleton_->clear();
    for (AnimationResourceHandle& playing : playing_) playing.reset();
    bound_ = false;
    return 0;
}

// Returns 0 on every path, so the result does not tell an added set from an ignored one. A
// skeleton must be bound first, and a set whose name exists is left as it is. Unlike bindSkeleton,
// this loop applies no name filter and does not itself test for the loaded state.
int CAnimationComponent::addAnimationSet(const vesk::ResourceList& list, const std::string& setName) {
    if (!skeleton_->boneData() || !skeleton_->lines()) return 0;
    auto& sets = skeleton_->sets();
    if (sets.find(setName) != sets.end()) return 0;
    SkeletonAnimation::AnimationSet set;
    set.max_load_factor(1.0f);
    const unsigned count = list.GetResourceNum();
    for (unsigned i = 0; i < count; ++i) {
        const vesk::ResourceHandleBase<vesk::ResourceData> resource = list.GetResource(i);
        if (!resource || resource.getType() != vesk::kTypeAnimation) continue;
        AnimationResourceHandle animation;
        if (animation.bind(resource)) set.emplace(animation->name, std::move(animation));
    }
    sets.emplace(setName, std::move(set));
    return 0;
}

// A layer playing from the set is not stopped: its own handle in playing_ still holds the
// animation.
int CAnimationComponent::removeAnimationSet(const std::string& setName) {
    return skeleton_->sets().erase(setName) ? kOk : kMissing;
}

void CAnimationComponent::clearAnimations() {
    skeleton_->sets().clear();
}

// The lookup comes first, so an unknown animation gives kMissing even on a bad layer, and without
// lines a found one gives kOk with nothing played. With fadeLayer the fade is also written to the
// blender of the whole layer; without it that blender's fade is left alone here and both line
// speeds go back to 1.
int CAnimationComponent::play(const std::string& setName, const std::string& animationName, int layer,
                              float startFrame, const kvAnimation::BlendFade& fade, bool fadeLayer) {
    const AnimationResourceHandle* animation = skeleton_->findPlayable(setName, animationName, layer);
    if (!animation) return kMissing;
    vesk::ResourceDataGeneral* data = animation->get();
    kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (!lines) return kOk;
    if (!validLayer(layer)) return kBadLayer;
    const auto line = static_cast<uint32_t>(layer);
    lines->play(line, data->getData(), data->getSize(), fade, true, 0, 0, startFrame, data->getContentId());
    kvAnimation::CAnimationLine* animationLine = lines->getLine(line);
    // Once queued (it is then the line's only entry) the line reads this animation's bytes alone.
    const kvAnimation::CBlenderAnimation* newest = animationLine->getNewestEntry();
    // The old handle is replaced only once the newest entry reads the new bytes. If the line did
    // not take the animation, it may still read the old ones, and letting go of them could free
    // them under it.
    AnimationResourceHandle& playing = playing_[line];
    if (newest && newest->getSampler().getData() == data->getData() && playing.get() != data)
        playing = *animation;
    kvAnimation::CBlenderPose* blender = lines->getLineBlender(line);
    if (fadeLayer) {
        blender->getFade() = fade;
    } else {
        animationLine->setFrameSpeed(1.0f);
        animationLine->setBlendSpeed(1.0f);
    }
    // A negative first is handed on as the empty range 0 to 0, so the cast never turns it into a
    // huge index.
    const int32_t first = blender->getMaskFirst();
    skeleton_->rebuildSwingMask(layer, first < 0 ? 0u : static_cast<uint32_t>(first),
                                first < 0 ? 0u : blender->getMaskEnd(), animationName);
    return kOk;
}

int CAnimationComponent::playAnimation(const std::string& setName, const std::string& animationName,
                                       int layer, float startFrame) {
    kvAnimation::BlendFade fade;
    fade.curve = kvAnimation::kFadeLinear;
    fade.duration = 0.0f;
    fade.startWeight = 0.0f;
    fade.targetWeight = 1.0f;
    fade.weight = 1.0f;
    return play(setName, animationName, layer, startFrame, fade, false);
}

int CAnimationComponent::playAnimationFade(const std::string& setName, const std::string& animationName,
                                           int layer, float startFrame, float fadeTime) {
    kvAnimation::BlendFade fade;
    fade.curve = kvAnimation::kFadeLinear;
    fade.duration = fadeTime;
    fade.startWeight = 0.0f;
    fade.targetWeight = 1.0f;
    // A time below the epsilon leaves nothing to ramp over and starts at full weight: 0 gives
    // weight 1, while 0.5 starts at weight 0 with target 1.
    fade.weight = fadeTime < kWeightEpsilon ? 1.0f : 0.0f;
    return play(setName, animationName, layer, startFrame, fade, true);
}

// The line is stopped before its handle is reset, since until then it may read the animation's
// bytes.
void CAnimationComponent::stopLayer(int layer) {
    kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (!bound_ || !lines || !validLayer(layer)) return;
    lines->stopLine(static_cast<uint32_t>(layer), 0);
    skeleton_->clearSwingMask(layer);
    playing_[static_cast<std::size_t>(layer)].reset();
}

void CAnimationComponent::stopAllLayers() {
    for (int layer = 0; layer < skeleton_->layerCount(); ++layer) stopLayer(layer);
}

// Layer -1 stands for all layers; another index out of range does nothing.
void CAnimationComponent::advanceTime(int layer, float step) {
    kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (!lines) return;
    const auto advanceOne = [&](int l) {
        const kvAnimation::CBlenderAnimation* newest =
            lines->getLine(static_cast<uint32_t>(l))->getNewestEntry();
        if (!newest) return;
        const kvAnimation::CAnimationSampler& sampler = newest->getSampler();
        // A line whose newest animation has reached its frame count gets no step: with 30 frames,
        // a time of 29.5 is still advanced and 30 is not. The older entries of that line get no
        // step either.
        if (sampler.getTime() < static_cast<float>(sampler.getFrameCount())) lines->advance(l, step);
    };
    if (layer == -1) {
        for (int l = 0; l < skeleton_->layerCount(); ++l) advanceOne(l);
    } else if (validLayer(layer)) {
        advanceOne(layer);
    }
}

// The value is written as the present weight and as startWeight, with targetWeight 0 and no curve,
// so it is not stored as a goal to move towards. It replaces the fade that playAnimationFade put
// in the same blender.
int CAnimationComponent::setLayerTargetWeight(int layer, float weight) {
    kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (!validLayer(layer)) return kBadLayer;
    if (!lines) return kOk;
    kvAnimation::BlendFade& fade = lines->getLineBlender(static_cast<uint32_t>(layer))->getFade();
    fade.curve = kvAnimation::kFadeNone;
    fade.elapsed = 0.0f;
    fade.duration = 1.0f;
    fade.startWeight = weight;
    fade.targetWeight = 0.0f;
    fade.weight = weight;
    return kOk;
}

// Serves the speed setters: gives the line, or null with the reason in status. The layer is
// checked first, so a bad one gives kBadLayer even without lines.
kvAnimation::CAnimationLine* CAnimationComponent::lineOf(int layer, int& status) {
    status = kOk;
    if (!validLayer(layer)) {
        status = kBadLayer;
        return nullptr;
    }
    kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (!lines) status = kMissing;
    return lines ? lines->getLine(static_cast<uint32_t>(layer)) : nullptr;
}

int CAnimationComponent::setLayerSpeed(int layer, float value) {
    int status = kOk;
    if (kvAnimation::CAnimationLine* line = lineOf(layer, status)) line->setFrameSpeed(value);
    return status;
}

int CAnimationComponent::setLayerBlendSpeed(int layer, float value) {
    int status = kOk;
    if (kvAnimation::CAnimationLine* line = lineOf(layer, status)) line->setBlendSpeed(value);
    return status;
}

// last is inclusive but the mask range is given an exclusive end: first 3 and last 7 become 3 to
// 8, five bones, and the others get 0. A negative first, or a last below first, changes nothing
// and still gives kOk. play reads the range for the swing mask, so set it before playing.
int CAnimationComponent::setLayerBoneRange(int layer, int first, int last) {
    if (!validLayer(layer)) return kBadLayer;
    kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (!lines || first < 0 || last < first) return kOk;
    kvAnimation::CBlenderPose* blender = lines->getLineBlender(static_cast<uint32_t>(layer));
    blender->setMaskAll(0);
    blender->setMaskRange(1, static_cast<uint32_t>(first), static_cast<uint32_t>(last) + 1);
    return kOk;
}

int CAnimationComponent::setLayerRootBone(int layer, int bone) {
    if (!validLayer(layer)) return kBadLayer;
    kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (!lines || bone < 0) return kOk;
    lines->getLine(static_cast<uint32_t>(layer))->setSamplerRootBone(static_cast<uint32_t>(bone));
    return kOk;
}

// Reads the count from the animation's own bytes, so nothing has to be playing. 0 also stands for
// an animation that findLoaded does not give.
float CAnimationComponent::getAnimationFrameCount(const std::string& setName,
                                                  const std::string& animationName) const {
    vesk::ResourceDataGeneral* data = skeleton_->findLoaded(setName, animationName);
    if (!data) return 0.0f;
    return kvAnimation::CAnimationDataVer::getFrameCountOf(data->getData(), data->getSize());
}

// Reports the newest entry alone, whatever older ones are still in the line. 0 can mean frame 0 as
// well as an empty line or no skeleton.
float CAnimationComponent::getLayerFrame(int layer) const {
    const kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (!bound_ || !lines || !validLayer(layer)) return 0.0f;
    const auto* line =
        const_cast<kvAnimation::CAnimationMultilineAbstract*>(lines)->getLine(static_cast<uint32_t>(layer));
    const kvAnimation::CBlenderAnimation* newest = line->getNewestEntry();
    return newest ? newest->getSampler().getTime() : 0.0f;
}

float CAnimationComponent::getLayerFrameCount(int layer) const {
    const kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (!bound_ || !lines || !validLayer(layer)) return 0.0f;
    const auto* line =
        const_cast<kvAnimation::CAnimationMultilineAbstract*>(lines)->getLine(static_cast<uint32_t>(layer));
    const kvAnimation::CBlenderAnimation* newest = line->getNewestEntry();
    return newest ? static_cast<float>(newest->getSampler().getFrameCount()) : 0.0f;
}

float CAnimationComponent::getLayerWeight(int layer) const {
    const kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (!lines || !validLayer(layer)) return 0.0f;
    return const_cast<kvAnimation::CAnimationMultilineAbstract*>(lines)
        ->getLineBlender(static_cast<uint32_t>(layer))
        ->getWeight();
}

// Samples the oldest entry, where getLayerFrame reads the newest, so with several entries in the
// line the two can speak of different animations. kOk says that an entry was there, not that the
// track gave a value.
int CAnimationComponent::sampleLayerExtra(int layer, uint32_t track, kvAnimation::vgVector* out) const {
    const kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (!bound_ || !lines || !validLayer(layer) || !out) return kMissing;
    auto* line =
        const_cast<kvAnimation::CAnimationMultilineAbstract*>(lines)->getLine(static_cast<uint32_t>(layer));
    const kvAnimation::CBlenderAnimation* front = line->getOldestEntry();
    if (!front) return kMissing;
    front->getSampler().sampleExtra(out, track);
    return kOk;
}

// Hands scale back unchanged, whether or not there was a pose output to take it.
float CAnimationComponent::setSwingTimeScale(float scale) {
    if (kvAnimation::CPoseOutputEx* output = skeleton_->poseOutput()) output->setSwingTimeScale(scale);
    return scale;
}

// Keeps one result per layer and reuses it while sampler key and bone count match, so calcPoseUpTo
// and calcPose at the same time sample only once. Bytes without a key are never marked valid and
// are sampled at each call. The caller caps count at kOverriddenBones.
const CAnimationComponent::RootTranslations& CAnimationComponent::rootTranslationsOf(
    uint32_t layer, const kvAnimation::CAnimationSampler& sampler, uint32_t count) {
    RootTranslations& kept = rootTranslations_[layer];
    kvAnimation::CAnimationSampler::SampleKey key;
    const bool keyed = sampler.getSampleKey(&key);
    if (keyed && kept.valid && kept.key == key && kept.count == count) return kept;
    kept.valid = keyed;
    kept.key = key;
    kept.count = count;
    for (uint32_t j = 0; j < count; ++j) {
        kept.translation[j] = {0.0f, 0.0f, 0.0f, 1.0f};
        // False for a bone without a translation track or with a failed sample; the caller must
        // then not use the translation.
        kept.sampled[j] = sampler.hasTranslation(j) && sampler.sampleTranslation(&kept.translation[j], j) == 0;
    }
    return kept;
}

// Blends the translations of the first two bones over the layers, top layer first, and puts them
// over what the evaluation gave. Upper layers count with their own weight, layer 0 with what is
// left: layer 1 at weight 0.25 with x 4 over layer 0 at weight 1 with x 2 gives 0.25 * 4 + 0.75 *
// 2 = 2.5. A top layer at weight 1 ends the walk and hides those below.
void CAnimationComponent::overrideRootTranslation() {
    kvAnimation::CAnimationMultilineAbstract& lines = *skeleton_->lines();
    const uint32_t k = std::min<uint32_t>(kOverriddenBones, lines.getBoneCount());
    kvAnimation::vgVector sum[kOverriddenBones];
    bool valid[kOverriddenBones] = {true, true};
    for (uint32_t j = 0; j < k; ++j) sum[j] = {0.0f, 0.0f, 0.0f, 1.0f};
    float remaining = 1.0f;
    // One blender a line, in one array: the layers without weight are passed over by index.
    const kvAnimation::CBlenderPose* blenders = lines.getLineBlender(0);
    // The weight left is tested where it changes: a layer passed over leaves it as it was (1 at first).
    for (int layer = skeleton_->layerCount() - 1; layer >= 0; --layer) {
        const auto l = static_cast<uint32_t>(layer);
        const kvAnimation::CBlenderPose* blender = blenders + l;
        const float w = blender->getWeight();
        // The negated test passes over a NaN weight too. A mask that starts at bone 2 or later
        // covers neither of the two bones.
        if (!(w > 0.0f) || blender->getMaskFirst() > 1) continue;
        const kvAnimation::CBlenderAnimation* front = lines.getLine(l)->getOldestEntry();
        if (!front) continue;
        const RootTranslations& sampled = rootTranslationsOf(l, front->getSampler(), k);
        const float m = layer == 0 ? remaining : w;
        for (uint32_t j = 0; j < k; ++j) {
            // One contributing layer without a sample rules the bone out for the whole walk,
            // because a sum missing that share would be pulled towards the origin. Its evaluated
            // translation then stays.
            if (!valid[j] || !sampled.sampled[j]) {
                valid[j] = false;
                continue;
            }
            const kvAnimation::vgVector& t = sampled.translation[j];
            sum[j].x += m * t.x;
            sum[j].y += m * t.y;
            sum[j].z += m * t.z;
        }
        // Taken off even when the samples were unusable: the layer still covers its share of the
        // weight.
        remaining -= w;
        if (!(std::fabs(remaining) >= kWeightEpsilon)) break;
    }
    // Weight left over means the layers do not cover the bones fully, so the evaluated
    // translations stay: layer 0 alone at 0.5 leaves 0.5 and returns. A negative rest, such as
    // 0.75 - 1 from a full layer 0 under another layer, goes on to the write.
    if (remaining >= kWeightEpsilon) return;
    for (uint32_t j = 0; j < k; ++j) {
        if (valid[j]) lines.setBoneTranslation(sum[j], j);
    }
}

// After calcSecondaryMotion has published the working buffer, working_ and secondary_ are the
// same; this then answers false, and the next writer takes another buffer.
bool CAnimationComponent::writesWorking(const kvAnimation::CAnimationMultilineAbstract& lines) const {
    return working_ && working_ != secondary_ && lines.getMatrices() == working_->data();
}

// Gives the lines a buffer of their own, filled from the one they read now. Bones from skipFirst
// up to, but not including, skipEnd are only noted as stale, because the caller is about to have
// them rewritten: of 50 bones, skipping 5 to 20 copies 0 to 4 and 20 to 49. Skipping 0 to 0 copies
// all. On false the lines stay on their present matrices.
bool CAnimationComponent::takeWorking(kvAnimation::CAnimationMultilineAbstract& lines, uint32_t skipFirst,
                                      uint32_t skipEnd) {
    // The skip range is not used here, and a stale range noted earlier still stands.
    if (writesWorking(lines)) return true;
    const uint32_t n = lines.getBoneCount();
    const kvAnimation::vgMatrix44* source = lines.getMatrices();
    if (!source || !secondary_ || secondary_->size() != n) return false;
    // Neither the secondary buffer nor one someone else holds: those stay as they are.
    if (!spareSecondary_ || spareSecondary_.use_count() > 1 || spareSecondary_->size() != n)
        spareSecondary_ = std::make_shared<std::vector<kvAnimation::vgMatrix44>>(n);
    working_ = std::move(spareSecondary_);
    kvAnimation::vgMatrix44* target = working_->data();
    // Clamped in this order so that skipFirst <= skipEnd <= n holds; otherwise n - skipEnd could
    // wrap to a huge size.
    skipEnd = std::min(skipEnd, n);
    skipFirst = std::min(skipFirst, skipEnd);
    std::memcpy(target, source, std::size_t{skipFirst} * sizeof(kvAnimation::vgMatrix44));
    std::memcpy(target + skipEnd, source + skipEnd, std::size_t{n - skipEnd} * sizeof(kvAnimation::vgMatrix44));
    // A bare pointer, so the source must stay alive and unchanged until the range is settled.
    // calcSecondaryMotion therefore settles before it rotates the buffers.
    staleSource_ = source;
    staleFirst_ = skipFirst;
    staleEnd_ = skipEnd;
    lines.redirectMatrices(target);
    return true;
}

// Copies the skipped matrices below end from their source and shrinks the stale range: with 5 to
// 20 stale, end 8 copies 5 to 7 and leaves 8 to 20. An end at or before the range copies nothing
// and leaves it as it is.
void CAnimationComponent::settleStaleBelow(uint32_t end) const {
    kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    const uint32_t settled = std::min(end, staleEnd_);
    if (staleFirst_ < settled && lines && writesWorking(*lines))
        std::memcpy(lines->getMatrices() + staleFirst_, staleSource_ + staleFirst_,
                    std::size_t{settled - staleFirst_} * sizeof(kvAnimation::vgMatrix44));
    if (settled >= staleEnd_) staleFirst_ = staleEnd_ = 0;
    else staleFirst_ = std::max(staleFirst_, settled);
}

// Refreshes pose_ only up to and including bone; the matrices after it keep what they held. A bone
// outside pose_ is ignored.
void CAnimationComponent::calcPoseUpTo(int bone) {
    kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (!bound_ || !lines || bone < 0 || static_cast<std::size_t>(bone) >= pose_.size()) return;
    const auto n = static_cast<uint32_t>(bone);
    // The bones past it up to the end of group 0 are left to the group 0 update that follows.
    settleStale(n + 1);
    const uint32_t group0 = lines->getGroup0Count();
    if (n + 1 < group0) takeWorking(*lines, n + 1, group0);
    else takeWorking(*lines, 0, 0);
    lines->evaluateRange(0, n + 1);
    // Must come after the evaluation, whose translations it replaces, and before the update that
    // computes the matrices.
    overrideRootTranslation();
    lines->updateBoneAndAncestors(&world_, n);
    std::memcpy(pose_.data(), lines->getMatrices(), (std::size_t{n} + 1) * sizeof(kvAnimation::vgMatrix44));
}

// Copies the matrices to pose_ before groups 1 to 3 are updated, so what calcSecondaryMotion
// computes afterwards is found in the secondary buffer and not in pose_.
void CAnimationComponent::calcPose() {
    kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (!bound_ || !lines) return;
    const uint32_t group0 = lines->getGroup0Count();
    takeWorking(*lines, 0, group0);
    lines->evaluate();
    overrideRootTranslation();
    // The group 0 update rewrites every bone of the group whatever it held.
    if (lines->updateGroup0(&world_) == kvAnimation::anim_status::kOk && staleEnd_ <= group0)
        staleFirst_ = staleEnd_ = 0;
    // With the range cleared above there is nothing to copy. After a failed group 0 update the
    // skipped bones get their earlier matrices back instead of leftover buffer contents.
    settleStale();
    std::memcpy(pose_.data(), lines->getMatrices(), pose_.size() * sizeof(kvAnimation::vgMatrix44));
}

// Meant to follow calcPose. Groups 1 and 2 are updated once and group 3 count times, so the swing
// bones take count steps and a count of 0 leaves them unstepped.
void CAnimationComponent::calcSecondaryMotion(int count) {
    kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (!bound_ || !lines) return;
    settleStale();
    const bool working = takeWorking(*lines, 0, 0);
    lines->updateGroup1();
    lines->updateGroup2();
    skeleton_->handOverSwingBones();
    for (int i = 0; i < count; ++i) lines->updateGroup3();
    skeleton_->takeLastAnimatedPositions();
    if (working) {
        // The buffer the lines wrote becomes the secondary one and the lines go on reading it.
        spareSecondary_ = std::move(secondary_);
        // Both pointers now name one buffer, which makes writesWorking false. With A as secondary
        // and B as working, this leaves A as spare and B as secondary; the next takeWorking copies
        // B into A, or into a new buffer while someone holds A.
        secondary_ = working_;
        return;
    }
    // A buffer someone holds stays as it is: the spare one takes the matrices (a new one when both are held).
    if (secondary_.use_count() > 1) {
        if (spareSecondary_.use_count() > 1)
            spareSecondary_ = std::make_shared<std::vector<kvAnimation::vgMatrix44>>(secondary_->size());
        secondary_.swap(spareSecondary_);
    }
    // Without a working buffer the lines wrote to their own matrices, so the result has to be
    // copied out.
    std::memcpy(secondary_->data(), lines->getMatrices(), secondary_->size() * sizeof(kvAnimation::vgMatrix44));
}

void CAnimationComponent::resetPoseRange(int first, int end) {
    kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (!bound_ || !lines || first < 0 || end < first) return;
    lines->setBindPose(skeleton_->boneData(), static_cast<uint32_t>(first), static_cast<uint32_t>(end));
}

// Points straight into pose_: the next calcPose overwrites the values, and a new bind may move
// them.
const kvAnimation::vgMatrix44* CAnimationComponent::getOutputMatrices() const {
    return bound_ && !pose_.empty() ? pose_.data() : nullptr;
}

// This pointer does not hold the buffer, which a later frame may take as its working one. Use
// shareSecondaryMatrices to keep the values.
const kvAnimation::vgMatrix44* CAnimationComponent::getSecondaryMatrices() const {
    return bound_ && secondary_ && !secondary_->empty() ? secondary_->data() : nullptr;
}

// Holding the result is what protects it: use_count then stays above 1, and takeWorking and
// calcSecondaryMotion write to another buffer.
std::shared_ptr<const std::vector<kvAnimation::vgMatrix44>> CAnimationComponent::shareSecondaryMatrices() const {
    if (!bound_ || !secondary_ || secondary_->empty()) return nullptr;
    return secondary_;
}

// Settles first, since matrices skipped by takeWorking would still show old buffer contents. After
// calcSecondaryMotion the result can be the secondary buffer itself, so it is for reading only.
const kvAnimation::vgMatrix44* CAnimationComponent::getAnimationMatrices() const {
    settleStale();
    const kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    return lines ? lines->getMatrices() : nullptr;
}

// Takes a working buffer first, so that edits do not reach a secondary buffer already handed out.
// When none can be taken, the caller gets the matrices the lines use now.
kvAnimation::vgMatrix44* CAnimationComponent::editAnimationMatrices() {
    settleStale();
    kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    if (lines && bound_) takeWorking(*lines, 0, 0);
    return lines ? lines->getMatrices() : nullptr;
}

// Gives the bone count of group 0, which is the index just past that group, or -1 without lines.
int CAnimationComponent::getRootBoneIndex() const {
    const kvAnimation::CAnimationMultilineAbstract* lines = skeleton_->lines();
    return lines ? static_cast<int>(lines->getGroup0Count()) : -1;
}

// A lookup result past the last bone counts as not found.
uint32_t CAnimationComponent::findBoneIndex(const char* name) const {
    const kvAnimation::CModelBoneData* bones = skeleton_->boneData();
    if (!bound_ || !bones || !name) return kNoBone;
    const uint32_t bone = bones->findBone(name);
    return bone < bones->getBoneCount() ? bone : kNoBone;
}

int CAnimationComponent::getBoneCount() const {
    const kvAnimation::CModelBoneData* bones = skeleton_->boneData();
    return bound_ && bones ? static_cast<int>(bones->getBoneCount()) : 0;
}

// A negative index is ruled out before the cast to unsigned. A parent number that is not below the
// bone count becomes kNoBone, so callers have one value to test for.
uint32_t CAnimationComponent::getParentBoneIndex(int bone) const {
    const kvAnimation::CModelBoneData* bones = skeleton_->boneData();
    if (!bound_ || !bones || bone < 0 || static_cast<uint32_t>(bone) >= bones->getBoneCount()) return kNoBone;
    const uint32_t parent = bones->getParent(static_cast<uint32_t>(bone));
    return parent < bones->getBoneCount() ? parent : kNoBone;
}

// Never null: a bone out of range and a bone without a name both give an empty string.
const char* CAnimationComponent::getBoneName(int bone) const {
    const kvAnimation::CModelBoneData* bones = skeleton_->boneData();
    if (!bound_ || !bones || bone < 0 || static_cast<uint32_t>(bone) >= bones->getBoneCount()) return "";
    const char* name = bones->getBoneName(static_cast<uint32_t>(bone));
    return name ? name : "";
}

}  // namespace external_component
