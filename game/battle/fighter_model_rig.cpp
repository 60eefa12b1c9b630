/*
 * Poses a fighter's model from the bone records of the battle scene and keeps its tint, level of
 * detail and attachment in step with the battle. Bind matches bone indexes to transforms by name
 * and applies a first pose; FrameUpdate then repeats the pose and the other updates. Event
 * handlers set up by Subscribe only note the wanted level of detail, which UpdateLod applies
 * later. Until Bind has run there are no bones or proxy, and the steps that need them return
 * early.
 */
#include "game/battle/fighter_model_rig.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_render_names.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle/character_lighting_receiver.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

namespace {

bool finite(const platform::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(const platform::Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Child over parent scale; a zero parent component (or a result out of range) keeps the current one.
float scaleOver(float child, float parent, float current) {
    if (parent == 0.0f) return current;
    const float value = child / parent;
    return std::isfinite(value) ? value : current;
}

}  // namespace

FighterModelRig::FighterModelRig() = default;
FighterModelRig::~FighterModelRig() = default;

void FighterModelRig::Subscribe() {
    if (subscribed_) return;
    // Both handlers only store the request, so of several events between two frames the last one
    // wins and the LOD groups are touched once.
    const auto fullDetail = [this](int, const void*, int) { requestedLod_ = kFullDetailLod; };
    const auto automatic = [this](int, const void*, int) { requestedLod_ = kAutomaticLod; };
    std::vector<BattleEventBinding> bindings;
    bindings.reserve(std::size(BattleRenderNames::kLodEvents));
    for (std::size_t i = 0; i < std::size(BattleRenderNames::kLodEvents); ++i) {
        // A flag table parallel to the event names picks the handler, so both arrays must keep the
        // same order and length.
        const bool full = BattleRenderNames::kLodEventAsksFullDetail[i];
        bindings.emplace_back(std::string(BattleRenderNames::kLodEvents[i]),
                              full ? BattleEventHandler(fullDetail) : BattleEventHandler(automatic));
    }
    subscription_ = BattleEventHub::get_Instance().SubscribeAll(bindings);
    subscribed_ = true;
}

void FighterModelRig::OnDestroy() {
    // The handlers capture a bare this, so the subscription has to end before the rig is gone.
    // Resetting the flag lets Subscribe work again.
    subscription_.Dispose();
    subscribed_ = false;
}

void FighterModelRig::Bind() {
    scene_ = BattleSceneController::get_Instance();
    proxy_ = std::make_unique<BattlePlayerProxy>(PlayerIndex);
    boneTransforms_.clear();
    boneParents_.clear();
    // The first call passes no buffer and only asks for the bone count; the second fills the
    // parent indexes. Entries start at -1, which means no parent.
    const int32_t count = proxy_->GetBoneMap({}, 0);
    if (count > 0) {
        boneParents_.assign(static_cast<std::size_t>(count), -1);
        proxy_->GetBoneMap(boneParents_, count);
        // Later duplicates of a name replace earlier ones, in hierarchy order.
        std::map<std::string, platform::Transform*, std::less<>> byName;
        for (const auto& t : gameObject().GetComponentsInChildren<platform::Transform>(true))
            byName[t->gameObject().name()] = t.get();
        // Slots stay index-aligned with the bone records. A bone without a name or without a
        // matching object keeps null and is skipped when posing. The pointers are raw, so Bind
        // must run again if the model's transforms are replaced.
        boneTransforms_.assign(static_cast<std::size_t>(count), nullptr);
        for (int32_t i = 0; i < count; ++i) {
            const std::string name = proxy_->GetBoneName(i);
            if (name.empty()) continue;
            const auto it = byName.find(name);
            if (it != byName.end()) boneTransforms_[static_cast<std::size_t>(i)] = it->second;
        }
        const auto attachment = byName.find(BattleRenderNames::kAttachmentObject);
        if (attachment != byName.end()) attachment_ = platform::Ref<platform::GameObject>(&attachment->second->gameObject());
    }
    ApplyBoneTransforms();
}

void FighterModelRig::FrameUpdate() {
    ApplyBoneTransforms();
    UpdateTint();
    UpdateLod();
    UpdateAttachment();
}

void FighterModelRig::ApplyBoneTransforms() {
    // Counts calls, including those that return below without posing anything.
    ++applies_;
    if (boneTransforms_.empty()) return;
    // Falls back to the current instance when no scene controller existed at the time of Bind.
    const platform::Ref<BattleSceneController> scene = scene_ ? scene_ : BattleSceneController::get_Instance();
    if (!scene) return;
    const std::vector<BoneTransformRecord>* records = scene->GetBoneTransforms(PlayerIndex);
    if (!records || records->empty()) return;
    const platform::Transform& model = transform();
    const platform::Vector3 modelPosition = model.position();
    const platform::Quaternion modelRotation = model.rotation();
    const std::size_t recordCount = records->size();
    // The two lists may differ in length; only indexes present in both are posed.
    const std::size_t count = std::min(boneTransforms_.size(), recordCount);
    for (std::size_t i = 0; i < count; ++i) {
        platform::Transform* bone = boneTransforms_[i];
        if (!bone) continue;
        const BoneTransformRecord& r = (*records)[i];
        // Records are relative to the model with x mirrored. With the model unrotated at (10, 0,
        // 0), a record at (1, 2, 3) lands at (9, 2, 3).
        const platform::Vector3 position = modelRotation * platform::Vector3{-r.position[0], r.position[1], r.position[2]} + modelPosition;
        // A value out of range, or a parent scaled to zero, would leave the bone unplaceable: it keeps
        // its last pose.
        const platform::Vector3 lastPosition = bone->localPosition();
        if (finite(position)) bone->setPosition(position);
        if (!finite(bone->localPosition())) bone->setLocalPosition(lastPosition);
        // Mirroring x reverses turns about y and z, hence the two negated components; this must
        // stay in step with the negated x of the position.
        const platform::Quaternion rotation =
            modelRotation * platform::Quaternion{r.rest[1], -r.rest[2], -r.rest[3], r.rest[4]};
        const platform::Quaternion lastRotation = bone->localRotation();
        if (finite(rotation)) bone->setRotation(rotation);
        if (!finite(bone->localRotation())) bone->setLocalRotation(lastRotation);
        const int32_t parent = i < boneParents_.size() ? boneParents_[i] : -1;
        // A root bone, or one whose parent has no record, keeps its current local scale.
        if (parent < 0 || static_cast<std::size_t>(parent) >= recordCount) continue;
        const BoneTransformRecord& p = (*records)[static_cast<std::size_t>(parent)];
        const platform::Vector3 current = bone->localScale();
        // The record scales include the parent's, so dividing gives the local one: 1.5 under a
        // parent of 0.5 becomes 3.
        bone->setLocalScale({scaleOver(r.rest[5], p.rest[5], current.x), scaleOver(r.rest[6], p.rest[6], current.y),
                             scaleOver(r.rest[7], p.rest[7], current.z)});
    }
}

void FighterModelRig::UpdateTint() {
    if (!proxy_) return;
    BattleModelBounds bounds{};
    proxy_->GetModelBounds(bounds);
    const float r = bounds.Values[0], g = bounds.Values[1], b = bounds.Values[2];
    // The first three values are used as a colour, and the receiver is called only when one of
    // them changes.
    if (r == tint_.r && g == tint_.g && b == tint_.b) return;
    tint_.r = r;
    tint_.g = g;
    tint_.b = b;
    if (const platform::Ref<CharacterLightingReceiver>& target = receiver()) target->SetTint(tint_);
}

void FighterModelRig::UpdateLod() {
    // Forcing a level goes through each LOD group, so it is done only when the request differs
    // from the one last applied.
    if (requestedLod_ == appliedLod_) return;
    for (const auto& group : lodGroups())
        if (group) group->ForceLOD(requestedLod_);
    appliedLod_ = requestedLod_;
}

void FighterModelRig::UpdateAttachment() {
    if (!attachment_ || !proxy_) return;
    const bool shown = proxy_->IsModelFlag2();
    if (attachment_->activeSelf() != shown) attachment_->SetActive(shown);
}

BoneTransformRecord FighterModelRig::GetBoneTransform(int boneIndex) const {
    const platform::Ref<BattleSceneController> scene = scene_ ? scene_ : BattleSceneController::get_Instance();
    const std::vector<BoneTransformRecord>* records = scene ? scene->GetBoneTransforms(PlayerIndex) : nullptr;
    // A missing scene, missing records or an index out of range gives a value-initialised record,
    // which a caller cannot tell from a real one holding the same values.
    if (!records || boneIndex < 0 || static_cast<std::size_t>(boneIndex) >= records->size()) return {};
    return (*records)[static_cast<std::size_t>(boneIndex)];
}

BoneTransformRecord FighterModelRig::GetBoneTransform(std::string_view boneName) const {
    return GetBoneTransform(BattleNativeBridge::IndexOfBone(boneName));
}

const platform::Ref<CharacterLightingReceiver>& FighterModelRig::receiver() {
    // The flag, not the pointer, marks the search as done, so a model without a receiver is not
    // searched again each time. A receiver added later is not picked up.
    if (!receiverFetched_) {
        receiver_ = gameObject().GetComponentInChildren<CharacterLightingReceiver>(true);
        receiverFetched_ = true;
    }
    return receiver_;
}

const std::vector<platform::Ref<platform::LODGroup>>& FighterModelRig::lodGroups() {
    // Cached the same way: an empty result counts as fetched, and Bind does not renew it.
    if (!lodGroupsFetched_) {
        lodGroups_ = gameObject().GetComponentsInChildren<platform::LODGroup>(true);
        lodGroupsFetched_ = true;
    }
    return lodGroups_;
}

void FighterModelRig::RegisterType(platform::TypeRegistry& registry) {
    // PlayerIndex is the one registered field; it selects the proxy and the bone records, so it
    // must be set before Bind.
    registry.add<FighterModelRig>("FighterModelRig")
        .base<platform::Behaviour>()
        .field("PlayerIndex", &FighterModelRig::PlayerIndex);
}
