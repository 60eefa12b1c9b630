#pragma once
// The marker on a previewed fighter's model object: it follows its target on screen and places the
// scene UI's viewer camera in front of the model by the record's camera values. The preview entries
// of the character viewer are made here too.
#include <memory>

#include "game/framework/base_behaviour.h"
#include "game/ui/world_marker.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

class BattlePlayerEntry;
class OwnedUnitModel;

class ViewerAnchor : public BaseBehaviour, public IWorldMarker {
public:
    static constexpr const char* kNoController =
        "ViewerAnchor: the entry has no controller object to attach to";

    // A preview entry for the unit: new match-mode-1 controllers installed on the match host, holding
    // the entry, set up.
    static std::shared_ptr<BattlePlayerEntry> CreateEntry(const std::shared_ptr<OwnedUnitModel>& unit);
    // A marker on the ready entry's controller object, registered with the scene UI, following the
    // anchor (which fades in); null when the entry has no controller.
    static platform::Ref<ViewerAnchor> Attach(const std::shared_ptr<BattlePlayerEntry>& entry,
                                              const platform::Ref<WorldMarkerTarget>& anchor);

    float CameraDistance = 5.0f;
    float CameraAngle = 90.0f;
    platform::Vector3 CameraOffset;

    // The viewer camera at the model's position plus (its forward turned by the camera angle about the
    // vertical, plus the offset) times the distance, looking back along the turned forward.
    void Place();
    const std::shared_ptr<BattlePlayerEntry>& get_Entry() const { return entry_; }

    void Refresh() override {}
    void UpdatePosition(platform::Camera& viewerCamera, const platform::Vector3& worldPoint) override;
    platform::Vector3 GetPlacementOffset(const platform::Vector3&, const platform::Vector3&) override {
        return {};
    }
    void OnRegistered() override {}
    void SetMarkerVisible(bool visible) override;
    platform::Ref<platform::GameObject> get_MarkerObject() const override;
    platform::Ref<WorldMarkerTarget> get_Target() const override { return target_; }
    void SetTarget(const platform::Ref<WorldMarkerTarget>& target) override { target_ = target; }
    void OnTargetClicked() override {}

private:
    std::shared_ptr<BattlePlayerEntry> entry_;
    platform::Ref<WorldMarkerTarget> target_;
};
