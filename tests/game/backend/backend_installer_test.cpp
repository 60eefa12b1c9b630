/*
 * Starts BackendInstaller again and again against the local backend and checks what each start
 * leaves behind: the logins sent, the services registered, the boxes opened and the value given to
 * the completion callback. The fixture prepares the settings, config and static stores, Install
 * plays one start, and ticking then lets the requests and their answers run. A start is over for
 * these tests when either the callback or a system box has been recorded. Much of the state is
 * static, such as the service locator, the preferences, the system info and the dialog recorder,
 * so the fixture resets it around each test.
 */
#include "game/backend/playfab/backend_installer.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "game/backend/playfab/i_inventory_service.h"
#include "game/backend/playfab/i_key_value_service.h"
#include "game/backend/playfab/i_product_registry.h"
#include "game/backend/playfab/i_store_service.h"
#include "game/backend/playfab/player_info_service.h"
#include "game/backend/playfab/purchase_fulfilment_service.h"
#include "game/backend/playfab/store_service.h"
#include "game/data/app_settings.h"
#include "game/data/model_dialogs.h"
#include "game/framework/memory_save_data_store.h"
#include "game/data/player_update_event.h"
#include "game/backend/playfab/inventory_update_relay.h"
#include "game/ui/system_dialog.h"
#include "platform/backend/title_contract.h"
#include "platform/core/player_prefs.h"
#include "platform/core/quit_request.h"
#include "platform/core/system_info.h"
#include "tests/game/backend/account_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::backend::LocalBackend;
using platform::testing::LogCapture;
namespace info = platform::backend::title_contract::player_info;

// The two backend steps of the boot, played here: the installer on a boot object, a config filled
// from the application settings, and Setup with the completion callback.
class BackendInstallerTest : public AccountTest {
protected:
    // The copy is taken before the body changes the device identifier, so the destructor can put
    // the real values back for later tests.
    BackendInstallerTest() : savedSystem(platform::SystemInfo::current()) {
        platform::Object::Destroy(managerObject.get());  // the installer adds the request manager itself
        tick();
        SystemDialog::Reset();
        // Boxes are recorded here instead of being waited on by hand, and a test plays the user by
        // calling the recorded onClose.
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { boxes.push_back(box); });
        platform::QuitRequest::reset();
        // The preferences outlive a test, so a login id left by an earlier one would otherwise be
        // used in place of device-A.
        platform::PlayerPrefs::DeleteKey(BackendInstaller::kLoginIdKey);
        platform::SystemInfo::current().deviceUniqueIdentifier = "device-A";
        settings = platform::GameObject::Create("Settings")->AddComponent<AppSettings>();
        settings->playfabTitleId = "T";
        settings->metadataEnvironment = "dev";
        settings->playfabCatalogVersion = "main";
        settings->playfabStoreVersion = "shop";
        // The four settings above must be filled in first, since the config takes its title,
        // environment, catalog and store from them here.
        config.FillFrom(*settings);
        // The config, and below it the save store, get plain pointers to fixture members, so the
        // fixture must outlive the start that uses them.
        config.set_UpdateHandler(&updates);
        config.set_InventoryUpdateSource(&relay);
        SaveDataStore::SetInstance(&saveData);
    }
    ~BackendInstallerTest() override {
        // This body runs before the members are destroyed, so the static instance stops pointing
        // at saveData while saveData still exists.
        SaveDataStore::SetInstance(nullptr);
        platform::SystemInfo::current() = savedSystem;
        SystemDialog::Reset();
        platform::QuitRequest::reset();
    }
    // Setup may call back before it returns, as it does for a blank title id, so a test can find
    // completions filled without a single tick. With withCallback false, Setup gets an empty
    // std::function.
    platform::Ref<BackendInstaller> Install(const std::optional<std::string>& token = std::nullopt,
                                            bool withCallback = true) {
        const platform::Ref<BackendInstaller> installer =
            platform::GameObject::Create("Boot")->AddComponent<BackendInstaller>();
        BackendInstaller::CompletionCallback callback;
        if (withCallback) {
            // Besides the result, the callback notes how far the set-up had come at that moment,
            // which can't be seen any more once Setup's chain has moved on.
            callback = [this, installer](bool completed) {
                completions.push_back(completed);
                inventoryInsideCallback = ServiceLocator::Find<IInventoryService>() != nullptr;
                readyInsideCallback = installer->get_IsReady();
            };
        }
        installer->Setup(&config, token, callback);
        return installer;
    }
    // A box counts as an end too, because a start that stops at an error box makes no callback.
    // Boxes stay recorded after they are closed, so this remains true for the rest of such a test.
    bool Settled() { return !completions.empty() || !boxes.empty(); }
    void TickUntilSettled() {
        // Gives up after 40 ticks without failing, so the assertions after the call have to tell a
        // finished start from one that got stuck.
        for (int i = 0; i < 40 && !Settled(); ++i) tick();
    }
    // A new start: the services and the request manager's state are gone, the preferences stay.
    void NextStart() {
        // Completions must be emptied as well, or the next TickUntilSettled would return at once
        // on the result of the previous start.
        ServiceLocator::Clear();
        PlayFabRequestManager::ResetStaticStateForTests();
        completions.clear();
        backend->ClearCallLog();
    }

    platform::SystemInfoValues savedSystem;
    MemorySaveDataStore saveData;
    platform::Ref<AppSettings> settings;
    BackendConfig config;
    PlayerUpdateEvent updates;
    InventoryUpdateRelay relay;
    std::vector<SystemDialog::Box> boxes;
    std::vector<bool> completions;
    // Both flags begin as true, so the checks for false can pass only if the callback really ran
    // and wrote them.
    bool inventoryInsideCallback = true;
    bool readyInsideCallback = true;
};

// Three spaces count as no title id. The false result is checked before any tick, so it has to
// come from within Setup, and the four ticks afterwards show that no request was merely delayed.
TEST_F(BackendInstallerTest, ATitleIdOfSpacesCallsBackFalseAndAddsNothing) {
    config.set_TitleId("   ");
    const platform::Ref<BackendInstaller> installer = Install();
    EXPECT_EQ(completions, (std::vector<bool>{false}));
    EXPECT_FALSE(installer->GetComponent<PlayFabRequestManager>());
    EXPECT_EQ(ServiceLocator::Count(), 0u);
    tick(4);
    EXPECT_TRUE(backend->CallLog().empty());
}

TEST_F(BackendInstallerTest, TheFirstStartStoresTheDeviceIdAndLaterStartsKeepSendingIt) {
    Install();
    TickUntilSettled();
    ASSERT_EQ(completions, (std::vector<bool>{true}));
    EXPECT_EQ(platform::PlayerPrefs::GetString(BackendInstaller::kLoginIdKey), "device-A");
    const auto first = backend->Database().playerByCustomId("device-A");
    // The id is dereferenced after the second start, so the test has to end here if the account
    // was not created.
    ASSERT_TRUE(first);

    NextStart();
    // The device now reports another identifier, but the stored device-A must win. Sending
    // device-B would create a second account and the player would lose the first one.
    platform::SystemInfo::current().deviceUniqueIdentifier = "device-B";
    Install();
    TickUntilSettled();
    ASSERT_EQ(completions, (std::vector<bool>{true}));
    EXPECT_EQ(backend->PlayerId(), *first);
    EXPECT_FALSE(backend->Database().playerByCustomId("device-B"));
}

class LoginIdTest : public BackendInstallerTest, public ::testing::WithParamInterface<const char*> {};

// Devices without an identifier must not share one account.
TEST_P(LoginIdTest, ADeviceWithoutAnIdentifierGetsARandom128BitId) {
    platform::SystemInfo::current().deviceUniqueIdentifier = GetParam();
    platform::SystemInfo::current().makeDeviceIdentifier = false;
    Install();
    TickUntilSettled();
    const std::string id = platform::PlayerPrefs::GetString(BackendInstaller::kLoginIdKey);
    // The expression must match the whole string: 32 hexadecimal digits of 4 bits each make the
    // 128 bits.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_TRUE(backend->Database().playerByCustomId(id));

    NextStart();
    // With the stored id gone, GetLoginId has to make a new one. A different result shows that the
    // id doesn't come from a fixed value that such devices would share.
    platform::PlayerPrefs::DeleteKey(BackendInstaller::kLoginIdKey);
    const platform::Ref<BackendInstaller> other =
        platform::GameObject::Create("Boot")->AddComponent<BackendInstaller>();
    EXPECT_NE(other->GetLoginId(), id);
}

INSTANTIATE_TEST_SUITE_P(Identifiers, LoginIdTest,
                         ::testing::Values("", platform::SystemInfo::kUnsupportedIdentifier));

// A refused token is not shown to the player. The exact list of operations proves that Facebook is
// tried once, that a single device login follows, and that the player info is asked for only after
// it.
TEST_F(BackendInstallerTest, ARefusedFacebookTokenFallsBackToOneDeviceLoginWithAccountCreation) {
    Install(std::string("expired-token"));
    TickUntilSettled();
    ASSERT_EQ(completions, (std::vector<bool>{true}));
    EXPECT_EQ(Operations(),
              (std::vector<std::string>{"LoginWithFacebook", "LoginWithCustomID", info::kFunction}));
    EXPECT_TRUE(backend->Database().playerByCustomId("device-A"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BackendInstallerTest, AnotherFacebookFailureOpensTheServerErrorBoxAndClosingItSendsTheLoginAgain) {
    // The account is tied to the token's subject, so the token itself is good and the 503 is the
    // sole reason for the failure. That kind of failure must not fall back to a device login,
    // which would put the player into another account.
    MakeAccount("fb-account", std::string("subject-1"));
    backend->FailNext(LocalBackend::kLoginWithFacebook, 503, "unavailable");
    Install(TokenFor("subject-1"));
    TickUntilSettled();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, SystemDialog::kErrorTitle);
    EXPECT_TRUE(completions.empty());
    boxes[0].onClose();
    // The first box is still recorded, so Settled would be true at once. The loop waits for the
    // callback alone.
    for (int i = 0; i < 40 && completions.empty(); ++i) tick();
    EXPECT_EQ(completions, (std::vector<bool>{true}));
    EXPECT_EQ(Operations(),
              (std::vector<std::string>{"LoginWithFacebook", "LoginWithFacebook", info::kFunction}));
}

TEST_F(BackendInstallerTest, TheAppsServerErrorOpenerTakesTheLoginFailureAndTheSystemBoxStaysShut) {
    // A headless app's opener: without it in the path the system box would open (and, headless, fail).
    std::vector<std::string> opened;
    std::function<void()> close;
    // Once an opener is set, the login failure goes to it with the server's message and the
    // function to run on closing. The recorder for system boxes must then stay empty.
    ModelDialogs::SetOpeners(
        [&](const std::string& error, std::function<void()> onClose) {
            opened.push_back(error);
            close = std::move(onClose);
        },
        nullptr);
    MakeAccount("fb-account", std::string("subject-1"));
    backend->FailNext(LocalBackend::kLoginWithFacebook, 503, "unavailable");
    Install(TokenFor("subject-1"));
    // No box is expected here, so the wait watches the opener's own list.
    for (int i = 0; i < 40 && opened.empty(); ++i) tick();
    EXPECT_EQ(opened, std::vector<std::string>{"unavailable"});
    EXPECT_TRUE(boxes.empty());
    ASSERT_TRUE(close);
    close();
    for (int i = 0; i < 40 && completions.empty(); ++i) tick();
    EXPECT_EQ(completions, (std::vector<bool>{true}));
    // The opener refers to locals of this test, so it is taken out before they go out of scope.
    ModelDialogs::SetOpeners(nullptr, nullptr);
}

TEST_F(BackendInstallerTest, AnEmptyCatalogVersionFromThePlayerInfoTakesTheSettingsWhileItsStoreIsUsed) {
    // The settings hold main and shop. The reply leaves the catalog blank and names the store
    // market, so the start has to end with main from the settings and market from the reply.
    backend->AnswerRawNext(info::kFunction, R"({"catalogVersion":"","storeVersion":"market"})");
    LogCapture log;
    Install();
    TickUntilSettled();
    ASSERT_EQ(completions, (std::vector<bool>{true}));
    // The two versions are read from the concrete StoreService, hence the cast, and a null result
    // ends the test before they are used.
    const auto* store = dynamic_cast<StoreService*>(ServiceLocator::Find<IStoreService>());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->get_CatalogVersion(), "main");
    EXPECT_EQ(store->get_StoreId(), "market");
    EXPECT_TRUE(log.contains(std::string(BackendInstaller::kStoreVersionPrefix) + "market"));
    // A version line is logged for the store, which came from the reply, and none for the catalog,
    // which fell back to the settings.
    EXPECT_FALSE(log.contains(BackendInstaller::kCatalogVersionPrefix));
}

TEST_F(BackendInstallerTest, WithoutACallbackTheStoreIsRegisteredButNothingAfterIt) {
    const platform::Ref<BackendInstaller> installer = Install(std::nullopt, false);
    // Without a callback nothing fills completions, so the wait looks for the store service
    // itself.
    for (int i = 0; i < 40 && !ServiceLocator::Find<IStoreService>(); ++i) tick();
    EXPECT_NE(ServiceLocator::Find<IStoreService>(), nullptr);
    EXPECT_NE(ServiceLocator::Find<IItemCatalog>(), nullptr);
    EXPECT_FALSE(installer->get_IsReady());
    EXPECT_EQ(ServiceLocator::Find<IInventoryService>(), nullptr);
}

// Setup calls back first and only then registers the inventory service and becomes ready. Code in
// the callback can't use the inventory yet, but no further tick is needed after it, as the checks
// below run right after the tick that recorded the callback.
TEST_F(BackendInstallerTest, TheInventoryServiceComesRightAfterTheCallback) {
    const platform::Ref<BackendInstaller> installer = Install();
    TickUntilSettled();
    ASSERT_EQ(completions, (std::vector<bool>{true}));
    EXPECT_FALSE(inventoryInsideCallback);
    EXPECT_FALSE(readyInsideCallback);
    EXPECT_TRUE(installer->get_IsReady());
    IInventoryService* inventory = ServiceLocator::Find<IInventoryService>();
    ASSERT_NE(inventory, nullptr);
    // Every service of the set-up is there, and the player's inventory reads through it.
    EXPECT_NE(ServiceLocator::Find<IProductRegistry>(), nullptr);
    EXPECT_NE(ServiceLocator::Find<IKeyValueService>(), nullptr);
    EXPECT_NE(ServiceLocator::Find<IPlayerInfoService>(), nullptr);
    EXPECT_NE(ServiceLocator::Find<ICloudScriptTransport>(), nullptr);
    InventoryIndex* index = nullptr;
    // The inventory is asked for inside the catalog's answer, so the catalog is loaded by the time
    // the items are read.
    ServiceLocator::Get<IStoreService>().GetCatalog(
        [&](ItemCatalog&) {
            inventory->GetOwnInventory([&](InventoryIndex& got) { index = &got; }, nullptr, Policy());
        },
        nullptr, Policy());
    for (int i = 0; i < 40 && !index; ++i) tick();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->Count(), 2u);  // the new account's grants
}

TEST_F(BackendInstallerTest, APlayerInfoScriptErrorOpensTheQuitNoticeAndNeverCallsBack) {
    backend->ScriptErrorNext(info::kFunction, {"JavascriptException", "boom", "at getPlayerInfo"});
    Install();
    TickUntilSettled();
    // The extra ticks give a late callback or a second box the time to show up.
    tick(8);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, SystemDialog::kQuitTitle);
    EXPECT_TRUE(completions.empty());
    boxes[0].onClose();
    EXPECT_TRUE(platform::QuitRequest::requested());
}

// Setup accepts the base type but needs the derived one: a plain base object ends in std::bad_cast
// and a null pointer in std::invalid_argument, both thrown to the caller and not reported through
// the callback.
TEST_F(BackendInstallerTest, TheConfigMustBeABackendConfig) {
    const platform::Ref<BackendInstaller> installer =
        platform::GameObject::Create("Boot")->AddComponent<BackendInstaller>();
    BackendConfigBase plain;
    EXPECT_FALSE(plain.IsConfigured());
    EXPECT_THROW(installer->Setup(&plain, std::nullopt, nullptr), std::bad_cast);
    EXPECT_THROW(installer->Setup(nullptr, std::nullopt, nullptr), std::invalid_argument);
}

TEST_F(BackendInstallerTest, TheConfigIsFilledFromTheSettingsWithTheTitleIdAsThePlayerInfoParameter) {
    const platform::Ref<AppSettings> other =
        platform::GameObject::Create("Other")->AddComponent<AppSettings>();
    other->playfabTitleId = "ABC";
    other->playfabCloudScriptVersion = 7;
    other->metadataEnvironment = "prod";
    other->playfabCatalogVersion = "v2";
    other->playfabStoreVersion = "s2";
    other->playfabFeaturedStoreVersion = "f3";
    // This local config hides the fixture's, which was already filled from other settings.
    BackendConfig config;
    config.FillFrom(*other);
    EXPECT_TRUE(config.IsConfigured());
    EXPECT_EQ(config.get_CloudScriptRevision(), 7);
    EXPECT_EQ(config.get_MetadataEnvironment(), "prod");
    EXPECT_EQ(config.get_InfoParameter(), "ABC");
    EXPECT_EQ(config.get_CatalogVersion(), "v2");
    EXPECT_EQ(config.get_StoreVersion(), "s2");
    EXPECT_EQ(config.get_FeaturedStoreVersion(), "f3");
    // Blank means empty or white space alone, tabs and line breaks included. The missing title id
    // below is a separate case, as the field is optional.
    for (const char* blank : {"", " ", "\t\n"}) {
        config.set_TitleId(std::string(blank));
        EXPECT_FALSE(config.IsConfigured());
    }
    config.set_TitleId(std::nullopt);
    EXPECT_FALSE(config.IsConfigured());
}

}  // namespace

namespace {

TEST_F(BackendInstallerTest, PurchasesKeptFromAnEarlierRunAreSentOnceThePlayerIsLoggedIn) {
    // The record is stored before the start, under the prefix followed by its transaction id, the
    // way a purchase from an earlier run would be found.
    saveData.Set(std::string(PurchaseFulfilmentService::kRecordKeyPrefix) + "tx-9",
                 R"({"productId":"gems.small","transactionId":"tx-9","receipt":"r"})");
    Install();
    TickUntilSettled();
    // The callback may come before the kept purchase has been sent, so a few more ticks pass
    // before the log is read.
    tick(4);
    const auto operations = Operations();
    EXPECT_NE(std::find(operations.begin(), operations.end(),
                        platform::backend::title_contract::fulfilment::kFunction),
              operations.end());
    // Not confirmed by any store here: the record stays for a later start.
    EXPECT_TRUE(saveData.Get(std::string(PurchaseFulfilmentService::kRecordKeyPrefix) + "tx-9"));
}

}  // namespace
