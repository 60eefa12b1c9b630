#pragma once
// One fighter on show in a menu: the preview match's player entry, the request's camera values and,
// once the battle scene marked the entry ready, the model's marker (Result) that follows the anchor
// on screen (Marker). The preview service creates and releases records; the scene layers above give
// them their model (ViewerEntryRecord), so here the record is the service's view of one.
#include <cstdint>
#include <memory>

#include "game/data/battle_player_entry.h"
#include "game/framework/delegate.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

class OwnedCardModel;
class ViewerAnchor;
class WorldMarkerTarget;

class BattleEntryRecord {
public:
    using Event = MulticastDelegate<BattleEntryRecord&>;
    static constexpr float kDefaultCameraDistance = 5.0f;
    static constexpr float kDefaultCameraAngle = 90.0f;

    virtual ~BattleEntryRecord() = default;

    std::shared_ptr<BattlePlayerEntry> Entry;
    // The model's marker on the fighter's model object; none until spawned.
    platform::Ref<ViewerAnchor> Result;
    // What the model follows on screen; may be none.
    platform::Ref<WorldMarkerTarget> Marker;
    Event OnSpawned;
    Event OnDespawned;
    float CameraDistance = kDefaultCameraDistance;
    // Degrees about the vertical axis.
    float CameraAngle = kDefaultCameraAngle;
    platform::Vector3 CameraOffset;
    // Kept for the record's users; never read here.
    std::int32_t Mode = 0;

    // The model on the ready entry's object, placed and following the anchor; OnSpawned is told.
    virtual void Spawn(const std::shared_ptr<BattlePlayerEntry>& entry) = 0;
    // The model's marker unregistered; OnSpawned cleared and OnDespawned told.
    virtual void Despawn() = 0;
    // The model attached to the anchor with the camera values, and the viewer camera placed.
    virtual void ApplyPlacement() = 0;
    // After ApplyPlacement: the viewer camera placed once more and the anchor's markers moved onto it.
    virtual void PlaceAgain() = 0;
    // Queues the card on the entry, which hands it to the viewer on its next update; nothing without one.
    void SetPendingUnit(const platform::Ref<OwnedCardModel>& card) {
        if (Entry) Entry->set_PendingCard(card);
    }
};
