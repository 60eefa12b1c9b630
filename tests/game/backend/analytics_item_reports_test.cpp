// The chest, item, card, defence, granted-item and inbox reports: what each queues.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/analytics/chest_added_event.h"
#include "game/backend/analytics/chest_item_event.h"
#include "game/backend/analytics/inbox_event_a.h"
#include "game/backend/analytics/inbox_event_b.h"
#include "game/backend/analytics/item_count_event_a.h"
#include "game/backend/analytics/item_count_event_b.h"
#include "game/backend/analytics_reports.h"
#include "game/backend/consumable_item.h"
#include "game/data/counted_items.h"
#include "game/data/inventory_index.h"
#include "game/data/catalog_item_def.h"
#include "game/backend/services/challenge_service.h"
#include "game/data/reward_record.h"
#include "game/data/card_definition.h"
#include "game/data/chest_item_model.h"
#include "game/data/dojo_team.h"
#include "game/data/fighter_definition.h"
#include "game/data/inbox_message_definition.h"
#include "game/data/inbox_message_model.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

// Makes a bare definition with just an id and a display name, enough for the reports to name an
// item.
std::shared_ptr<CatalogItemDef> Definition(const std::string& itemId, const std::string& name) {
    auto definition = std::make_shared<CatalogItemDef>();
    definition->ItemId = itemId;
    definition->DisplayName = name;
    return definition;
}

// Item selects the class of the stack, which matters because some reports count only certain
// classes. The display name is built from the id: "ticket" becomes "ticket name".
template <class Item = StackableItem>
std::shared_ptr<Item> Stack(const std::string& instanceId, const std::string& itemId, int uses) {
    auto item = std::make_shared<Item>();
    item->Init(instanceId, uses, {}, Definition(itemId, itemId + " name"));
    return item;
}

// The services are held in an optional so that the destructor can end them before it clears the
// locator and the hub. The constructor body gives the player a shared inventory, and later
// additions by a test reach the reports through it.
class ItemReportsTest : public platform::testing::RuntimeTest {
protected:
    ItemReportsTest() {
        services.emplace();
        userData().Inventory.set_Value(inventory);
    }
    ~ItemReportsTest() override {
        services.reset();
        ServiceLocator::Clear();
        MessageHub::Cleanup();
    }
    UserDataStore& userData() { return *services->api->UserData; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& record : services->tracker->Queue) names.push_back(record->EventName);
        return names;
    }
    // Throws when no such record was queued, so a report that failed quietly shows up as a test
    // error. The order of the fields is kept for the inbox test.
    Json Event(std::size_t index) const { return Json::parse(services->tracker->Queue.at(index)->Payload); }
    // Each chest gets its own instance id, "chest0", "chest1" and so on, and all share the item id
    // "chest".
    void AddChests(int count) {
        for (int i = 0; i < count; ++i)
            userData().Chests.Add(
                std::make_shared<ChestItemModel>(Stack("chest" + std::to_string(i), "chest", 1)));
    }

    std::optional<AnalyticsTestServices> services;
    std::shared_ptr<InventoryIndex> inventory = std::make_shared<InventoryIndex>();
};

// -- Chests: the count of chests and its distance to the open slots (the slot item's uses less one). --

struct SlotCase {
    const char* name;
    int slotUses;  // -1: the player has no slot item
    int chests;
    int freeSlots;
};

class ChestReportTest : public ItemReportsTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(ChestReportTest, BothChestEventsCountTheChestsAndTheSlotsLeft) {
    // Only a negative number means that the player has no slot item; 0 would add one without uses.
    if (GetParam().slotUses >= 0)
        inventory->Add(Stack("slots", AnalyticsReports::kSlotItemId, GetParam().slotUses));
    AddChests(GetParam().chests);
    // The reported chest is not added to the player's chests, so Balance stays at the number added
    // above.
    const ChestItemModel chest(Stack("new", "gold_chest", 1));
    AnalyticsReports::ReportChestAdded(chest);
    AnalyticsReports::ReportUnitItem(chest);

    ASSERT_EQ(Names(), (std::vector<std::string>{ChestAddedEvent::kEventName, ChestItemEvent::kEventName}));
    // Both reports describe the same chest. Of the fields checked here only the context differs,
    // so one loop covers the two events.
    const char* contexts[] = {AnalyticsReports::kChestAddedContext, AnalyticsReports::kChestItemContext};
    for (std::size_t i = 0; i < 2; ++i) {
        const Json event = Event(i);
        EXPECT_EQ(event["Balance"], GetParam().chests);
        EXPECT_EQ(event["ItemId"], "gold_chest");
        EXPECT_EQ(event["ItemName"], "gold_chest name");
        EXPECT_EQ(event["Quantity"], 1);
        EXPECT_EQ(event["Amount"], 1);
        EXPECT_EQ(event["Context"], contexts[i]);
        EXPECT_EQ(event["Context2"], "");
        EXPECT_EQ(event["FreeSlots"], GetParam().freeSlots);
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, ChestReportTest,
                         ::testing::Values(SlotCase{"no_slot_item", -1, 2, 2},
                                           SlotCase{"slots_left", 5, 1, 3},
                                           SlotCase{"more_chests_than_slots", 2, 3, 2},
                                           SlotCase{"all_taken", 3, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemReportsTest, AChestModelWithoutAnItemLogsOneErrorAndQueuesNothing) {
    // The model accepts a null item, so the report has to deal with it: it logs the failure and
    // does not throw.
    const ChestItemModel empty(nullptr);
    platform::testing::LogCapture logs;
    EXPECT_NO_THROW(AnalyticsReports::ReportUnitItem(empty));
    EXPECT_TRUE(services->tracker->Queue.empty());
    EXPECT_EQ(logs.count(platform::LogType::Error), 1u);
}

// -- Item counts. --

TEST_F(ItemReportsTest, ItemsUsedSumTheirUsesAndNameTheRewardsItem) {
    // The balance is the sum over both stacks, 3 + 4 = 7. The reward points to the instance "i2",
    // so the name comes from that stack's definition, while the item id sent is the reward's own
    // "reward_key".
    const std::vector<std::shared_ptr<InventoryItem>> items = {Stack("i1", "ticket", 3),
                                                               Stack("i2", "pass", 4)};
    AnalyticsReports::ReportItemsUsed(items, RewardRecord("i2", "reward_key", "Ticket"));
    ASSERT_EQ(Names(), (std::vector<std::string>{ItemCountEventA::kEventName}));
    const Json event = Event(0);
    EXPECT_EQ(event["Balance"], 7);
    EXPECT_EQ(event["ItemId"], "reward_key");
    EXPECT_EQ(event["ItemName"], "pass name");
    EXPECT_EQ(event["Context"], AnalyticsReports::kItemsUsedContext);
}

TEST_F(ItemReportsTest, ItemsUsedWithoutTheRewardsItemLogOneErrorAndQueueNothing) {
    platform::testing::LogCapture logs;
    EXPECT_NO_THROW(
        AnalyticsReports::ReportItemsUsed({Stack("i1", "ticket", 3)}, RewardRecord("other", "k", "Ticket")));
    EXPECT_TRUE(services->tracker->Queue.empty());
    EXPECT_TRUE(logs.contains(AnalyticsReports::kNoUsedItem));
}

TEST_F(ItemReportsTest, AnItemCountSumsTheUsesOfTheCountedItemsOnly) {
    inventory->Add(Stack<CountedItemA>("a1", "counted", 2));
    inventory->Add(Stack<CountedItemA>("a2", "counted", 5));
    // This item is reported and also lies in the inventory with 9 uses, but it is not of the
    // counted class. The balance is therefore 2 + 5 = 7 and not 16, while the id sent is still
    // "key_gold".
    const auto key = Stack<ConsumableItem>("k1", "key_gold", 9);
    inventory->Add(key);
    AnalyticsReports::ReportItemCount(*key);
    ASSERT_EQ(Names(), (std::vector<std::string>{ItemCountEventB::kEventName}));
    const Json event = Event(0);
    EXPECT_EQ(event["Balance"], 7);
    EXPECT_EQ(event["ItemId"], "key_gold");
    EXPECT_EQ(event["Context"], AnalyticsReports::kChestItemContext);
}

// -- Cards, defence fighters and granted items. --

std::shared_ptr<OwnedUnitModel> Fighter(int id, const std::string& key) {
    FighterRow row;
    row.id = id;
    row.key = key;
    row.fighterClass = "Striker";
    auto fighter = std::make_shared<OwnedUnitModel>();
    fighter->Definition = std::make_shared<FighterDefinition>(row);
    fighter->FighterId = id;
    return fighter;
}

TEST_F(ItemReportsTest, AnAcquiredCardCarriesItsIdNameAndSource) {
    CardRow row;
    // The id is a number in the row but a text in the event, hence the quoted "12" below.
    row.id = 12;
    row.name = "Iron Wall";
    row.cardType = "Defense";
    AnalyticsReports::ReportCardAcquired(*OwnedCardModel::New(std::make_shared<CardDefinition>(row)),
                                         "chest");
    const Json event = Event(0);
    EXPECT_EQ(event["CardId"], "12");
    EXPECT_EQ(event["CardName"], "Iron Wall");
    EXPECT_EQ(event["Source"], "chest");
}

TEST_F(ItemReportsTest, ADefenceFighterCarriesTheDefendingTeamsId) {
    const auto fighter = Fighter(1001, "striker");
    // The service is registered but its state has no defending team yet, so the first report ends
    // in one error and queues nothing.
    auto challenge = ServiceLocator::Register(std::make_shared<ChallengeService>());
    platform::testing::LogCapture logs;
    AnalyticsReports::ReportDefenceUnit(*fighter);
    EXPECT_TRUE(services->tracker->Queue.empty()) << "no defending team yet";
    EXPECT_EQ(logs.count(platform::LogType::Error), 1u);

    // The team is set on the registered service, and the same call now succeeds. The failed
    // attempt left no record, so the new one is at index 0.
    challenge->get_State().DefenceTeam = std::make_shared<DojoTeam>();
    challenge->get_State().DefenceTeam->set_Id("def-7");
    AnalyticsReports::ReportDefenceUnit(*fighter);
    const Json event = Event(0);
    EXPECT_EQ(event["DefenceTeamId"], "def-7");
    EXPECT_EQ(event["FighterId"], "1001");
    EXPECT_EQ(event["FighterKey"], "striker");
    // The expected points are read from the unit itself, so the check holds whatever a fresh unit
    // starts with.
    EXPECT_EQ(event["SpentMasteryPoints"], fighter->GetSpentMasteryPoints());
}

TEST_F(ItemReportsTest, BothGrantedItemReportsNameTheItemsType) {
    auto definition = Definition("gems_100", "Gems");
    // The type is an enum value here and is sent by its name, "CurrencyPack".
    definition->Type = ItemType::CurrencyPack;
    AnalyticsReports::ReportGrantedItemA(*definition, 3, "a");
    AnalyticsReports::ReportGrantedItemB(*definition, 4, "b");
    ASSERT_EQ(services->tracker->Queue.size(), 2u);
    // Index 1 is the second report, so the value 4 and the text "b" must come from its own
    // arguments and not from the first call.
    const Json event = Event(1);
    EXPECT_EQ(event["ItemId"], "gems_100");
    EXPECT_EQ(event["DisplayName"], "Gems");
    EXPECT_EQ(event["ItemType"], "CurrencyPack");
    EXPECT_EQ(event["Value"], 4);
    EXPECT_EQ(event["Data"], "b");
}

// -- Inbox messages: a reward still to take is sent as its JSON text. --

struct InboxCase {
    const char* name;
    // Three states are told apart: no payload at all, a payload with 0 that is still to take, and
    // one with 1 that has been taken.
    std::optional<int> claimed;  // none: no payload
    std::string payloadText;
};

class InboxReportTest : public ItemReportsTest, public ::testing::WithParamInterface<InboxCase> {};

TEST_P(InboxReportTest, TheMessageTypeIsTheDefinitionsKindAndThePayloadOnlyWhileUntaken) {
    InboxMessageRow row;
    row.id = "31";
    row.textA = "welcome_gift";
    row.kind = "Reward";
    InboxMessageModel message;
    message.Definition = std::make_shared<InboxMessageDefinition>(row);
    // The row and the message are the same in each case; only the payload changes, so it alone
    // decides the PayloadText.
    if (GetParam().claimed) message.Payload = InboxPayload{"gems_100", 5, *GetParam().claimed};
    AnalyticsReports::ReportInboxA(message);
    AnalyticsReports::ReportInboxB(message);
    ASSERT_EQ(Names(), (std::vector<std::string>{InboxEventA::kEventName, InboxEventB::kEventName}));
    const Json event = Event(0);
    std::vector<std::string> own;
    for (const auto& [key, value] : event.items()) own.push_back(key);
    // The common fields come first and differ from what is checked here, so everything but the
    // last six keys is cut off. What remains is the event's own part, compared by name and order.
    own.erase(own.begin(), own.end() - 6);
    EXPECT_EQ(own, (std::vector<std::string>{"MessageId", "MessageKey", "Flag1", "Flag2", "MessageType",
                                             "PayloadText"}));
    EXPECT_EQ(event["Type"], 2);
    EXPECT_EQ(event["MessageId"], "31");
    EXPECT_EQ(event["MessageKey"], "welcome_gift");
    EXPECT_EQ(event["Flag1"], 1);
    EXPECT_EQ(event["MessageType"], "Reward");
    EXPECT_EQ(event["PayloadText"], GetParam().payloadText);
    // The two events differ in name only; their payloads must be equal field for field.
    EXPECT_EQ(Event(1), event);
}

INSTANTIATE_TEST_SUITE_P(Payloads, InboxReportTest,
                         ::testing::Values(InboxCase{"untaken", 0, R"({"itemId":"gems_100","amount":5})"},
                                           InboxCase{"taken", 1, ""}, InboxCase{"none", std::nullopt, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
