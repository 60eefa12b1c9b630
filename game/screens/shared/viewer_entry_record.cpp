#include "game/screens/shared/viewer_entry_record.h"

#include "game/data/battle_player_entry.h"
#include "game/framework/debug_log.h"
#include "game/screens/shared/viewer_anchor.h"
#include "game/ui/scene_ui_service.h"
#include "game/ui/world_marker_target.h"

std::shared_ptr<BattleEntryRecord> ViewerEntryRecord::Create(const std::shared_ptr<OwnedUnitModel>& unit) {
    auto record = std::make_shared<ViewerEntryRecord>();
    record->Entry = ViewerAnchor::CreateEntry(unit);
    return record;
}

void ViewerEntryRecord::Spawn(const std::shared_ptr<BattlePlayerEntry>& entry) {
    Result = ViewerAnchor::Attach(entry, Marker);
    ApplyPlacement();
    DebugLog::Log(kSpawned);
    OnSpawned.Invoke(*this);
}

void ViewerEntryRecord::Despawn() {
    const platform::Ref<SceneUiService> ui = SceneUiService::get_Instance();
    if (ui && ui->get_ViewerCamera() && Result) ui->UnregisterMarker(*Result);
    OnSpawned.Clear();
    OnDespawned.Invoke(*this);
}

void ViewerEntryRecord::ApplyPlacement() {
    if (!Result) return;
    if (const platform::Ref<SceneUiService> ui = SceneUiService::get_Instance())
        ui->AttachMarker(*Result, Marker);
    Result->Distance = CameraDistance;
    Result->Angle = CameraAngle;
    Result->Offset = CameraOffset;
    Result->Place();
}

void ViewerEntryRecord::PlaceAgain() {
    if (Result) Result->Place();
    if (const platform::Ref<SceneUiService> ui = SceneUiService::get_Instance()) ui->UpdateMarkersFor(Marker);
}
