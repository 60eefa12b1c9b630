// A fighter's battle data: the controller the battle side hands the fighter model, loaded from the
// auto-play service's store or made new.
#include "game/battle/fighter_auto_provider.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/inventory_item.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "game/battle/fighter_auto_service.h"
#include "platform/core/game_object.h"
#include "tests/game/data/fighter_data_fixture.h"

namespace {

// Checks how a fighter model obtains its controller: GetAutoController relies on the provider
// registered in the ServiceLocator, which hands back a controller it already holds, loads one from
// the service's store, or makes and saves a new one. The fixture registers both service and
// provider before a fighter is created, and the tests change the locator or the store entry to
// reach the different paths.
class FighterAutoProviderTest : public FighterDataTest {
protected:
    FighterAutoProviderTest() {
        AddRarity(2);
        definition = AddFighter(1001, 2, 100);
        object = platform::GameObject::Create("Services");
        service = object->AddComponent<FighterAutoService>();
        ServiceLocator::Register(service);
        ServiceLocator::Register(provider);
    }
    // Each call builds a separate model over the same definition and item id, which lets a test
    // tell sharing per fighter from sharing per model.
    std::shared_ptr<OwnedUnitModel> OwnFighter() {
        return OwnedUnitModel::CreateOwned(definition, std::make_shared<InventoryItem>("fighter-1"));
    }

    std::shared_ptr<FighterDefinition> definition;
    platform::Ref<platform::GameObject> object;
    platform::Ref<FighterAutoService> service;
    std::shared_ptr<FighterAutoProvider> provider = std::make_shared<FighterAutoProvider>();
};

TEST_F(FighterAutoProviderTest, AnOwnFighterGetsANewControllerKeyedAndSaved) {
    const auto fighter = OwnFighter();
    const auto controller = fighter->GetAutoController();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->get_FighterId(), 1001);
    // The key joins the fighter id 1001 with the rarity 2.
    EXPECT_EQ(controller->get_Key(), "f1001_2");
    EXPECT_EQ(controller->get_Key(), fighter->FormatKeyAndRarity());
    // Reset for the battle: an empty recording is ready.
    ASSERT_TRUE(controller->get_Recording());
    EXPECT_TRUE(controller->get_Recording()->Samples.empty());
    const auto stored = FighterAutoController::FromRecordText(service->GetStoreEntry("f1001_2").get_Value());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ToJson(), controller->ToJson());
}

TEST_F(FighterAutoProviderTest, AFighterPreparedAgainKeepsItsController) {
    const auto fighter = OwnFighter();
    const auto first = fighter->GetAutoController();
    int told = 0;
    fighter->get_AutoController().AddValueListener(
        [&told](const std::shared_ptr<FighterAutoController>&) { ++told; });
    fighter->PrepareBattleData();
    EXPECT_EQ(fighter->GetAutoController(), first);
    // The listener may be called when it is added or by the second preparation, so the check asks
    // for at least one call.
    EXPECT_GE(told, 1);
    // A second model of the same fighter shares it too.
    EXPECT_EQ(OwnFighter()->GetAutoController(), first);
    EXPECT_EQ(provider->get_Controllers().size(), 1u);
}

TEST_F(FighterAutoProviderTest, AStoredRecordIsLoadedAndAnUnreadableOneReplaced) {
    FighterAutoController recorded;
    recorded.set_Key("f1001_2");
    recorded.set_FighterId(1001);
    recorded.set_DeckId(7);
    service->GetStoreEntry("f1001_2").set_Value(recorded.ToRecordText());
    EXPECT_EQ(OwnFighter()->GetAutoController()->get_DeckId(), 7);

    // The first provider still holds the deck 7 controller and would return it without reading the
    // store, so an empty provider takes its place. Clear also drops the service, which is
    // registered again.
    FighterAutoProvider fresh;
    ServiceLocator::Clear();
    ServiceLocator::Register(service);
    ServiceLocator::Register(&fresh);
    service->GetStoreEntry("f1001_2").set_Value("not a record");
    const auto made = OwnFighter()->GetAutoController();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->get_DeckId(), 0);
    EXPECT_TRUE(FighterAutoController::FromRecordText(service->GetStoreEntry("f1001_2").get_Value()));
}

TEST_F(FighterAutoProviderTest, WithoutAProviderTheHolderStaysEmpty) {
    // Clear removes the provider, but the fighter can still be created; its controller is then
    // null.
    ServiceLocator::Clear();
    EXPECT_FALSE(OwnFighter()->GetAutoController());
}

}  // namespace
