// The auto-play service's controllers: handed out once per fighter, loaded from and saved to the
// player preferences, the presets of the presets folder, reloading and the dojo download.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/data/inventory_item.h"
#include "game/backend/services/challenge_service.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "game/battle/fighter_auto_service.h"
#include "platform/core/game_object.h"
#include "platform/core/text_asset.h"
#include "tests/game/data/fighter_data_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

// Exercises the service directly, with no provider: GetController returns the controller it holds
// for a fighter, else loads the stored record, else makes one and saves it under the fighter's
// key. Further tests cover presets read from text assets, the view that shows a controller, and
// dojo fetches that end early. The fixture registers the service before a fighter is created.
class FighterAutoServiceControllersTest : public FighterDataTest {
protected:
    FighterAutoServiceControllersTest() {
        AddRarity(2);
        definition = AddFighter(1001, 2, 100);
        object = platform::GameObject::Create("Services");
        service = object->AddComponent<FighterAutoService>();
        ServiceLocator::Register(service);
    }
    std::shared_ptr<OwnedUnitModel> OwnFighter() {
        return OwnedUnitModel::CreateOwned(definition, std::make_shared<InventoryItem>("fighter-1"));
    }
    std::string Stored() { return service->GetStoreEntry("f1001_2").get_Value(); }

    std::shared_ptr<FighterDefinition> definition;
    platform::Ref<platform::GameObject> object;
    platform::Ref<FighterAutoService> service;
};

TEST_F(FighterAutoServiceControllersTest, AFighterGetsOneControllerSavedAtOnce) {
    const auto fighter = OwnFighter();
    // The entry is still empty although the fighter exists, so the record read below must come
    // from GetController.
    ASSERT_TRUE(Stored().empty());
    const auto first = service->GetController(*fighter);
    ASSERT_TRUE(first);
    EXPECT_EQ(service->GetController(*fighter), first);
    EXPECT_EQ(service->get_Controllers().size(), 1u);
    EXPECT_EQ(first->get_Key(), "f1001_2");
    EXPECT_EQ(first->MaxClipSeconds, FighterAutoService::kDefaultMaxClipSeconds);
    const auto stored = FighterAutoController::FromRecordText(Stored());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->get_FighterId(), 1001);
}

TEST_F(FighterAutoServiceControllersTest, AStoredRecordLoadsAndAnUnreadableOneIsSavedOver) {
    FighterAutoController recorded;
    recorded.set_Key("f1001_2");
    recorded.set_FighterId(1001);
    recorded.set_DeckId(7);
    service->GetStoreEntry("f1001_2").set_Value(recorded.ToRecordText());
    EXPECT_EQ(service->GetController(*OwnFighter())->get_DeckId(), 7);

    // While a controller is listed, GetController returns it without a look at the store, so
    // Reload has to drop it before the altered text can take effect.
    service->Reload(service->get_Controllers().front());
    EXPECT_TRUE(service->get_Controllers().empty());
    service->GetStoreEntry("f1001_2").set_Value("not a record");
    platform::testing::LogCapture log;
    const auto made = service->GetController(*OwnFighter());
    // Deck 0 instead of 7 shows a new controller, and the text under the key is readable again
    // because the new one was saved over it.
    EXPECT_EQ(made->get_DeckId(), 0);
    EXPECT_TRUE(log.contains("does not load"));
    EXPECT_TRUE(FighterAutoController::FromRecordText(Stored()));
}

TEST_F(FighterAutoServiceControllersTest, TheMaxClipSecondsParameterIsTruncated) {
    // 4.7 becomes 4, where rounding would give 5. The parameter is set first because
    // CreateController fills in the length when it builds the controller.
    SetParameter(FighterAutoService::kMaxClipSecondsParameter, 4.7f);
    EXPECT_EQ(FighterAutoService::GetMaxClipSeconds(), 4.0f);
    EXPECT_EQ(service->CreateController(*OwnFighter())->MaxClipSeconds, 4.0f);
}

TEST_F(FighterAutoServiceControllersTest, ClearEmptiesAndCommitWithoutRecordingOnlyLogs) {
    // This controller has had no ResetForBattle and so has no recording; CommitRecording has to
    // log that and return.
    FighterAutoController controller;
    controller.Clips.push_back(std::make_shared<AutoClip>());
    controller.CardIds = {3};
    FighterAutoService::Clear(controller);
    EXPECT_TRUE(controller.Clips.empty());
    EXPECT_TRUE(controller.CardIds.empty());
    platform::testing::LogCapture log;
    service->CommitRecording(controller);
    EXPECT_TRUE(log.contains("nothing to commit"));
}

TEST_F(FighterAutoServiceControllersTest, ALoadedViewIsShownWithTheControllerAndHiddenAgain) {
    platform::Ref<platform::GameObject> panel = platform::GameObject::Create("AutoView");
    platform::Ref<FighterAutoView> view = panel->AddComponent<FighterAutoView>();
    // Hidden first, so that the active state checked below can only come from ShowController.
    panel->SetActive(false);
    service->set_View(view.get());
    const auto controller = std::make_shared<FighterAutoController>();
    service->ShowController(controller);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(view->get_Controller(), controller);
    EXPECT_FALSE(service->get_ViewLoading());  // already loaded: nothing is opened
    service->HideView();
    EXPECT_FALSE(panel->activeSelf());
    // OpenView takes no controller; the one given to ShowController is still in the view after
    // hiding.
    service->OpenView();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(view->get_Controller(), controller);
}

TEST_F(FighterAutoServiceControllersTest, PresetsLoadByNameAndARepeatedOrBrokenOneIsSkipped) {
    FighterAutoController first;
    first.set_DeckId(1);
    FighterAutoController second;
    second.set_DeckId(2);
    platform::TextAsset a("rival", first.ToRecordText());
    platform::TextAsset b("rival", second.ToRecordText());
    platform::TextAsset broken("broken", "{]");
    platform::testing::LogCapture log;
    // The broken asset sits between two of the same name: loading goes on past it, and the later
    // rival does not replace the first, so deck 1 stays.
    service->LoadPresets({&a, &broken, &b});
    ASSERT_EQ(service->get_Presets().size(), 1u);
    EXPECT_EQ(service->get_Presets().at("rival")->get_DeckId(), 1);
    EXPECT_TRUE(log.contains("preset rival skipped"));
    EXPECT_TRUE(log.contains("preset broken skipped"));
}

TEST_F(FighterAutoServiceControllersTest, TheShippedPresetsLoad) {
    platform::RuntimeOptions chosen = options();
    chosen.resourceRoot = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "resources";
    // The restart applies the changed resource root, so the object and service built by the
    // fixture are replaced with new ones before LoadPresets reads the folder.
    restart(chosen);
    object = platform::GameObject::Create("Services");
    service = object->AddComponent<FighterAutoService>();
    service->LoadPresets();
    ASSERT_EQ(service->get_Presets().count("story_rival"), 1u);
    EXPECT_EQ(service->get_Presets().at("story_rival")->get_Key(), "f1001_2");
}

TEST_F(FighterAutoServiceControllersTest, ADojoOpponentWithItsControllerOrNoDojoSendsNothing) {
    const auto opponent = std::make_shared<DojoOpponentModel>();
    opponent->Fighters.push_back(OwnFighter());
    platform::testing::LogCapture log;
    // With no ChallengeService registered there is no opponent list to search, so the call returns
    // false and the null callback goes unused.
    EXPECT_FALSE(service->FetchDojoOpponentRecord(opponent, nullptr));
    EXPECT_TRUE(log.contains("no opponents"));

    ChallengeService challenges;
    ServiceLocator::Register(challenges);
    challenges.get_State().set_Opponents(
        std::make_shared<std::vector<std::shared_ptr<DojoOpponentModel>>>(1, opponent));
    // The fighter id 1001 ties this controller to the opponent's one fighter, so nothing is left
    // to fetch: the callback stays silent and the list keeps its single entry.
    auto present = std::make_shared<FighterAutoController>();
    present->set_FighterId(1001);
    opponent->AutoControllers.push_back(present);
    int called = 0;
    EXPECT_FALSE(service->FetchDojoOpponentRecord(opponent, [&called](const auto&) { ++called; }));
    EXPECT_TRUE(log.contains("already has its controller"));
    EXPECT_EQ(called, 0);
    EXPECT_EQ(opponent->AutoControllers.size(), 1u);
}

}  // namespace
