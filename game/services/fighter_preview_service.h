#pragma once
// Shows 3-D fighter models for the menu screens: the fighter on show is its current entry, cleared
// when a battle takes the screen. Registered in the service locator.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/framework/base_behaviour.h"
#include "game/services/battle_entry_record.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

class OwnedUnitModel;

class FighterPreviewService : public BaseBehaviour {
public:
    // The registered service, or null.
    static FighterPreviewService* get_Instance();
    // The boot's call when online; the previews start on their first request.
    void Initialize() {}

    const std::shared_ptr<OwnedUnitModel>& get_Current() const { return current_; }
    void set_Current(std::shared_ptr<OwnedUnitModel> fighter) { current_ = std::move(fighter); }
    void ClearCurrent() { current_.reset(); }

    using RecordCallback = std::function<void(BattleEntryRecord&)>;
    // Least forms until the preview matches land: the fighter becomes current with a record of the
    // placement, handed to the callback at once; the record's model is placed when PlaceModel runs.
    void ShowFighter(std::shared_ptr<OwnedUnitModel> unit, const platform::Ref<platform::Component>& anchor,
                     float distance, float angle, const platform::Vector3& offset, std::int32_t mode,
                     RecordCallback callback);
    void PlaceModel(BattleEntryRecord& record) { placed_ = &record; }
    // Releases the fighter on show, then calls back.
    void ClearAndReload(std::function<void()> callback);
    const std::shared_ptr<BattleEntryRecord>& get_Record() const { return record_; }
    const BattleEntryRecord* get_Placed() const { return placed_; }

private:
    std::shared_ptr<OwnedUnitModel> current_;
    std::shared_ptr<BattleEntryRecord> record_;
    const BattleEntryRecord* placed_ = nullptr;
};
