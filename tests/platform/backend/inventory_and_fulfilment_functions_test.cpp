// The local backend's inventory, consume and purchase-fulfilment functions, and the virtual-currency
// purchase that charges the player.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "platform/backend/local_backend.h"
#include "platform/backend/title_contract.h"
#include "tests/platform/backend/title_functions_fixture.h"

namespace {

using namespace platform::backend;
using Json = nlohmann::ordered_json;
namespace contract = title_contract;

// Calls the functions as the player "buyer" and checks the outcome in the database. The tests
// grant the items and set the balances they depend on, and most make a refused call between
// successful ones, so that a refusal which spent something would spoil a later expectation.
class TitleFunctionsTest : public TitleFunctionsFixture {
protected:
    TitleFunctionsTest() : TitleFunctionsFixture("backend", "buyer") {}
    // Only the item, the owner and the count vary between tests. The count is a Json value so that
    // a test can also send text or a fraction.
    Json consume(const std::string& item, const std::string& owner, Json count) {
        return Json{{contract::consume::kItemParameter, item},
                    {contract::consume::kOwnerParameter, owner},
                    {contract::consume::kReasonParameter, "battle"},
                    {contract::consume::kValueParameter, 0},
                    {contract::consume::kCountParameter, std::move(count)}};
    }
};

TEST_F(TitleFunctionsTest, AnotherOwnersInventoryIsOneOfThePlayersCharactersOnly) {
    // A character has an inventory of its own under its own id, so the gloves granted to it are
    // the one item in the reply, apart from what the player holds.
    const std::string fighter = backend->Database().addCharacter(player, "Kaito", "fighter_kaito");
    backend->GrantItems(fighter, {"eq.gloves"});
    const Json items =
        answer(contract::inventory::kFunction, {{contract::inventory::kOwnerParameter, fighter}});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["ItemId"], "eq.gloves");
    // Reads the reply back into the record type, which shows that the JSON has the form
    // ItemInstance expects.
    EXPECT_EQ(RecordJson::Read<std::vector<ItemInstance>>(items)[0].ItemClass, "Gear");

    // Someone else's character, or no owner at all.
    const std::string stranger = backend->Database().createPlayer("stranger");
    // This character is of the same fighter kind as the player's own, so only its owner can
    // account for the refusal.
    const std::string theirs = backend->Database().addCharacter(stranger, "Mira", "fighter_kaito");
    EXPECT_EQ(errorOf(contract::inventory::kFunction, {{contract::inventory::kOwnerParameter, theirs}}),
              "AccessDenied");
    EXPECT_EQ(errorOf(contract::inventory::kFunction, Json::object()), "InvalidParameter");
}

TEST_F(TitleFunctionsTest, ConsumingSpendsUsesAndRemovesTheItemAtZero) {
    const std::string potion = backend->GrantItems(player, {"potion_health"})[0].ItemInstanceId;  // 3 uses
    // 3 uses less 2 leaves 1.
    EXPECT_EQ(
        answer(contract::consume::kFunction, consume(potion, player, 2))[contract::consume::kRemainingUses],
        1);
    // Asking for 2 with 1 left is refused whole and must not take the last use, or the next call
    // for 1 would fail.
    EXPECT_EQ(errorOf(contract::consume::kFunction, consume(potion, player, 2)), "NotEnoughUses");
    const Json last = answer(contract::consume::kFunction, consume(potion, player, 1));
    EXPECT_EQ(last[contract::consume::kSuccess], true);
    EXPECT_EQ(last[contract::consume::kRemainingUses], 0);
    // At zero uses the instance is removed, not kept with a count of 0.
    EXPECT_FALSE(backend->Database().item(player, potion));
    // The count has to be a whole JSON number of at least 1; the text "1" and 1.5 are not
    // converted. The potion is already gone, so these calls exercise the count rule alone.
    for (const Json& count : {Json(0), Json(-1), Json("1"), Json(1.5)})
        EXPECT_EQ(errorOf(contract::consume::kFunction, consume(potion, player, count)), "InvalidParameter");
}

TEST_F(TitleFunctionsTest, AnItemUsedOnAFighterSpendsItsUsesForAFighterThePlayerHolds) {
    namespace use = contract::use_on_fighter;
    const std::string potion = backend->GrantItems(player, {"potion_health"})[0].ItemInstanceId;  // 3 uses
    const std::string fighter = backend->GrantItems(player, {"fighter_kaito"})[0].ItemInstanceId;
    // Uses the same potion with the player as owner each time; a test varies the target fighter
    // and the count, and overwrites the owner where it needs another.
    const auto useOn = [&](const std::string& target, Json count) {
        return Json{{use::kItemParameter, potion}, {use::kOwnerParameter, player},
                    {use::kFighterParameter, target}, {use::kLinkSlotParameter, -1},
                    {use::kCountParameter, std::move(count)}};
    };
    const Json answer1 = answer(use::kFunction, useOn(fighter, 2));
    EXPECT_EQ(answer1[contract::consume::kRemainingUses], 1);
    // The time differs from run to run, so only its type is checked.
    EXPECT_TRUE(answer1[contract::consume::kTimeStamp].is_number_integer());
    EXPECT_EQ(errorOf(use::kFunction, useOn(fighter, 2)), "NotEnoughUses");
    // The potion is held with a use left, so the error concerns the target: the fighter must be
    // one the player holds.
    EXPECT_EQ(errorOf(use::kFunction, useOn("nobody", 1)), "ItemNotFound");
    EXPECT_EQ(errorOf(use::kFunction, useOn(fighter, 0)), "InvalidParameter");
    const std::string stranger = backend->Database().createPlayer("stranger");
    // Same potion, fighter and count as a valid call, with only the owner changed.
    Json theirs = useOn(fighter, 1);
    theirs[use::kOwnerParameter] = stranger;
    EXPECT_EQ(errorOf(use::kFunction, theirs), "AccessDenied");
    // The use left after the first call has survived the four refusals above and is spent here,
    // which removes the potion.
    EXPECT_EQ(answer(use::kFunction, useOn(fighter, 1))[contract::consume::kRemainingUses], 0);
    EXPECT_FALSE(backend->Database().item(player, potion));
}

TEST_F(TitleFunctionsTest, APurchaseChargesTheCurrencyAndTooLittleAnswers400) {
    // 4 HC pay for one card at 3 and leave 1, so the second purchase fails with 400 and the
    // balance stays at 1.
    backend->Database().setBalance(player, "HC", 4);
    std::vector<int> codes;
    // The outcome arrives through one of two callbacks. The tick after each request lets it arrive
    // before the next purchase, so codes keeps the order of the calls; the 200 is the test's own
    // mark for success.
    auto buy = [&](const std::string& item, const std::string& code, int price) {
        backend->PurchaseItem(
            {item, code, price, "main", "market"}, [&](const PurchaseItemResult&) { codes.push_back(200); },
            [&](const BackendError& e) { codes.push_back(e.HttpCode); });
        tick();
    };
    buy("card_guard", "HC", 3);
    buy("card_guard", "HC", 3);
    EXPECT_EQ(codes, (std::vector<int>{200, 400}));
    EXPECT_EQ(backend->Database().balances(player).at("HC"), 1);
}

TEST_F(TitleFunctionsTest, AStoreTransactionIsDeliveredOnceAndOnlyWhenTheStoreConfirmsIt) {
    std::set<std::string> made{"tx-1"};
    // Plays the store: it confirms a receipt only if the product, a transaction in made and the
    // matching receipt text all agree. The lambda holds made by reference, so the set must outlive
    // the calls.
    backend->SetReceiptValidator(
        [&](const std::string& product, const std::string& transaction, const std::string& receipt) {
            return product == "gems.small" && made.contains(transaction) && receipt == "r-" + transaction;
        });
    auto parameter = [](const std::string& transaction, const std::string& receipt) {
        return Json{{contract::fulfilment::kProductParameter, "gems.small"},
                    {contract::fulfilment::kTransactionParameter, transaction},
                    {contract::fulfilment::kReceiptParameter, receipt}};
    };
    const auto before = backend->Database().items(player).size();
    EXPECT_EQ(
        answer(contract::fulfilment::kFunction, parameter("tx-1", "r-tx-1"))[contract::fulfilment::kStatus],
        contract::fulfilment::kDelivered);
    // A repeat is a normal reply with its own status, so a client that lost the first answer can
    // ask again without an error.
    EXPECT_EQ(
        answer(contract::fulfilment::kFunction, parameter("tx-1", "r-tx-1"))[contract::fulfilment::kStatus],
        contract::fulfilment::kAlreadyDelivered);
    // The receipt has the right form for tx-2, but the store never made that transaction.
    EXPECT_EQ(errorOf(contract::fulfilment::kFunction, parameter("tx-2", "r-tx-2")), "ReceiptInvalid");
    // tx-1 is already delivered, yet a wrong receipt still answers ReceiptInvalid and not
    // kAlreadyDelivered: a known transaction id does not stand in for a valid receipt.
    EXPECT_EQ(errorOf(contract::fulfilment::kFunction, parameter("tx-1", "forged")), "ReceiptInvalid");
    // Four calls, one item.
    EXPECT_EQ(backend->Database().items(player).size(), before + 1);

    // The same transaction sent by another player is not delivered again.
    backend->LoginWithCustomId({"T", "other", true, false}, nullptr, nullptr);
    // Completes the login, so the next call runs as the other player. Delivery is remembered by
    // transaction and not by player, hence the same status.
    tick();
    EXPECT_EQ(
        answer(contract::fulfilment::kFunction, parameter("tx-1", "r-tx-1"))[contract::fulfilment::kStatus],
        contract::fulfilment::kAlreadyDelivered);
}

// No validator is set here, and a backend without one refuses every receipt instead of accepting
// it.
TEST_F(TitleFunctionsTest, WithoutAReceiptCheckNoTransactionIsDelivered) {
    EXPECT_EQ(
        errorOf(contract::fulfilment::kFunction, {{contract::fulfilment::kProductParameter, "gems.small"},
                                                  {contract::fulfilment::kTransactionParameter, "tx"},
                                                  {contract::fulfilment::kReceiptParameter, "r"}}),
        "ReceiptInvalid");
}

}  // namespace
