#pragma once
// The preview record of the character viewer: its model is a ViewerAnchor on the entry's controller
// object, kept on its anchor by the scene UI service.
#include <memory>

#include "game/services/battle_entry_record.h"

class OwnedUnitModel;

class ViewerEntryRecord : public BattleEntryRecord {
public:
    static constexpr const char* kSpawned = "ViewerEntryRecord: the preview model is in place";

    // The preview service's record factory: a record holding a new preview entry for the unit.
    static std::shared_ptr<BattleEntryRecord> Create(const std::shared_ptr<OwnedUnitModel>& unit);

    void Spawn(const std::shared_ptr<BattlePlayerEntry>& entry) override;
    void Despawn() override;
    void ApplyPlacement() override;
    void PlaceAgain() override;
};
