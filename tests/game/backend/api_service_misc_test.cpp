// The fighter-item endpoints and the reward claim against the local backend on the fixture world: the
// claim over the custom backend's route, the fighter unlock, the card craft and the loading of a
// fighter's cards and masteries.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/card_service.h"
#include "game/backend/transport/web_request_client.h"
#include "game/data/wallet.h"
#include "game/framework/message_hub.h"
#include "game/ui/system_dialog.h"
#include "loopback_http_server.h"
#include "platform/backend/local_web_routes.h"
#include "platform/backend/title_contract.h"
#include "platform/net/local_http_router.h"
#include "tests/game/backend/load_chain_fixture.h"
#include "tests/game/backend/tick_until.h"

namespace {

using Json = nlohmann::ordered_json;
using platform::net::LocalHttpRouter;
using testing_http::LoopbackHttpServer;
using testing_http::Request;
using testing_http::Response;
namespace items = platform::backend::title_contract::fighter_items;
// The world counts this achievement as completed, so a claim with a session succeeds once and a
// second claim is refused as already claimed.
constexpr const char* kWonAchievement = "ach.first_win";

// Base fixture for the tests below: it loads the player, records system boxes and granted rewards,
// and gives the tests counting callbacks and a view of the backend's call log.
class ApiMiscTest : public LoadChainTest {
protected:
    // The order matters: the master data is in its store before the load chain runs, and the
    // listener and recorder are attached after it, so they see what the test itself causes.
    void SetUp() override {
        LoadChainTest::SetUp();
        AddItemMasterData();
        InstallAndLoad();
        // A fatal assertion inside a helper leaves just that helper, so the failure has to be
        // checked here to stop the rest of the setup.
        if (HasFatalFailure()) return;
        MessageHub::AddListener<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent, onGranted);
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { boxes.push_back(box.message); });
        // Loading the player goes through the backend as well. With the log cleared, Calls()
        // starts empty and a test can compare the whole list.
        backend->ClearCallLog();
    }
    // The listener and the recorder both capture this fixture, and the message hub, dialog and
    // router are shared between tests, so all are cleared before the fixture is destroyed. The
    // base teardown comes last, mirroring SetUp.
    void TearDown() override {
        MessageHub::RemoveListener<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent,
                                                                   onGranted);
        SystemDialog::Reset();
        LocalHttpRouter::Instance().Clear();
        LoadChainTest::TearDown();
    }

    // What the world's new items need on the client: the crafted card and the masteries.
    static void AddItemMasterData() {
        MasterDataStore& store = MasterDataStore::Instance();
        CardRow card;
        card.id = 11;
        card.cardType = "Attack";
        store.Cards.Set(11, std::make_shared<CardDefinition>(card));
        // These are the ids the activation tests look up with FindMastery and send as "3" and "5"
        // in canned replies. Changing them here means changing them there.
        for (const int id : {3, 5}) {
            MasteryRow row;
            row.id = id;
            row.name = "m" + std::to_string(id);
            row.nodeKind = "Stat";
            row.target = "Main";
            row.stat = "Power";
            row.bonusKind = "Flat";
            row.value = 1;
            store.Masteries.Set(id, std::make_shared<MasteryDefinition>(row));
        }
    }

    // Flattens the log to one name per call, in call order. An entry without a function name is
    // listed under its operation, so script functions and plain operations such as
    // GetUserInventory can be compared in one list.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& entry : backend->CallLog())
            calls.push_back(entry.Function.empty() ? entry.Operation : entry.Function);
        return calls;
    }
    bool Called(const std::string& function) const {
        const std::vector<std::string> calls = Calls();
        return std::find(calls.begin(), calls.end(), function) != calls.end();
    }
    // Gives the first owned fighter whose inventory item has this id, or null. Units without an
    // inventory instance are skipped, and callers assert on the result before using it.
    std::shared_ptr<OwnedUnitModel> FighterOf(const std::string& itemId) const {
        for (const auto& unit : Data().Units)
            if (unit && unit->get_InventoryInstance() &&
                unit->get_InventoryInstance()->get_ItemId() == itemId)
                return unit;
        return nullptr;
    }
    // Reads the backend's stored balance rather than the client's wallet, so a price check does
    // not depend on a client refresh.
    int SoftBalance() { return backend->Database().balances(backend->PlayerId())["SC"]; }

    // Runs until one of the callbacks ran (then a few frames more, for anything that follows wrongly).
    void Await() {
        // The counters are not reset here. A test that awaits a second call must set done back to
        // 0 first, or the condition already holds from the first call and the wait ends at once.
        TickUntil([&] { return done + static_cast<int>(errors.size()) > 0; });
        for (int i = 0; i < 5; ++i) tick();
    }
    // The returned callbacks write to the fixture's counters through this. Counting instead of
    // setting a flag lets a test notice a callback that ran twice.
    ApiService::DoneCallback Done() {
        return [this] { ++done; };
    }
    ApiService::ErrorCallback Error() {
        return [this](const std::string& error) { errors.push_back(error); };
    }

    int done = 0;
    std::vector<std::string> errors;
    std::vector<std::string> boxes;
    // Stays null until a rewards message arrives, so a null check tells whether one was sent.
    std::shared_ptr<RewardSummary> granted;
    // Kept as a member because adding and removing the listener must be given the same callback
    // object.
    MessageCallback<std::shared_ptr<RewardSummary>> onGranted =
        [this](const std::shared_ptr<RewardSummary>& s) { granted = s; };
};

// -- The reward claim over the custom backend. --

class ClaimTest : public ApiMiscTest {
protected:
    // The base setup comes first because the claim route is bound to its backend. The "local:"
    // base address sends the client to the routes installed here, which the base teardown clears.
    void SetUp() override {
        ApiMiscTest::SetUp();
        clientObject = platform::GameObject::Create("WebClient");
        client = clientObject->AddComponent<WebRequestClient>();
        ServiceLocator::Register(client);
        platform::backend::LocalWebRoutes::Install(WebRequestClient::kAuthenticatePath);
        platform::backend::LocalWebRoutes::InstallAchievementClaim(*backend,
                                                                   WebRequestClient::kSessionHeader);
        client->Configure("local:", nullptr);
    }
    // The flag is a local captured by reference, so the helper keeps ticking until the reply has
    // set it. The assertion on the session key ends this helper alone; the calling test carries
    // on.
    void Authenticate() {
        bool authenticated = false;
        client->Authenticate(
            backend->PlayerId(), [&] { authenticated = true; }, [](WebRequestClient::RetryAction) {});
        TickUntil([&] { return authenticated; });
        ASSERT_TRUE(client->SessionKey);
    }
    // Suits claims that end in a callback. A refused claim runs neither Done nor Error, so
    // RefusedClaimTest starts its claim directly and waits for the box instead.
    void Claim(const std::string& id, int source = 7) {
        api->ClaimAchievementReward(id, source, Done(), Error());
        Await();
    }

    platform::Ref<platform::GameObject> clientObject;
    platform::Ref<WebRequestClient> client;
};

TEST_F(ClaimTest, ASuccessProcessesTheGrantedItemsAndRefreshesBeforeDone) {
    Authenticate();
    Claim(kWonAchievement, 7);
    ASSERT_EQ(done, 1);
    EXPECT_TRUE(errors.empty());
    const std::vector<std::string> calls = Calls();
    // The inventory read is searched for from this position onwards, so the test passes only if a
    // refresh follows the processing of the granted items; an earlier read would not count.
    const auto processed = std::find(calls.begin(), calls.end(), ApiService::kGrantedItemsFunction);
    ASSERT_NE(processed, calls.end());
    EXPECT_NE(std::find(processed, calls.end(), "GetUserInventory"), calls.end());
    ASSERT_TRUE(granted);
    // The source number given to the claim comes back in the reward summary, here 7.
    EXPECT_EQ(granted->get_Source(), 7);
    EXPECT_TRUE(granted->HasAnyItem());
    EXPECT_TRUE(boxes.empty());
    // The reward reached the player's inventory on the client.
    const auto all = Data().Inventory.get_Value()->All();
    EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                            [](const auto& item) { return item->get_ItemId() == "gems.small"; }));
}

// One refused claim: which achievement is claimed, in which state of session and earlier claims,
// and how the logged reply has to begin.
struct RefusedClaim {
    const char* name;
    const char* achievement;
    bool authenticate;
    bool claimTwice;
    const char* body;  // the start of the reply's body
};

class RefusedClaimTest : public ClaimTest, public ::testing::WithParamInterface<RefusedClaim> {};

TEST_P(RefusedClaimTest, ShowsTheBodyInTheErrorBoxAndNeverCallsOnError) {
    const RefusedClaim& c = GetParam();
    if (c.authenticate) Authenticate();
    // The first claim has to succeed for the second to be a repeat. Resetting done makes the later
    // check for 0 speak of the refused claim alone.
    if (c.claimTwice) {
        Claim(c.achievement);
        ASSERT_EQ(done, 1);
        done = 0;
    }
    api->ClaimAchievementReward(c.achievement, 7, Done(), Error());
    TickUntil([&] { return !boxes.empty(); });
    // Extra frames after the box give a stray callback or a second box the chance to show up
    // before the checks.
    for (int i = 0; i < 10; ++i) tick();
    // The error box, with the body in the error log.
    EXPECT_EQ(boxes, std::vector<std::string>{SystemDialog::kErrorMessage});
    // rfind with position 0 matches at the start of the line only, so this counts log lines that
    // begin with the body. Exactly one is expected, even though the box itself shows the general
    // error message.
    EXPECT_EQ(std::count_if(logErrors.begin(), logErrors.end(),
                            [&](const std::string& line) { return line.rfind(c.body, 0) == 0; }),
              1);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(done, 0);
    const std::vector<std::string> calls = Calls();
    // With claimTwice the successful first claim has already processed its items once, so a total
    // of 1 means the refused one added nothing.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), ApiService::kGrantedItemsFunction),
              c.claimTwice ? 1 : 0);
}

// WithoutSession claims the completed achievement, which leaves the absent session as the reason
// for refusal. The last argument turns each row's name into the test name, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedClaimTest,
    ::testing::Values(RefusedClaim{"NotCompleted", "ach.open", true, false, "AccessDenied"},
                      RefusedClaim{"Unknown", "ach.none", true, false, "AccessDenied"},
                      RefusedClaim{"AlreadyClaimed", kWonAchievement, true, true, "AlreadyClaimed"},
                      RefusedClaim{"WithoutSession", kWonAchievement, false, false,
                                   platform::backend::LocalWebRoutes::kNoSession}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClaimTest, ATransportFailureOpensTheServerErrorBoxAndClosingItClaimsAgain) {
    int requests = 0;
    LoopbackHttpServer server([&](const Request&) {
        Response r{200, R"({"response":{"grantedItems":[]}})", {}, {}};
        // The post-increment compares the old value: the first request sees 0 and is dropped, the
        // second sees 1 and gets the empty grant.
        r.drop = requests++ == 0;
        return r;
    });
    // Points the client away from the local routes to the loopback server, so the claim really
    // crosses a connection that can break.
    client->Configure(server.url(""), nullptr);
    api->ClaimAchievementReward(kWonAchievement, 3, Done(), Error());
    // Over real sockets: real time passes between the frames.
    const auto frame = [this] { tick(); };
    // The leading :: picks the free function from tick_until.h. Inside the fixture the plain name
    // finds the inherited TickUntil, which takes a condition alone.
    ASSERT_TRUE(::TickUntil(frame, [&] { return !serverErrors.empty(); }));
    ASSERT_EQ(serverErrors.size(), 1u);
    EXPECT_EQ(serverErrors[0], ApiService::kClaimServerError);
    EXPECT_EQ(done, 0);
    // Running the stored close action stands for the player closing the box, and this is what
    // sends the claim again. Until then done stays 0.
    closeServerError[0]();
    ASSERT_TRUE(::TickUntil(frame, [&] { return done + static_cast<int>(errors.size()) > 0; }));
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].target, ApiService::kClaimPath);
    // The repeated request must carry the same achievement id as the claim that failed.
    EXPECT_EQ(Json::parse(server.requests()[1].body), (Json{{ApiService::kClaimKey, kWonAchievement}}));
}

TEST_F(ClaimTest, AHandlerSetByTheScreensTakesOver) {
    int handled = 0;
    api->set_ClaimAchievementRewardHandler([&](const std::string&, int, auto, auto) { ++handled; });
    api->ClaimAchievementReward(kWonAchievement, 7, Done(), Error());
    // The handler captures a local by reference, so it is removed before the test's scope ends.
    api->set_ClaimAchievementRewardHandler(nullptr);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(Calls().empty());
}

// -- Fighter unlock and card craft. --

TEST_F(ApiMiscTest, AnUnlockSpendsTheUnlockItemAndTheNewFighterIsThereOnSuccess) {
    // Puts the unlock item straight into the player's backend inventory. Without it the same
    // unlock is refused with AccessDenied, as the table of refused calls shows.
    backend->GrantItems(backend->PlayerId(), {"unlock.sora"});
    api->UnlockFighter("unlock.sora", Done(), Error());
    Await();
    ASSERT_EQ(done, 1);
    EXPECT_TRUE(errors.empty());
    ASSERT_TRUE(FighterOf("fighter_sora"));
    EXPECT_EQ(FighterOf("fighter_sora")->get_FighterId(), 4);
    ASSERT_TRUE(granted);
    // An unlock announces its reward under the item source and without a call to the granted-items
    // function, unlike an achievement claim.
    EXPECT_EQ(granted->get_Source(), ApiService::kItemSource);
    EXPECT_FALSE(Called(ApiService::kGrantedItemsFunction));
    const auto all = Data().Inventory.get_Value()->All();
    // Looks at the client's inventory, so it proves both that the item was spent and that the
    // client has read its inventory again.
    EXPECT_FALSE(std::any_of(all.begin(), all.end(),
                             [](const auto& item) { return item->get_ItemId() == "unlock.sora"; }));
}

TEST_F(ApiMiscTest, ACraftedCardIsPaidForAndJoinsTheFightersCards) {
    const std::shared_ptr<OwnedUnitModel> fighter = FighterOf("fighter_kaito");
    ASSERT_TRUE(fighter);
    const int before = SoftBalance();
    api->CraftCard(fighter->get_InstanceId(), "card.jab", Done(), Error());
    Await();
    ASSERT_EQ(done, 1);
    EXPECT_EQ(SoftBalance(), before - 50);
    done = 0;
    // The card is looked for after a forced activation, which reads the fighter's inventory from
    // the backend even if the fighter is already loaded.
    api->ActivateUnitItem(
        fighter, [this](const std::shared_ptr<OwnedUnitModel>&) { ++done; }, Error(), true);
    Await();
    ASSERT_EQ(done, 1);
    ASSERT_EQ(fighter->get_CardPool().size(), 1u);
    // 11 is the card definition added in AddItemMasterData, so the backend's "card.jab" item has
    // to resolve to that row.
    EXPECT_EQ(fighter->get_CardPool()[0]->get_Definition()->Id, 11);
}

// The wallet's crafting balance, which the card detail checks a craft against, is the currency the
// backend charges the craft in: a balance of exactly the cost (50) reads as 50 and the craft empties it.
TEST_F(ApiMiscTest, TheCraftingBalanceIsTheCurrencyACraftIsChargedIn) {
    const std::shared_ptr<OwnedUnitModel> fighter = FighterOf("fighter_kaito");
    ASSERT_TRUE(fighter);
    backend->Database().setBalance(backend->PlayerId(), "SC", 50);
    Wallet wallet;
    // The wallet shows what its last refresh read, so it is refreshed once before the craft and
    // once after it.
    wallet.Refresh(Done(), [this](const std::string& error) { errors.push_back(error); });
    Await();
    ASSERT_EQ(done, 1);
    EXPECT_EQ(wallet.get_Balance3(), 50);

    done = 0;
    api->CraftCard(fighter->get_InstanceId(), "card.jab", Done(), Error());
    Await();
    ASSERT_EQ(done, 1);
    done = 0;
    wallet.Refresh(Done(), [this](const std::string& error) { errors.push_back(error); });
    Await();
    ASSERT_EQ(done, 1);
    EXPECT_TRUE(errors.empty());
    // 50 held less the cost of 50 leaves 0, now read through the wallet instead of the database.
    EXPECT_EQ(wallet.get_Balance3(), 0);
}

TEST_F(ApiMiscTest, ARemovedCardLeavesTheFightersInventory) {
    const std::shared_ptr<OwnedUnitModel> fighter = FighterOf("fighter_kaito");
    ASSERT_TRUE(fighter);
    api->CraftCard(fighter->get_InstanceId(), "card.jab", Done(), Error());
    Await();
    done = 0;
    api->ActivateUnitItem(
        fighter, [this](const std::shared_ptr<OwnedUnitModel>&) { ++done; }, Error(), true);
    Await();
    ASSERT_EQ(fighter->get_CardPool().size(), 1u);
    // Removal takes the inventory item behind the card, not its definition, because one particular
    // owned copy has to go.
    const std::shared_ptr<InventoryItem> card = fighter->get_CardPool()[0]->get_Data();
    ASSERT_TRUE(card);

    CardService cards;
    // Sharing the API service's transport sends the card service's calls to the same local
    // backend, whose database is checked below.
    cards.Init(*api->get_Transport());
    done = 0;
    cards.RemoveCard(fighter->get_InstanceId(), card, Done(), Error());
    Await();
    ASSERT_EQ(done, 1);
    EXPECT_TRUE(errors.empty());
    // A fighter's cards are stored under the fighter's own instance id as owner, apart from the
    // player's items.
    EXPECT_TRUE(backend->Database().items(fighter->get_InstanceId()).empty());

    // Nothing to send without a card item or a fighter.
    cards.RemoveCard(fighter->get_InstanceId(), nullptr, Done(), Error());
    // There is no wait after these two calls: the errors are checked at once, so both arguments
    // must be rejected inside the call, in this order.
    cards.RemoveCard("", card, Done(), Error());
    EXPECT_EQ(errors, (std::vector<std::string>{CardService::kNoCardItem, CardService::kNoFighter}));
}

// One script call the backend must refuse, with its raw JSON parameter and the error name expected
// in the call log.
struct RefusedItemCall {
    const char* name;
    const char* function;
    const char* parameter;  // "$f" stands for the player's first fighter's instance id
    const char* error;
};

class RefusedItemCallTest : public ApiMiscTest, public ::testing::WithParamInterface<RefusedItemCall> {};

// Sends the parameter through the general Call, so a row can leave out a key or name another
// player's fighter. The player's item count, the fighter's items and the soft balance must be the
// same afterwards.
TEST_P(RefusedItemCallTest, ReachesOnErrorAndChangesNothing) {
    std::string text = GetParam().parameter;
    const std::string fighter = Data().Units[0]->get_InstanceId();
    // Each pass searches from the start again and ends when no "$f" is left, which relies on the
    // instance id not containing "$f" itself.
    for (std::size_t at = text.find("$f"); at != std::string::npos; at = text.find("$f"))
        text.replace(at, 2, fighter);
    const std::size_t itemsBefore = backend->Database().items(backend->PlayerId()).size();
    const int soft = SoftBalance();
    // A successful answer fails the test outright; the expected way out is Error().
    api->Call(
        GetParam().function, Json::parse(text), [](const Json&) { ADD_FAILURE() << "answered"; }, Error(),
        nullptr);
    Await();
    ASSERT_EQ(errors.size(), 1u);
    // Stops the test before back() is called on an empty log, which would be undefined.
    ASSERT_FALSE(backend->CallLog().empty());
    EXPECT_EQ(backend->CallLog().back().Outcome, std::string("script error ") + GetParam().error);
    EXPECT_EQ(backend->Database().items(backend->PlayerId()).size(), itemsBefore);
    EXPECT_TRUE(backend->Database().items(fighter).empty());
    EXPECT_EQ(SoftBalance(), soft);
}

// The error depends on what is missing. unlock.sora exists but is not owned, giving AccessDenied;
// unlock.mira is not in the title, giving ItemNotFound; an absent key gives InvalidParameter.
// Likewise potion_health is refused with ItemNotFound because it is no card.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedItemCallTest,
    ::testing::Values(
        RefusedItemCall{"UnlockWithoutTheItem", items::kUnlockFunction, R"({"unlockItemId":"unlock.sora"})",
                        "AccessDenied"},
        RefusedItemCall{"UnlockTheTitleLacks", items::kUnlockFunction, R"({"unlockItemId":"unlock.mira"})",
                        "ItemNotFound"},
        RefusedItemCall{"UnlockWithoutKey", items::kUnlockFunction, R"({})", "InvalidParameter"},
        RefusedItemCall{"CraftForAnotherPlayersFighter", items::kCraftFunction,
                        R"({"instanceId":"someone-elses","cardItemId":"card.jab"})", "AccessDenied"},
        RefusedItemCall{"CraftOfNoCard", items::kCraftFunction,
                        R"({"instanceId":"$f","cardItemId":"potion_health"})", "ItemNotFound"},
        RefusedItemCall{"RemoveFromAnotherPlayersFighter", items::kRemoveFunction,
                        R"({"instanceId":"someone-elses","cardInstanceId":"c1"})", "AccessDenied"},
        RefusedItemCall{"RemoveOfACardTheFighterLacks", items::kRemoveFunction,
                        R"({"instanceId":"$f","cardInstanceId":"c1"})", "ItemNotFound"},
        RefusedItemCall{"RemoveWithoutTheCard", items::kRemoveFunction, R"({"instanceId":"$f"})",
                        "InvalidParameter"},
        RefusedItemCall{"MasteriesOfAnotherPlayersFighter", items::kMasteriesFunction,
                        R"({"instanceId":"someone-elses"})", "AccessDenied"},
        RefusedItemCall{"CardsOfAnotherPlayersFighter",
                        platform::backend::title_contract::inventory::kFunction,
                        R"({"ownerId":"someone-elses"})", "AccessDenied"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApiMiscTest, ACraftTheWalletCannotPayIsRefused) {
    // One below the cost of 50, the closest balance that must be refused. It has to read 49
    // afterwards, with no card added to the fighter.
    backend->Database().setBalance(backend->PlayerId(), "SC", 49);
    api->CraftCard(Data().Units[0]->get_InstanceId(), "card.jab", Done(), Error());
    Await();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(backend->CallLog().back().Outcome, "script error InsufficientFunds");
    EXPECT_EQ(SoftBalance(), 49);
    EXPECT_TRUE(backend->Database().items(Data().Units[0]->get_InstanceId()).empty());
}

// -- A fighter's cards and masteries. --

class ActivateTest : public ApiMiscTest {
protected:
    // Starts the activation and waits for either callback. The loaded-fighter test calls the
    // service directly instead, since it checks done before a single frame has run.
    void Activate(const std::shared_ptr<OwnedUnitModel>& unit, bool force) {
        api->ActivateUnitItem(
            unit, [this](const std::shared_ptr<OwnedUnitModel>&) { ++done; }, Error(), force);
        Await();
    }
};

TEST_F(ActivateTest, ALoadedFighterIsHandedOnWithOneLogLineAndNoRequest) {
    const std::shared_ptr<OwnedUnitModel> fighter = FighterOf("fighter_kaito");
    // Loading from an empty index is enough to mark the fighter as loaded, even though it then
    // holds no cards.
    fighter->LoadDecks(InventoryIndex());
    logLines.clear();
    api->ActivateUnitItem(
        fighter, [this](const std::shared_ptr<OwnedUnitModel>&) { ++done; }, Error(), false);
    // Checked without a tick: for a loaded fighter the callback runs inside the call itself.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                            [](const std::string& line) {
                                // The log line is the fixed text followed by the fighter's key,
                                // "f1" for this one.
                                return line == std::string(ApiService::kAlreadyActiveLog) + "f1";
                            }),
              1);
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ActivateTest, ForcedItReadsTheFightersInventoryAndMasteriesAgain) {
    const std::shared_ptr<OwnedUnitModel> fighter = FighterOf("fighter_kaito");
    fighter->LoadDecks(InventoryIndex());
    // Replaces the next reply of the masteries function with this text, so the ids and the source
    // checked below come from here and not from the world's data.
    backend->AnswerRawNext(ApiService::kMasteriesFunction, R"({"guid":"g","masteryIds":["3","5"]})");
    Activate(fighter, true);
    ASSERT_EQ(done, 1);
    // The whole list is compared: the inventory first, then the masteries. The member lists are
    // not read again, because the fighter was already loaded.
    EXPECT_EQ(Calls(), (std::vector<std::string>{platform::backend::title_contract::inventory::kFunction,
                                                 ApiService::kMasteriesFunction}));
    EXPECT_EQ(
        Json::parse(backend->CallLog()[0].Parameter),
        (Json{{platform::backend::title_contract::inventory::kOwnerParameter, fighter->get_InstanceId()}}));
    ASSERT_EQ(fighter->HeldMasteries().size(), 2u);
    EXPECT_TRUE(fighter->FindMastery(3));
    EXPECT_TRUE(fighter->FindMastery(5));
    // The reply's guid is kept as the source of the masteries.
    EXPECT_EQ(fighter->get_MasterySource(), "g");
    EXPECT_TRUE(fighter->get_DeckState());
}

TEST_F(ActivateTest, AFighterNotLoadedYetLoadsTheMemberListsFirst) {
    const std::shared_ptr<OwnedUnitModel> fighter = FighterOf("fighter_kaito");
    // Undoes the loaded state, so even an unforced activation has to fetch. That makes three
    // calls, one more than a forced reload of a loaded fighter, with the member lists in front.
    fighter->ClearDeckState();
    Activate(fighter, false);
    ASSERT_EQ(done, 1);
    const std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], platform::backend::title_contract::load_chain::kMemberLists);
    // The world's starting masteries of the fighter.
    EXPECT_TRUE(fighter->FindMastery(3));
    EXPECT_TRUE(fighter->FindMastery(5));
    EXPECT_TRUE(fighter->get_DeckState());
}

TEST_F(ActivateTest, AFighterWithoutAnInventoryItemReachesOnErrorWithItsKey) {
    // An opponent is built from a fighter definition and has no inventory item, so there is no
    // instance id to ask the backend about. The error arrives without a request and ends in the
    // key "f3", from definition 3.
    const auto opponent = std::make_shared<OwnedUnitModel>(MasterDataStore::Instance().Fighters.TryGet(3),
                                                           OwnedUnitModel::Opponent);
    Activate(opponent, true);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(errors, std::vector<std::string>{std::string(ApiService::kNoFighterItem) + "f3"});
    EXPECT_TRUE(Calls().empty());
}

// Each parameter is a whole reply body for the masteries function that parses as JSON but has the
// wrong shape.
class BadMasteriesTest : public ActivateTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadMasteriesTest, ReachOnErrorAndLeaveTheFighterAsItWas) {
    const std::shared_ptr<OwnedUnitModel> fighter = FighterOf("fighter_kaito");
    fighter->LoadDecks(InventoryIndex());
    // Gives the fighter a known state of one mastery with source "before". If a bad reply were
    // applied even in part, the source or the count checked below would differ.
    fighter->SetMasteries({"3"}, "before");
    backend->AnswerRawNext(ApiService::kMasteriesFunction, GetParam());
    Activate(fighter, true);
    EXPECT_EQ(done, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(fighter->get_MasterySource(), "before");
    EXPECT_EQ(fighter->HeldMasteries().size(), 1u);
}

// The accepted shape is an object with a text guid and a list of text ids. These rows break it in
// turn: null, a list at the top, a numeric guid, ids as plain text, and a number inside the list.
INSTANTIATE_TEST_SUITE_P(Replies, BadMasteriesTest,
                         ::testing::Values("null", "[]", R"({"guid":5})", R"({"guid":"g","masteryIds":"3"})",
                                           R"({"guid":"g","masteryIds":[3]})"));

TEST_F(ActivateTest, AHandlerSetByTheScreensTakesOver) {
    int handled = 0;
    api->set_ActivateUnitItemHandler([&](const auto&, auto, auto) { ++handled; });
    // Null callbacks are enough here, as the handler takes the whole call and does not use them.
    api->ActivateUnitItem(FighterOf("fighter_kaito"), nullptr, nullptr, true);
    api->set_ActivateUnitItemHandler(nullptr);
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
