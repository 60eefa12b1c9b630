// The character viewer's preview records through the preview service: the entry made for the unit,
// the model attached when the battle scene marks the entry ready, its camera and its release.
#include "game/screens/shared/viewer_entry_record.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/card_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/framework/service_locator.h"
#include "game/screens/shared/viewer_anchor.h"
#include "game/services/fighter_preview_service.h"
#include "game/services/mode_behaviour_switch.h"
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

// Connects the preview service to a recording match host and a real viewer camera. The service
// makes its records through the factory set here, so the tests drive ViewerEntryRecord through the
// service as well as directly.
class ViewerEntryRecordTest : public platform::testing::RuntimeTest {
protected:
    ViewerEntryRecordTest() {
        ServiceLocator::Clear();
        // Cards are put into a shared store, so it is emptied before and after a test; a card left
        // over from another test would otherwise turn up in a deck here.
        MasterDataStore::ResetInstance();
        host = ServiceLocator::Register(std::make_shared<preview_fakes::RecordingMatchHost>());
        ui = GameObject::Create("SceneUi")->AddComponent<SceneUiService>();
        const Ref<GameObject> rig = GameObject::Create("ViewerRig");
        viewer = rig->AddComponent<platform::Camera>();
        // The camera is added to the rig before the rig is handed over, and the tests then read
        // the camera's transform to see where a preview was placed.
        ui->SetViewerRig(rig);
        ServiceLocator::Register<SceneUiService>(ui);
        service = GameObject::Create("Preview")->AddComponent<FighterPreviewService>();
        ServiceLocator::Register<FighterPreviewService>(service);
        // Without this factory the service would not be creating the record type under test.
        service->set_RecordFactory(&ViewerEntryRecord::Create);
        anchor = GameObject::Create("Anchor")->AddComponent<WorldMarkerTarget>();
        anchor->fadeGraphic = GameObject::Create("Fade")->AddComponent<platform::Graphic>();
    }
    // The cleanup sits in the destructor, which GoogleTest runs after TearDown, so services are
    // still registered while the runtime shuts its objects down.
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
    // No frame is run before this check: the callback has delivered the record by the time
    // ShowFighter returns, with the entry made but no model attached yet.
    ASSERT_TRUE(record);
    // The preview match's controllers went to the host, holding the new entry.
    ASSERT_TRUE(host->controllers);
    EXPECT_EQ(host->controllers->get_MatchMode(), BattlePlayerControllers::kViewerMode);
    EXPECT_EQ(host->controllers->Entries, (std::vector<std::shared_ptr<BattlePlayerEntry>>{record->Entry}));
    EXPECT_EQ(record->Entry->get_Unit()->get_Definition()->Key, "kenta");

    int spawned = 0;
    int despawned = 0;
    // Both counters are hooked up before the controller is set, because setting it is what
    // attaches the model and reports the spawn.
    record->OnSpawned.Add([&](BattleEntryRecord&) { ++spawned; });
    record->OnDespawned.Add([&](BattleEntryRecord&) { ++despawned; });
    const Ref<GameObject> model = GameObject::Create("Model");
    record->Entry->SetController(model->AddComponent<platform::Behaviour>());
    ASSERT_TRUE(record->Result);
    // The result is a component on the model's own object and not on a new one, so it shares the
    // model's transform.
    EXPECT_EQ(&record->Result->gameObject(), model.get());
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(ui->markerCount(), 1u);
    EXPECT_EQ(anchor->get_Marker(), record->Result.get());
    EXPECT_TRUE(platform::Tween::IsTweening(anchor->fadeGraphic->gameObject()));
    // Model at the origin facing +z, turned 90° about the vertical: the camera five along (+x, +y),
    // looking back along -x.
    ExpectNear(viewer->transform().position(), {5.0f, 5.0f, 0.0f}, 1e-4f);
    ExpectNear(viewer->transform().forward(), {-1.0f, 0.0f, 0.0f}, 1e-4f);

    // Placing makes the record the service's current one. Clear then releases it, which takes its
    // marker away and reports one despawn.
    service->PlaceModel(record);
    EXPECT_EQ(service->Current(), record);
    service->Clear();
    EXPECT_EQ(ui->markerCount(), 0u);
    EXPECT_EQ(despawned, 1);
    EXPECT_TRUE(model) << "the model belongs to the battle scene";
}

TEST_F(ViewerEntryRecordTest, AnEntryWithoutAControllerGetsNoModel) {
    const auto entry = ViewerAnchor::CreateEntry(preview_fakes::Unit(7, "kenta"));
    // Setting a controller is what makes an entry ready, and this one has none. It is turned down
    // like a null entry, and the marker count shows that nothing was registered before the
    // refusal.
    EXPECT_FALSE(ViewerAnchor::Attach(entry, anchor));
    EXPECT_FALSE(ViewerAnchor::Attach(nullptr, anchor));
    EXPECT_EQ(ui->markerCount(), 0u);
}

// -- The viewer entry's deck, its card cycling and the anchor's placement. --

void AddCard(int id, int fighter, int rarity) {
    CardRow row;
    row.id = id;
    // This is the character's id, such as 1007, and not the id of the unit that plays it, such as
    // 7 or 2007.
    row.fighterId = fighter;
    row.rarity = rarity;
    row.cardType = "Attack";
    MasterDataStore::Instance().Cards.Set(id, std::make_shared<CardDefinition>(row));
}

// Reads the ids in deck order, so a comparison checks the order too. The entry must have a deck,
// and std::stoi throws on an id that is not a number.
std::vector<int> DeckIds(const BattlePlayerEntry& entry) {
    std::vector<int> ids;
    for (const auto& card : entry.get_Deck()->get_Cards()) ids.push_back(std::stoi(card->CardId));
    return ids;
}

TEST_F(ViewerEntryRecordTest, TheEntrysDeckHoldsTheRarityZeroCardsOfTheFightersCharacter) {
    // Fighter 7 and its variant 2007 play character 1007.
    AddCard(30, 1007, 0);
    // Card 31 fails on its rarity and card 32 on its character, one reason each, which leaves 30
    // and 33.
    AddCard(31, 1007, 1);
    AddCard(32, 1008, 0);
    AddCard(33, 1007, 0);
    const auto entry = ViewerAnchor::CreateEntry(preview_fakes::Unit(2007, "kenta_alt"));
    // Creating the entry is enough to hand the preview match to the host; no call to the preview
    // service is involved.
    ASSERT_TRUE(host->controllers);
    EXPECT_EQ(host->controllers->get_MatchMode(), BattlePlayerControllers::kViewerMode);
    EXPECT_EQ(host->controllers->Entries, (std::vector<std::shared_ptr<BattlePlayerEntry>>{entry}));
    ASSERT_TRUE(entry->get_Deck());
    EXPECT_EQ(DeckIds(*entry), (std::vector<int>{30, 33}));
    EXPECT_EQ(entry->get_Deck()->get_FighterKey(), "kenta_alt");
    // A preview fighter has no inventory item.
    EXPECT_EQ(entry->get_Deck()->get_FighterInstanceId(), "");

    // No card was added for this fighter's character. The deck still exists and is merely empty,
    // so callers can read its cards without asking for the deck first.
    const auto bare = ViewerAnchor::CreateEntry(preview_fakes::Unit(9, "mio"));
    EXPECT_TRUE(bare->get_Deck()->get_Cards().empty());
}

TEST_F(ViewerEntryRecordTest, CycleCardWalksTheDeckAndWrapsAndSkipsAnEmptyDeck) {
    AddCard(30, 1007, 0);
    AddCard(31, 1007, 0);
    AddCard(32, 1007, 0);
    const auto entry = ViewerAnchor::CreateEntry(preview_fakes::Unit(7, "kenta"));
    const Ref<ViewerAnchor> anchorComponent = GameObject::Create("Model")->AddComponent<ViewerAnchor>();
    anchorComponent->set_Entry(entry);
    std::vector<int> shown;
    // Four steps over three cards: the first three show 30, 31 and 32, and the fourth wraps to 30.
    // Each step shows a card and moves the cursor past it, so the cursor ends at 1.
    for (int i = 0; i < 4; ++i) {
        anchorComponent->CycleCard();
        shown.push_back(entry->get_PendingCard()->get_CardId());
    }
    EXPECT_EQ(shown, (std::vector<int>{30, 31, 32, 30}));

    entry->get_Deck()->get_Cards().clear();
    // The pending card is cleared as well, so that a null afterwards means no card was picked from
    // the empty deck. The cursor must stay at the 1 it had reached.
    entry->set_PendingCard(nullptr);
    anchorComponent->CycleCard();
    EXPECT_FALSE(entry->get_PendingCard());
    EXPECT_EQ(anchorComponent->CardCursor, 1);
}

TEST_F(ViewerEntryRecordTest, AtNinetyDegreesThePlacedObjectStandsBesideTheFighterFacingIt) {
    const auto entry = ViewerAnchor::CreateEntry(preview_fakes::Unit(7, "kenta"));
    const Ref<GameObject> model = GameObject::Create("Model");
    model->transform().setPosition({1.0f, 0.0f, 2.0f});
    // The controller has to be set before Attach, which returns nothing for an entry without one.
    entry->SetController(model->AddComponent<platform::Behaviour>());
    // A null marker target is allowed: the model still gets its anchor.
    const Ref<ViewerAnchor> placed = ViewerAnchor::Attach(entry, nullptr);
    ASSERT_TRUE(placed);
    // The anchor's kind is the index under which the switch holds the viewer's camera, so the two
    // checks belong together.
    EXPECT_EQ(placed->get_Kind(), 2);
    EXPECT_EQ(ModeBehaviourSwitch::get_Instance()->Get(2).get(), viewer.get());
    EXPECT_FLOAT_EQ(placed->Distance, 10.0f);
    EXPECT_FLOAT_EQ(placed->Angle, 90.0f);
    // The model stands at (1, 0, 2). Four units at 90 degrees put the camera at x = 1 + 4 = 5 with
    // z unchanged, looking back along -x.
    placed->Configure(4.0f, 90.0f, 0.0f, 0.0f, 0.0f);
    ExpectNear(viewer->transform().position(), {5.0f, 0.0f, 2.0f}, 1e-4f);
    ExpectNear(viewer->transform().forward(), {-1.0f, 0.0f, 0.0f}, 1e-4f);
    EXPECT_EQ(ViewerAnchor::GetGameObject(placed.get()), model.get());
    EXPECT_EQ(ViewerAnchor::GetGameObject(nullptr), nullptr);

    // The record's values reach the anchor; the pending card goes to the entry.
    ViewerEntryRecord record;
    record.Entry = entry;
    record.Result = placed;
    // The distance alone is changed here; the angle is the record's own default. The camera moves
    // in to x = 1 + 2 = 3.
    record.CameraDistance = 2.0f;
    record.ApplyPlacement();
    ExpectNear(viewer->transform().position(), {3.0f, 0.0f, 2.0f}, 1e-4f);
    AddCard(30, 1007, 0);
    const Ref<OwnedCardModel> card = OwnedCardModel::Create(30);
    record.SetPendingUnit(card);
    EXPECT_EQ(entry->get_PendingCard().get(), card.get());
}

}  // namespace
