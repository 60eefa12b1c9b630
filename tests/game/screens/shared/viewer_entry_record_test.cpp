// The character viewer's preview records through the preview service: the entry made for the unit,
// the model attached when the battle scene marks the entry ready, its camera and its release.
#include "game/screens/shared/viewer_entry_record.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/master_data_store.h"
#include "game/framework/service_locator.h"
#include "game/screens/shared/viewer_anchor.h"
#include "game/services/fighter_preview_service.h"
#include "game/ui/scene_ui_service.h"
#include "game/ui/world_marker_target.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "tests/game/services/preview_fakes.h"
#include "tests/platform/core/geometry_expect.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::testing::ExpectNear;

class ViewerEntryRecordTest : public platform::testing::RuntimeTest {
protected:
    ViewerEntryRecordTest() {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        host = ServiceLocator::Register(std::make_shared<preview_fakes::RecordingMatchHost>());
        ui = GameObject::Create("SceneUi")->AddComponent<SceneUiService>();
        const Ref<GameObject> rig = GameObject::Create("ViewerRig");
        viewer = rig->AddComponent<platform::Camera>();
        ui->SetViewerRig(rig);
        ServiceLocator::Register<SceneUiService>(ui);
        service = GameObject::Create("Preview")->AddComponent<FighterPreviewService>();
        ServiceLocator::Register<FighterPreviewService>(service);
        service->set_RecordFactory(&ViewerEntryRecord::Create);
        anchor = GameObject::Create("Anchor")->AddComponent<WorldMarkerTarget>();
        anchor->fadeGraphic = GameObject::Create("Fade")->AddComponent<platform::Graphic>();
    }
    ~ViewerEntryRecordTest() override {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    std::shared_ptr<preview_fakes::RecordingMatchHost> host;
    Ref<SceneUiService> ui;
    Ref<platform::Camera> viewer;
    Ref<FighterPreviewService> service;
    Ref<WorldMarkerTarget> anchor;
};

TEST_F(ViewerEntryRecordTest, ARecordsModelIsAttachedWhenItsEntryIsReadyAndReleasedAgain) {
    std::shared_ptr<BattleEntryRecord> record;
    service->ShowFighter(preview_fakes::Unit(7, "kenta"), anchor, 5.0f, 90.0f, {0.0f, 1.0f, 0.0f}, 0,
                         [&](const std::shared_ptr<BattleEntryRecord>& r) { record = r; });
    ASSERT_TRUE(record);
    // The preview match's controllers went to the host, holding the new entry.
    ASSERT_TRUE(host->controllers);
    EXPECT_EQ(host->controllers->get_MatchMode(), BattlePlayerControllers::kViewerMode);
    EXPECT_EQ(host->controllers->Entries, (std::vector<std::shared_ptr<BattlePlayerEntry>>{record->Entry}));
    EXPECT_EQ(record->Entry->get_Unit()->get_Definition()->Key, "kenta");

    int spawned = 0;
    int despawned = 0;
    record->OnSpawned.Add([&](BattleEntryRecord&) { ++spawned; });
    record->OnDespawned.Add([&](BattleEntryRecord&) { ++despawned; });
    const Ref<GameObject> model = GameObject::Create("Model");
    record->Entry->SetController(model->AddComponent<platform::Behaviour>());
    ASSERT_TRUE(record->Result);
    EXPECT_EQ(&record->Result->gameObject(), model.get());
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(ui->markerCount(), 1u);
    EXPECT_EQ(anchor->get_Marker(), record->Result.get());
    EXPECT_TRUE(platform::Tween::IsTweening(anchor->fadeGraphic->gameObject()));
    // Model at the origin facing +z, turned 90° about the vertical: the camera five along (+x, +y),
    // looking back along -x.
    ExpectNear(viewer->transform().position(), {5.0f, 5.0f, 0.0f}, 1e-4f);
    ExpectNear(viewer->transform().forward(), {-1.0f, 0.0f, 0.0f}, 1e-4f);

    service->PlaceModel(record);
    EXPECT_EQ(service->Current(), record);
    service->Clear();
    EXPECT_EQ(ui->markerCount(), 0u);
    EXPECT_EQ(despawned, 1);
    EXPECT_TRUE(model) << "the model belongs to the battle scene";
}

TEST_F(ViewerEntryRecordTest, AnEntryWithoutAControllerGetsNoModel) {
    const auto entry = ViewerAnchor::CreateEntry(preview_fakes::Unit(7, "kenta"));
    EXPECT_FALSE(ViewerAnchor::Attach(entry, anchor));
    EXPECT_FALSE(ViewerAnchor::Attach(nullptr, anchor));
    EXPECT_EQ(ui->markerCount(), 0u);
}

}  // namespace
