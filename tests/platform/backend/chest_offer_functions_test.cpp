// The title's chest-key and offer-purchase functions on the fixture world: what they answer, and that a
// refused call changes nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/local_backend.h"
#include "platform/backend/title_contract.h"
#include "tests/platform/backend/title_functions_fixture.h"

namespace {

using namespace platform::backend;
using Json = nlohmann::ordered_json;
namespace chests = title_contract::chests;
namespace purchases = title_contract::purchases;

// Pairs each title function call with a direct look at the player's items and balances in the
// database, so a test sees both the reply and what was really stored. The functions take instance
// ids while the tests name items by catalog id, and InstanceOf translates between them. The
// expected numbers rest on the fixture world's start: one wooden chest, one health potion, no
// golden key, 20 HC and 500 SC.
class ChestOfferFunctionsTest : public TitleFunctionsFixture {
protected:
    ChestOfferFunctionsTest() : TitleFunctionsFixture("backend_world", "world") {}

    // Gives the first matching instance, or an empty string when the player holds none, so an item
    // missing from the fixture data shows up as an unexpected reply and not as a failure here.
    std::string InstanceOf(const std::string& itemId) {
        for (const ItemInstance& item : backend->Database().items(player))
            if (item.ItemId == itemId) return item.ItemInstanceId;
        return {};
    }
    // Adds the comparison's 0 or 1 for each instance. It counts instances and not uses, so a
    // potion with several uses left counts once.
    std::size_t Count(const std::string& itemId) {
        std::size_t n = 0;
        for (const ItemInstance& item : backend->Database().items(player)) n += item.ItemId == itemId;
        return n;
    }
    // A currency without an entry reads as 0, because the map's operator[] creates a zero value
    // where at() would throw.
    int Balance(const char* code) { return backend->Database().balances(player)[code]; }
};

TEST_F(ChestOfferFunctionsTest, TheKeyQueryNamesTheWorldsKeyOrAnswersAnError) {
    // The whole object is compared, so a missing error member or an additional member fails too,
    // not only a wrong key.
    EXPECT_EQ(answer(chests::kKeyFunction, {{chests::kChestMember, InstanceOf("chest_wood")}}),
              (Json{{chests::kReplyKey, "key_chest"}, {chests::kReplyError, nullptr}}));
    EXPECT_EQ(
        answer(chests::kKeyFunction, {{chests::kChestMember, InstanceOf("chest_gold")}})[chests::kReplyKey],
        "key_gold");
    // Gloves are held by the player but no key opens them. That is an ordinary reply with an empty
    // key and a message, not a script error, which is why answer() is used here and not errorOf().
    const Json none = answer(chests::kKeyFunction, {{chests::kChestMember, InstanceOf("eq.gloves")}});
    EXPECT_EQ(none[chests::kReplyKey], "");
    EXPECT_EQ(none[chests::kReplyError], "no key opens eq.gloves");
}

TEST_F(ChestOfferFunctionsTest, OpeningSpendsTheChestAndTheKeyAndGrantsTheContents) {
    // The world starts without a golden key, so the test grants one and keeps its instance id for
    // the call.
    const std::string key = backend->GrantItems(player, {"key_gold"})[0].ItemInstanceId;
    const Json granted = answer(
        chests::kOpenFunction, {{chests::kChestMember, InstanceOf("chest_gold")}, {chests::kKeyMember, key}});
    // An assertion that stops the test, because indexing a const JSON array past its end is
    // undefined behaviour.
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[0]["ItemId"], "potion_health");
    EXPECT_EQ(granted[1]["ItemId"], "boost_xp");
    // The id in the reply has to be the stored one, so that a client can use the granted item in
    // its next call without reloading the inventory.
    EXPECT_EQ(granted[1]["ItemInstanceId"], InstanceOf("boost_xp"));
    // Both the chest and the key are used up; one left behind would let the player open again.
    EXPECT_EQ(Count("chest_gold"), 0u);
    EXPECT_EQ(Count("key_gold"), 0u);
}

// One refused call and the error it must answer. The name becomes the test's suffix, so it has to
// be unique and made of letters, digits or underscores, as GoogleTest requires.
struct RefusalCase {
    const char* name;
    const char* function;
    Json parameter;  // "$chest" and "$key" stand for the wooden chest and a golden key of the player
    const char* error;
};

// The base fixture supplies the backend and the helpers, and WithParamInterface adds GetParam(),
// which TEST_P needs.
class ChestOfferRefusalTest : public ChestOfferFunctionsTest,
                              public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ChestOfferRefusalTest, RefusesAndChangesNothing) {
    const std::string chest = InstanceOf("chest_wood");
    // Granted before every case, so the wrong-key case uses a key the player really holds: the
    // wooden chest wants key_chest, and only the fit can be at fault.
    const std::string key = backend->GrantItems(player, {"key_gold"})[0].ItemInstanceId;
    Json parameter = GetParam().parameter;
    // The parameter table is built before any backend exists, so instance ids can only be filled
    // in here, on a copy. A parameter that is not an object is sent as it stands.
    if (parameter.is_object())
        for (auto& [name, value] : parameter.items()) {
            // The value is a reference into the copied parameter, so assigning replaces the
            // placeholder in place. Numbers such as the amount compare unequal to the text and
            // stay as they are.
            if (value == "$chest") value = chest;
            if (value == "$key") value = key;
        }
    EXPECT_EQ(errorOf(GetParam().function, parameter), GetParam().error);
    // The starting state plus the one granted key. A call that took the chest, the key or the
    // money before it refused would show up in one of these five checks.
    EXPECT_EQ(Count("chest_wood"), 1u);
    EXPECT_EQ(Count("key_gold"), 1u);
    EXPECT_EQ(Count("potion_health"), 1u);
    EXPECT_EQ(Balance("HC"), 20);
    EXPECT_EQ(Balance("SC"), 500);
}

// An instance the player does not hold, or a key passed as the chest, answers AccessDenied. The
// potion sells for 40 SC a copy, so 13 copies cost 520 against a balance of 500 and answer
// InsufficientFunds, while a stated price of 1 is refused as InvalidParameter. Counts of 0 and
// kMaxCopies + 1 lie just outside the accepted range. The huge count is the largest unsigned
// 64-bit value, which would turn into -1 if narrowed to a signed type, and must be refused like
// the others.
INSTANTIATE_TEST_SUITE_P(
    Calls, ChestOfferRefusalTest,
    ::testing::Values(RefusalCase{"QueryNotAnObject", chests::kKeyFunction, Json::array(),
                                  "InvalidParameter"},
                      RefusalCase{"QueryOfAnotherPlayersItem",
                                  chests::kKeyFunction,
                                  {{chests::kChestMember, "someone-elses"}},
                                  "AccessDenied"},
                      RefusalCase{"OpenWithTheWrongKey",
                                  chests::kOpenFunction,
                                  {{chests::kChestMember, "$chest"}, {chests::kKeyMember, "$key"}},
                                  "InvalidParameter"},
                      RefusalCase{"OpenWithAKeyNotHeld",
                                  chests::kOpenFunction,
                                  {{chests::kChestMember, "$chest"}, {chests::kKeyMember, "no-such-key"}},
                                  "AccessDenied"},
                      RefusalCase{"OpenAnItemThatIsNoChest",
                                  chests::kOpenFunction,
                                  {{chests::kChestMember, "$key"}, {chests::kKeyMember, "$key"}},
                                  "AccessDenied"},
                      RefusalCase{"BuyAtAnotherPrice",
                                  purchases::kQuantityFunction,
                                  {{purchases::kItem, "potion_health"},
                                   {purchases::kAmount, 2},
                                   {purchases::kPrice, 1},
                                   {purchases::kCurrency, "SC"}},
                                  "InvalidParameter"},
                      RefusalCase{"BuyWhatNoOfferSells",
                                  purchases::kQuantityFunction,
                                  {{purchases::kItem, "chest_gold"},
                                   {purchases::kAmount, 1},
                                   {purchases::kPrice, 0},
                                   {purchases::kCurrency, "SC"}},
                                  "ItemNotFound"},
                      RefusalCase{"BuyNone",
                                  purchases::kQuantityFunction,
                                  {{purchases::kItem, "potion_health"},
                                   {purchases::kAmount, 0},
                                   {purchases::kPrice, 40},
                                   {purchases::kCurrency, "SC"}},
                                  "InvalidParameter"},
                      RefusalCase{"BuyTooMany",
                                  purchases::kQuantityFunction,
                                  {{purchases::kItem, "potion_health"},
                                   {purchases::kAmount, purchases::kMaxCopies + 1},
                                   {purchases::kPrice, 40},
                                   {purchases::kCurrency, "SC"}},
                                  "InvalidParameter"},
                      RefusalCase{"BuyBeyondTheBalance",
                                  purchases::kQuantityFunction,
                                  {{purchases::kItem, "potion_health"},
                                   {purchases::kAmount, 13},
                                   {purchases::kPrice, 40},
                                   {purchases::kCurrency, "SC"}},
                                  "InsufficientFunds"},
                      RefusalCase{"BuyWithAHugeCount",
                                  purchases::kQuantityFunction,
                                  {{purchases::kItem, "potion_health"},
                                   {purchases::kAmount, 18446744073709551615ull},
                                   {purchases::kPrice, 40},
                                   {purchases::kCurrency, "SC"}},
                                  "InvalidParameter"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChestOfferFunctionsTest, TheQuantityPurchaseChargesTheCopiesAndGrantsEach) {
    // The price is given per copy: 2 copies at 10 HC cost 20, exactly the starting balance, so
    // spending down to 0 is allowed.
    const Json quantity = answer(purchases::kQuantityFunction, {{purchases::kItem, "key_chest"},
                                                                {purchases::kAmount, 2},
                                                                {purchases::kPrice, 10},
                                                                {purchases::kCurrency, "HC"}});
    // The reply lists each copy as its own instance, matching the two stored ones.
    EXPECT_EQ(quantity.size(), 2u);
    EXPECT_EQ(Count("key_chest"), 2u);
    EXPECT_EQ(Balance("HC"), 0);
    EXPECT_EQ(Balance("SC"), 500) << "only the named currency pays";
}

}  // namespace
