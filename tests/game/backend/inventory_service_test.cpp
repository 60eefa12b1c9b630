/*
 * Drives the inventory service against a local backend and checks how its index of each owner is
 * filled, patched and spent from. A test starts a request and ticks frames until an answer is
 * recorded. The player's own inventory needs two reads in a row, items and then characters, while
 * another owner's comes from one function call. Later reads and player updates, which reach the
 * service through the relay, change the same index in place. Failed requests go to the retry
 * policy, while refusals and unreadable answers go to the error callback with the code kStatusOk,
 * so the tests watch both lists.
 */
#include "game/backend/playfab/inventory_service.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/data/card_item.h"
#include "game/backend/playfab/api_results.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/unit_item.h"
#include "game/framework/message_hub.h"
#include "game/data/player_update_event.h"
#include "game/backend/playfab/inventory_update_relay.h"
#include "platform/backend/title_contract.h"
#include "tests/game/backend/fixed_account_service.h"
#include "tests/game/backend/title_backend_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::LogType;
using platform::backend::ItemInstance;
using platform::testing::LogCapture;
namespace contract = platform::backend::title_contract;
using Json = nlohmann::ordered_json;

// The account is built for player, which is what separates the own inventory from that of any
// other owner.
class InventoryServiceTest : public TitleBackendTest {
protected:
    InventoryServiceTest() : account(player) { service.Setup(factory, account, caller, &relay); }

    // Runs a read to its end and returns the service's own index, not a copy. The result is null
    // when the policy or the error callback was reached or the wait ran out.
    InventoryIndex* Fetch(const std::string& owner) {
        InventoryIndex* got = nullptr;
        service.GetInventory(
            owner, [&](InventoryIndex& index) { got = &index; }, Error(), Policy());
        TickUntil([&] { return got != nullptr || !policyErrors.empty() || !errors.empty(); });
        return got;
    }
    // Adds the item on the server alone and returns its instance id; an index shows it after the
    // next read.
    std::string Grant(const std::string& owner, const std::string& itemId) {
        return backend->GrantItems(owner, {itemId})[0].ItemInstanceId;
    }

    FixedAccountService account;
    CloudScriptCaller caller;
    InventoryUpdateRelay relay;
    // Declared after the objects given to Setup, so it is destroyed before them.
    InventoryService service;
};

TEST_F(InventoryServiceTest, TheOwnInventoryDropsCharacterClassItemsAndExcludedCharacters) {
    Grant(player, "card_jab");
    Grant(player, "potion_health");
    Grant(player, "eq.gloves");
    ItemInstance stray;
    stray.ItemId = "fighter_kaito";
    stray.ItemClass = contract::inventory::kCharacterItemClass;
    // Put straight into the database, since this test needs an item of the character class among
    // the ordinary items.
    backend->Database().addItem(player, stray);
    const std::string kaito = backend->Database().addCharacter(player, "Kaito", "fighter_kaito");
    backend->Database().addCharacter(player, "Trainer",
                                     std::string(contract::inventory::kExcludedCharacterPrefix) + "trainer");

    LogCapture log;
    InventoryIndex* index = Fetch(player);
    ASSERT_NE(index, nullptr);
    // Three granted items and the fighter Kaito make 4. The stray item and the character with the
    // excluded prefix are left out.
    EXPECT_EQ(index->Count(), 4u);
    // The stray item is reported, while the excluded character is dropped without an error.
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_TRUE(log.contains(std::string(InventoryService::kCharacterItemLogPrefix) + "fighter_kaito"));
    // Characters are indexed under their character id, next to the items under their instance ids.
    ASSERT_TRUE(index->Contains(kaito));
    EXPECT_EQ(index->Get(kaito)->Definition->get_ItemId(), "fighter_kaito");
    EXPECT_EQ(Operations(), (std::vector<std::string>{"GetUserInventory", "GetAllUsersCharacters"}));
    // The character read starts after the inventory read has finished; the two do not overlap.
    EXPECT_EQ(events,
              (std::vector<std::string>{"started GetUserInventory", "finished GetUserInventory",
                                        "started GetAllUsersCharacters", "finished GetAllUsersCharacters"}));
}

TEST_F(InventoryServiceTest, ASecondReadPatchesTheIndexInPlace) {
    const std::string card = Grant(player, "card_jab");
    const std::string potion = Grant(player, "potion_health");
    Grant(player, "eq.gloves");
    InventoryIndex* first = Fetch(player);
    ASSERT_NE(first, nullptr);
    // Holding the item itself lets the test tell an update in place from a replacement.
    const std::shared_ptr<InventoryItem> kept = first->Get(potion);

    backend->Database().removeItem(card);
    backend->Database().setRemainingUses(potion, 1);
    InventoryIndex* second = Fetch(player);
    // The same index object is reused, so code that kept a pointer to it sees the new state.
    ASSERT_EQ(second, first);
    EXPECT_FALSE(second->Contains(card));
    // The removed card must also be gone from the lists by id and by class, not just from the
    // lookup by instance.
    EXPECT_TRUE(second->GetItemsById<InventoryItem>("card_jab").empty());
    EXPECT_TRUE(second->GetItemsOfType<CardItem>().empty());
    EXPECT_EQ(second->Count(), 2u);
    EXPECT_EQ(second->Get(potion), kept);
    // The number is read through the pointer kept from before the second read, so existing holders
    // of the item see it.
    EXPECT_EQ(std::dynamic_pointer_cast<StackableItem>(kept)->RemainingUses, 1);
}

TEST_F(InventoryServiceTest, AnotherOwnersInventoryComesFromTheFunctionAndIsKeptUnderThatOwner) {
    // A character id serves as the owner here; it differs from the account's player and so leads
    // to the function.
    const std::string fighter = backend->Database().addCharacter(player, "Kaito", "fighter_kaito");
    Grant(fighter, "eq.gloves");
    InventoryIndex* index = Fetch(fighter);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->Count(), 1u);
    EXPECT_EQ(service.Find(fighter), index);
    // Reading one owner creates no index for another.
    EXPECT_EQ(service.Find(player), nullptr);
    EXPECT_EQ(Operations(), (std::vector<std::string>{contract::inventory::kFunction}));
}

TEST_F(InventoryServiceTest, AFailedCharacterReadIsRetriedAloneOnTheInventoryAlreadyRead) {
    Grant(player, "card_jab");
    // Hits the second of the two reads, so the items have already arrived when the failure comes.
    backend->FailNext(platform::backend::LocalBackend::kGetAllUsersCharacters, 503, "unavailable");
    InventoryIndex* got = nullptr;
    service.GetOwnInventory([&](InventoryIndex& index) { got = &index; }, Error(), Policy());
    ASSERT_TRUE(TickUntil([&] { return !retries.empty(); }));
    EXPECT_EQ(policyErrors[0].get_Code(), 503);
    Grant(player, "eq.gloves");  // not read again: the retry reads the characters only
    // The policy stored the retry without running it, so the test decides when it happens.
    retries[0]();
    ASSERT_TRUE(TickUntil([&] { return got != nullptr; }));
    // Only the card is there. Had the retry read the items again, the gloves would have made it 2.
    EXPECT_EQ(got->Count(), 1u);
    EXPECT_EQ(Operations(), (std::vector<std::string>{"GetUserInventory", "GetAllUsersCharacters",
                                                      "GetAllUsersCharacters"}));
    // The failure went to the policy alone; the error callback did not hear of it.
    EXPECT_TRUE(errors.empty());
}

// The number of uses the server says are left, and whether the item must still be in the index
// afterwards.
struct ConsumeCase {
    int answeredRemaining;
    bool staysIndexed;
};

class ConsumeUsesTest : public InventoryServiceTest, public ::testing::WithParamInterface<ConsumeCase> {};

TEST_P(ConsumeUsesTest, SpendsAtMostTheUsesLeftAndFollowsTheAnswer) {
    const std::string potion = Grant(player, "potion_health");
    // Two uses are left and the test asks for 5, so the request must carry a count of 2.
    backend->Database().setRemainingUses(potion, 2);
    InventoryIndex* index = Fetch(player);
    ASSERT_NE(index, nullptr);
    auto item = std::dynamic_pointer_cast<StackableItem>(index->Get(potion));
    ASSERT_TRUE(item);
    // Removes the reads made by Fetch, so that entry 0 of the log is the consume request.
    backend->ClearCallLog();
    // A scripted answer, so the server spends nothing itself and the client has just this number
    // to go by.
    backend->AnswerRawNext(
        contract::consume::kFunction,
        Json{{"success", true}, {"remainingUses", GetParam().answeredRemaining}, {"timeStamp", 7}}.dump());
    std::optional<ConsumeResult> result;
    service.ConsumeUses(
        player, "battle", 4, 5, item, [&](const ConsumeResult& r) { result = r; }, Error(), Policy());
    ASSERT_TRUE(TickUntil([&] { return result.has_value(); }));
    const Json sent = Json::parse(backend->CallLog().at(0).Parameter);
    EXPECT_EQ(sent, (Json{{contract::consume::kItemParameter, potion},
                          {contract::consume::kOwnerParameter, player},
                          {contract::consume::kReasonParameter, "battle"},
                          {contract::consume::kValueParameter, 4},
                          {contract::consume::kCountParameter, 2}}));
    // The answer is taken over as it stands and is not computed locally. Spending 2 of 2 would
    // leave 0, yet an answer of 2 sets the item to 2 and keeps it in the index.
    EXPECT_EQ(item->RemainingUses, GetParam().answeredRemaining);
    EXPECT_EQ(index->Contains(potion), GetParam().staysIndexed);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsumeUsesTest,
                         ::testing::Values(ConsumeCase{0, false}, ConsumeCase{2, true}));

TEST_F(InventoryServiceTest, NothingToConsumeIsRefusedWithoutSending) {
    auto item = std::make_shared<StackableItem>();
    // With no uses left, a request for 3 is cut down to 0, and such a request is not sent.
    item->RemainingUses = 0;
    service.ConsumeUses(player, "battle", 0, 3, item, nullptr, Error(), Policy());
    // Checked without ticking a frame: the refusal reaches the error callback during the call
    // itself.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].get_Code(), ApiError::kStatusOk);
    EXPECT_TRUE(backend->CallLog().empty());
}

TEST_F(InventoryServiceTest, ASecondConsumeOneWaitsForTheFirst) {
    const std::string potion = Grant(player, "potion_health");
    std::vector<std::string> done;
    // Both calls are made in the same frame, before the first can be answered.
    for (int i = 0; i < 2; ++i)
        service.ConsumeOne(
            potion, [&](const std::string& text) { done.push_back(text); }, Error(), Policy());
    tick();
    // Just the first request has gone out; the second is held back, not dropped, and completes
    // later.
    EXPECT_EQ(backend->CallLog().size(), 1u);
    ASSERT_TRUE(TickUntil([&] { return done.size() == 2; }));
    EXPECT_EQ(done, (std::vector<std::string>(2, InventoryService::kConsumeOneDone)));
    // The second request leaves in a later frame than the first.
    EXPECT_LT(backend->CallLog()[0].Frame, backend->CallLog()[1].Frame);
}

TEST_F(InventoryServiceTest, AnUnlockWhileOneIsBusySendsAndCallsNothing) {
    const std::string crate = Grant(player, "crate_cards");
    int calls = 0;
    service.UnlockContainer(
        crate, [&](const std::vector<RewardRecord>&) { ++calls; }, Error(), Policy());
    // The flag is set by the call itself, before any frame runs, so a second call in the same
    // frame already finds it.
    EXPECT_TRUE(service.get_UnlockBusy());
    service.UnlockContainer(
        crate, [&](const std::vector<RewardRecord>&) { ++calls; }, Error(), Policy());
    ASSERT_TRUE(TickUntil([&] { return calls > 0; }));
    // The extra frames would bring in a second answer if the repeated unlock had been sent.
    tick(8);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Operations(), (std::vector<std::string>{"UnlockContainerInstance"}));
    EXPECT_FALSE(service.get_UnlockBusy());
    // The repeated unlock is dropped silently; its caller hears neither success nor an error.
    EXPECT_TRUE(errors.empty());
}

// The parameter is the number of uses the grant adds to a stack.
class GrantCountTest : public InventoryServiceTest, public ::testing::WithParamInterface<int> {};

TEST_P(GrantCountTest, AGrantGivesOneRecordPerUseAdded) {
    platform::backend::UnlockContainerItemResult answer;
    ItemInstance granted;
    granted.ItemInstanceId = "g1";
    granted.ItemId = "potion_health";
    granted.ItemClass = "Consumable";
    // One granted instance stands for several rewards: 3 added uses give three records with the
    // same instance id, and 0 gives an empty list, which still reaches the success callback.
    granted.UsesIncrementedBy = GetParam();
    answer.GrantedItems = {granted};
    backend->AnswerNext(platform::backend::LocalBackend::kUnlockContainerInstance, answer);
    std::optional<std::vector<RewardRecord>> rewards;
    // The crate is real but the scripted answer decides what it contains.
    service.UnlockContainer(
        Grant(player, "crate_cards"), [&](const std::vector<RewardRecord>& r) { rewards = r; }, Error(),
        Policy());
    ASSERT_TRUE(TickUntil([&] { return rewards.has_value(); }));
    ASSERT_EQ(rewards->size(), static_cast<std::size_t>(GetParam()));
    for (const RewardRecord& record : *rewards) EXPECT_EQ(record.ItemInstanceId, "g1");
}

INSTANTIATE_TEST_SUITE_P(Uses, GrantCountTest, ::testing::Values(3, 0));

TEST_F(InventoryServiceTest, AFailedUnlockClearsTheBusyFlagBeforeThePolicyRuns) {
    backend->FailNext(platform::backend::LocalBackend::kUnlockContainerInstance, 500, "down");
    // Stays unset until the policy has run, so the wait below ends with the policy and not with
    // the flag.
    std::optional<bool> busyInPolicy;
    service.UnlockContainer("crate", nullptr, Error(), [&](const ApiError&, std::function<void()>) {
        // Read at the moment the policy runs. If the flag were still set here, an unlock started
        // from the policy would be dropped.
        busyInPolicy = service.get_UnlockBusy();
        return true;
    });
    ASSERT_TRUE(TickUntil([&] { return busyInPolicy.has_value(); }));
    EXPECT_FALSE(*busyInPolicy);
}

// The relay's handler runs inside the player-update broadcast: listeners after it must still hear it.
TEST_F(InventoryServiceTest, AnUpdateForAnOwnerNotFetchedIsIgnoredAndTheBroadcastGoesOn) {
    int later = 0;
    MessageHub::AddListener<PlayerUpdateRecord>(PlayerUpdateEvent::EventName,
                                                [&](const PlayerUpdateRecord&) { ++later; });
    PlayerUpdateRecord update;
    // An update maps each owner to that owner's list of items.
    update.inventoryUpdate = Json{{"never-fetched", Json::array()}};
    LogCapture log;
    PlayerUpdateEvent().ApplyUpdate(&update);
    EXPECT_EQ(later, 1);
    // An unknown owner causes a warning and no exception, which would have cut the broadcast
    // short.
    EXPECT_EQ(log.count(LogType::Warning), 1u);
    EXPECT_TRUE(log.contains(std::string(InventoryService::kUpdateWithoutIndex) + "never-fetched"));
    // The update does not create an index; that takes a fetch.
    EXPECT_EQ(service.Find("never-fetched"), nullptr);
}

TEST_F(InventoryServiceTest, AnUpdateFromAReplyPatchesTheFetchedOwner) {
    const std::string card = Grant(player, "card_jab");
    Grant(player, "eq.gloves");
    InventoryIndex* index = Fetch(player);
    ASSERT_NE(index, nullptr);
    PlayerUpdateRecord update;
    // The list in an update is the owner's complete inventory and not a set of changes: the gloves
    // are missing from it and are therefore removed, leaving 1 item.
    ItemInstance only;
    only.ItemInstanceId = card;
    only.ItemId = "card_jab";
    only.ItemClass = "Card";
    update.inventoryUpdate =
        Json{{player, platform::backend::RecordJson::Write(std::vector<ItemInstance>{only})}};
    PlayerUpdateEvent().ApplyUpdate(&update);
    EXPECT_EQ(index->Count(), 1u);
    EXPECT_TRUE(index->Contains(card));

    // An unreadable update is reported and changes nothing.
    LogCapture log;
    // An object where a list of items is expected.
    update.inventoryUpdate = Json{{player, Json{{"not", "a list"}}}};
    PlayerUpdateEvent().ApplyUpdate(&update);
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_EQ(index->Count(), 1u);
}

TEST_F(InventoryServiceTest, UpdatesRefuseARepeatedInstanceAndAMissingOwnerBeforeChangingAnything) {
    Grant(player, "card_jab");
    InventoryIndex* index = Fetch(player);
    ASSERT_NE(index, nullptr);
    ItemInstance twice;
    twice.ItemInstanceId = "same";
    twice.ItemId = "card_jab";
    twice.ItemClass = "Card";
    // The repeated id is found before the first change, so the index stays as it was.
    EXPECT_THROW(service.UpdateItems(player, {twice, twice}), std::invalid_argument);
    EXPECT_EQ(index->Count(), 1u);
    // Called directly, an update for an owner that was not fetched throws, whereas the same
    // situation in a broadcast just logs a warning.
    EXPECT_THROW(service.UpdateItems("nobody", {}), std::out_of_range);
}

TEST(ApiResultsTest, ParsesGrantedItemsAndNamesWhatIsWrong) {
    // The second record carries a nested Origin record, which must be parsed with its own ids.
    const auto records = ApiResults::ParseGrantedItems(
        R"([{"ItemInstanceId":"a","ItemId":"card_jab","ItemClass":"Card"},{"ItemInstanceId":"b","ItemId":"x","ItemClass":"Gear","Origin":{"ItemInstanceId":"a","ItemId":"card_jab","ItemClass":"Card"}}])");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].ItemClass, "Gear");
    ASSERT_NE(records[1].get_Origin(), nullptr);
    EXPECT_EQ(records[1].get_Origin()->ItemInstanceId, "a");
    EXPECT_TRUE(ApiResults::ParseGrantedItems("[]").empty());
    // Each text breaks a different expectation, among them an object instead of a list, a number
    // instead of a record, a number as an item id and brackets left open. The kind of exception is
    // left open.
    for (const char* bad : {"", "{}", "[1]", R"([{"ItemId":7}])", "[[[["})
        EXPECT_ANY_THROW(ApiResults::ParseGrantedItems(bad)) << bad;
}

}  // namespace

namespace {

// Replies that are not what the functions answer reach the error callback (code 200) and change nothing.
TEST_F(InventoryServiceTest, UnreadableFunctionAnswersReachTheErrorCallback) {
    // Built by hand and not placed in any index, so its three uses can change through the consume
    // answer alone.
    auto item = std::make_shared<StackableItem>("i1", FixtureCatalog()->FindById("potion_health"));
    item->RemainingUses = 3;
    backend->AnswerRawNext(contract::consume::kFunction, R"({"remainingUses":"two"})");
    service.ConsumeUses(player, "battle", 0, 1, item, nullptr, Error(), Policy());
    backend->AnswerRawNext(contract::inventory::kFunction, R"({"not":"a list"})");
    service.GetInventory("someone", nullptr, Error(), Policy());
    // Both requests are under way together, so the wait is for two errors in whichever order they
    // arrive.
    ASSERT_TRUE(TickUntil([&] { return errors.size() == 2; }));
    for (const ApiError& error : errors) EXPECT_EQ(error.get_Code(), ApiError::kStatusOk);
    EXPECT_EQ(item->RemainingUses, 3);
    // An unreadable answer must not leave an empty index behind, as that would look like an
    // inventory that had been read.
    EXPECT_EQ(service.Find("someone"), nullptr);
}

}  // namespace
