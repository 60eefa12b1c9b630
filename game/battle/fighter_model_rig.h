#pragma once
// The rig on every fighter model: binds the model's bone transforms to the engine's bones and copies
// the engine's pose onto them each frame after the engine step (engine to scene handedness: x
// negated, rotation y and z negated), passes the engine's model tint to the model's lighting
// receiver, forces or releases the model's level of detail when battle events ask, shows or hides the
// model's attachment from an engine flag, and answers bone queries for effects that follow a bone.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/data/bone_transform_record.h"
#include "game/services/battle_event_subscription.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/render/lod_group.h"

namespace platform {
class Transform;
class TypeRegistry;
}  // namespace platform

class BattlePlayerProxy;
class BattleSceneController;
class CharacterLightingReceiver;

class FighterModelRig : public platform::Behaviour {
public:
    static constexpr int kAutomaticLod = -1;
    static constexpr int kFullDetailLod = 0;

    int32_t PlayerIndex = -1;

    FighterModelRig();
    ~FighterModelRig() override;

    // Listens for the five level-of-detail events; a second call does nothing.
    void Subscribe();
    bool IsSubscribed() const { return subscribed_; }
    // Finds the engine's bones in the model's hierarchy and poses the model once.
    void Bind();

    // The per-frame work, after the engine step: pose, tint, level of detail, attachment.
    void FrameUpdate();
    void ApplyBoneTransforms();
    void UpdateTint();
    void UpdateLod();
    void UpdateAttachment();

    // This player's bone record of the frame; all zero for an index outside the records.
    BoneTransformRecord GetBoneTransform(int boneIndex) const;
    // By the bridge's bone name; bone 0 for a name it does not know.
    BoneTransformRecord GetBoneTransform(std::string_view boneName) const;

    const std::vector<platform::Transform*>& boneTransforms() const { return boneTransforms_; }
    const std::vector<int32_t>& boneParents() const { return boneParents_; }
    const platform::Ref<platform::GameObject>& attachment() const { return attachment_; }
    const platform::Color& tint() const { return tint_; }
    int requestedLod() const { return requestedLod_; }
    int appliedLod() const { return appliedLod_; }
    int ApplyCount() const { return applies_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override { Bind(); }
    void OnDestroy() override;

private:
    const platform::Ref<CharacterLightingReceiver>& receiver();
    const std::vector<platform::Ref<platform::LODGroup>>& lodGroups();

    platform::Ref<BattleSceneController> scene_;
    std::unique_ptr<BattlePlayerProxy> proxy_;
    platform::Ref<CharacterLightingReceiver> receiver_;
    bool receiverFetched_ = false;
    std::vector<platform::Ref<platform::LODGroup>> lodGroups_;
    bool lodGroupsFetched_ = false;
    std::vector<platform::Transform*> boneTransforms_;
    std::vector<int32_t> boneParents_;
    platform::Ref<platform::GameObject> attachment_;
    platform::Color tint_{0.0f, 0.0f, 0.0f, 1.0f};
    int appliedLod_ = kAutomaticLod;
    int requestedLod_ = kAutomaticLod;
    BattleEventSubscription subscription_;
    bool subscribed_ = false;
    int applies_ = 0;
};
