#include "game/screens/shared/viewer_anchor.h"

#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/services/match_host.h"
#include "game/ui/scene_ui_service.h"
#include "game/ui/world_marker_target.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/render/camera.h"

std::shared_ptr<BattlePlayerEntry> ViewerAnchor::CreateEntry(const std::shared_ptr<OwnedUnitModel>& unit) {
    auto controllers = std::make_shared<BattlePlayerControllers>();
    controllers->set_MatchMode(BattlePlayerControllers::kViewerMode);
    if (IMatchHost* const host = ServiceLocator::Find<IMatchHost>()) host->set_PlayerControllers(controllers);
    controllers->ResetEntries();
    auto entry = std::make_shared<BattlePlayerEntry>();
    entry->set_Unit(unit);
    if (unit) entry->Setup();
    controllers->Entries.push_back(entry);
    return entry;
}

platform::Ref<ViewerAnchor> ViewerAnchor::Attach(const std::shared_ptr<BattlePlayerEntry>& entry,
                                                 const platform::Ref<WorldMarkerTarget>& anchor) {
    if (!entry || !entry->get_Controller()) {
        DebugLog::LogError(kNoController);
        return nullptr;
    }
    const platform::Ref<ViewerAnchor> model =
        entry->get_Controller()->gameObject().AddComponent<ViewerAnchor>();
    model->entry_ = entry;
    if (const platform::Ref<SceneUiService> ui = SceneUiService::get_Instance()) {
        ui->RegisterMarker(*model);
        ui->AttachMarker(*model, anchor);
    }
    if (anchor) anchor->FadeIn();
    return model;
}

void ViewerAnchor::Place() {
    const platform::Ref<SceneUiService> ui = SceneUiService::get_Instance();
    const platform::Ref<platform::Camera> camera = ui ? ui->get_ViewerCamera() : nullptr;
    if (!camera) return;
    const platform::Vector3 up{0.0f, 1.0f, 0.0f};
    const platform::Vector3 turned = platform::Quaternion::AngleAxis(CameraAngle, up) * transform().forward();
    camera->transform().setPosition(transform().position() + (turned + CameraOffset) * CameraDistance);
    camera->transform().setRotation(platform::Quaternion::LookRotation(-turned, up));
}

void ViewerAnchor::UpdatePosition(platform::Camera& /*viewerCamera*/, const platform::Vector3& worldPoint) {
    transform().setPosition(worldPoint);
}

void ViewerAnchor::SetMarkerVisible(bool visible) {
    gameObject().SetActive(visible);
}

platform::Ref<platform::GameObject> ViewerAnchor::get_MarkerObject() const {
    return platform::Ref<platform::GameObject>(&gameObject());
}
