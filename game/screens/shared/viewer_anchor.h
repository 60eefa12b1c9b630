#pragma once
// The marker on a previewed fighter's model object: it follows its target on screen and places the
// object registered as mode behaviour 2 (the scene UI's viewer camera) beside the model by the record's
// values, and cycles the fighter's deck cards through the viewer. The preview entries of the character
// viewer are made here too.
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

    // The mode-behaviour kind the anchor places.
    static constexpr int kKind = 2;

    // A preview entry for the unit: new match-mode-1 controllers installed on the match host, holding
    // the entry, set up; its deck holds one card per rarity-0 card of the unit's character, in table
    // order, with the unit's key and (for an inventory fighter) its instance id.
    static std::shared_ptr<BattlePlayerEntry> CreateEntry(const std::shared_ptr<OwnedUnitModel>& unit);
    // A marker on the ready entry's controller object: the viewer camera registered as mode behaviour 2,
    // the marker registered with the scene UI and following the anchor (which fades in); null when the
    // entry has no controller.
    static platform::Ref<ViewerAnchor> Attach(const std::shared_ptr<BattlePlayerEntry>& entry,
                                              const platform::Ref<WorldMarkerTarget>& anchor);
    // The component's object, or null.
    static platform::GameObject* GetGameObject(const platform::Component* component);

    // A settable reference the anchor does not use.
    platform::Ref<platform::Object> Tag;
    // Added to the placement direction.
    platform::Vector3 Offset;
    float Distance = 10.0f;
    // Degrees about the vertical axis.
    float Angle = 90.0f;
    // The deck card shown next.
    int CardCursor = 0;

    // Stores the values and places at once.
    void Configure(float distance, float angle, float offsetX, float offsetY, float offsetZ);
    // The mode-2 object at the anchor's position plus (its forward turned by the angle about the
    // vertical, plus the offset) times the distance, looking back along the turned forward.
    void Place();
    // The next card of the entry's deck becomes its pending card (wrapping); nothing without cards.
    void CycleCard();
    int get_Kind() const { return kKind; }
    const platform::Vector3& get_Offset() const { return Offset; }
    const std::shared_ptr<BattlePlayerEntry>& get_Entry() const { return entry_; }
    void set_Entry(std::shared_ptr<BattlePlayerEntry> entry) { entry_ = std::move(entry); }
    const platform::Ref<platform::Object>& get_Tag() const { return Tag; }
    void set_Tag(platform::Ref<platform::Object> tag) { Tag = std::move(tag); }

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

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<BattlePlayerEntry> entry_;
    platform::Ref<WorldMarkerTarget> target_;
};
