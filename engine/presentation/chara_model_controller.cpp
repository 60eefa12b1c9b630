/*
 * Requests a character's model asset and pack list, queues the events that make the host show or
 * drop the model, and stores the bone data the host reads back. Loading is polled through
 * isModelLoaded; bone names and scale are read from the pack list on first demand and then kept.
 * Matrices come either from an own copy or from a shared buffer, and the latest successful call
 * decides which.
 */
#include "presentation/chara_model_controller.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "base/resource/type_codes.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/event_queue.h"

namespace {

constexpr size_t kNameSize = 64;

// The pack list that holds the model's data files.
void formatPackListName(char (&name)[kNameSize], int32_t characterId, int32_t costume) {
    const int id = static_cast<int>(characterId);
    // Character 7 gives "packfile/007/chrmdl007" for costume 0 and "packfile/007/chrmdl007_02" for
    // costume 2.
    if (costume != 0) {
        std::snprintf(name, sizeof name, "packfile/%03d/chrmdl%03d_%02d", id, id, static_cast<int>(costume));
    } else {
        std::snprintf(name, sizeof name, "packfile/%03d/chrmdl%03d", id, id);
    }
}

// The bone data of a loaded resource, read in place; null when it does not read.
std::unique_ptr<kvAnimation::CModelBoneData> readBoneData(const vesk::BoneResourceHandle& handle) {
    if (!handle || handle.getStatus() != vesk::ResourceData::kLoaded || !handle->getData()) return nullptr;
    auto data = std::make_unique<kvAnimation::CModelBoneData>(handle->getData(), handle->getSize());
    if (!data->isUsable()) return nullptr;
    return data;
}

}  // namespace

CharaModelController::~CharaModelController() {
    // Must come before the model handle is reset, because uninstance does nothing once that handle
    // is empty.
    uninstance();
    model_.reset();
    packList_.Release();
}

bool CharaModelController::loadModel(int32_t characterId, int32_t costume) {
    if (characterId == -1) return false;
    if (!model_.load(characterId, costume)) return false;
    char name[kNameSize];
    formatPackListName(name, characterId, costume);
    return packList_.Load(name, 0, kPriority) != 0;
}

bool CharaModelController::isModelLoaded() const {
    return model_.isReady() && packList_.GetState() == vesk::ResourceList::kLoaded;
}

void CharaModelController::instance(int32_t playerIndex) {
    EventQueue* queue = EventQueue::getInstance();
    if (!queue || !model_) return;
    queue->push(kInstanceEvent, playerIndex,
                std::make_unique<EventManager::Holder<int32_t>>(model_.getEngineAssetId()));
    // Recorded when the event is queued, which is before the host receives it in a flush.
    instancedPlayer_ = playerIndex;
}

void CharaModelController::uninstance() {
    EventQueue* queue = EventQueue::getInstance();
    if (!queue || !model_) return;
    // The event needs the player's index, so it is queued before the index goes back to -1.
    queue->push(kUninstanceEvent, instancedPlayer_);
    instancedPlayer_ = -1;
    visible = 0;
}

void CharaModelController::setBoneMatrices(int count, const kvAnimation::vgMatrix44* matrices) {
    if (count <= 0 || !matrices) return;
    if (matrices_.size() < static_cast<size_t>(count)) matrices_.resize(static_cast<size_t>(count));
    std::copy(matrices, matrices + count, matrices_.begin());
    matrixCount_ = count;
    // Dropped so that getBoneMatrices answers the copy again, and only after copying, since the
    // source may lie in the shared buffer.
    shared_.reset();
}

void CharaModelController::shareBoneMatrices(int count,
                                             std::shared_ptr<const std::vector<kvAnimation::vgMatrix44>> matrices) {
    // A refused call leaves the earlier matrices and their count in force.
    if (count <= 0 || !matrices || matrices->size() < static_cast<size_t>(count)) return;
    shared_ = std::move(matrices);
    matrixCount_ = count;
}

const kvAnimation::vgMatrix44* CharaModelController::getBoneMatrices(int* count) const {
    // The own buffer can be longer than this: after sets of 40 and then 20 matrices it still holds
    // 40, and only the first 20 are current.
    if (count) *count = matrixCount_;
    if (shared_) return shared_->data();
    return matrices_.empty() ? nullptr : matrices_.data();
}

void CharaModelController::setBoneMap(const std::vector<uint32_t>& parents) {
    boneMap_.clear();
    boneMap_.reserve(parents.size());
    for (uint32_t parent : parents)
        boneMap_.push_back(parent == kNoParent ? -1 : static_cast<int32_t>(parent));
}

int CharaModelController::getBoneMap(int* buffer, int capacity) const {
    // The full length is returned even without a buffer, so a caller can ask for the size first.
    // With 3 bones and a capacity of 2, two indexes are copied and 3 is returned.
    const int length = static_cast<int>(boneMap_.size());
    if (buffer && capacity > 0) std::copy_n(boneMap_.begin(), std::min(capacity, length), buffer);
    return length;
}

const char* CharaModelController::getBoneName(int index) {
    if (packList_.GetState() != vesk::ResourceList::kLoaded) return nullptr;
    if (boneNames_.empty()) {
        const std::unique_ptr<kvAnimation::CModelBoneData> bones = readBoneData(findBoneResource());
        if (!bones) return nullptr;
        for (uint32_t bone = 0; bone < bones->getBoneCount(); ++bone) {
            const char* name = bones->getBoneName(bone);
            // The names are copied because the bone data object is gone after this block. A
            // nameless bone still takes an entry, which keeps list positions equal to bone
            // indexes.
            boneNames_.emplace_back(name ? name : "");
        }
    }
    if (index < 0 || static_cast<size_t>(index) >= boneNames_.size()) return nullptr;
    return boneNames_[static_cast<size_t>(index)].c_str();
}

float CharaModelController::getModelScale() {
    if (modelScale_ >= 0.0f) return modelScale_;
    const std::unique_ptr<kvAnimation::CModelBoneData> bones = readBoneData(findBoneResource());
    // The fallback is not stored, so a later call tries again once the bone data can be read.
    if (!bones) return 1.0f;
    const uint32_t bone = bones->findBone(kScaleBone);
    kvAnimation::BoneBindValues bind;
    if (bone == kvAnimation::CModelBoneData::kNoBone || !bones->getBindValues(bone, &bind)) return 1.0f;
    modelScale_ = bind.scale[0];
    return modelScale_;
}

vesk::BoneResourceHandle CharaModelController::findBoneResource() const {
    vesk::BoneResourceHandle handle;
    if (packList_.GetState() != vesk::ResourceList::kLoaded) return handle;
    const unsigned count = packList_.GetResourceNum();
    for (unsigned i = 0; i < count; ++i) {
        const vesk::ResourceHandleBase<vesk::ResourceData> resource = packList_.GetResource(i);
        if (resource && resource->typeCode == vesk::kTypeBone) {
            handle.bind(resource);
            break;
        }
    }
    return handle;
}
