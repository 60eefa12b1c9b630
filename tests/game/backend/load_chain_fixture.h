#pragma once
// The start-up after login on the fixture world (data/backend_world): the backend installed and the
// player logged in on the local backend, the game services registered as the boot registers them, the
// master data the world's items name, and recorders for the dialogs, the product registry and the log.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/playfab/backend_config.h"
#include "game/backend/playfab/backend_installer.h"
#include "game/backend/playfab/i_inventory_service.h"
#include "game/backend/playfab/i_product_registry.h"
#include "game/backend/playfab/user_data_key_value_service.h"
#include "game/backend/services/achievement_service.h"
#include "game/backend/services/challenge_service.h"
#include "game/backend/services/flow_step_ticker.h"
#include "game/backend/services/load_chain_services.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/member_list_service.h"
#include "game/backend/services/story_service.h"
#include "game/backend/services/team_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/app_settings.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/framework/memory_save_data_store.h"
#include "game/data/player_update_event.h"
#include "game/backend/playfab/inventory_update_relay.h"
#include "game/backend/services/live_event_service.h"
#include "platform/core/debug.h"
#include "platform/core/player_prefs.h"
#include "tests/game/backend/account_fixture.h"
#include "tests/game/backend/world_fixture_data.h"

class LoadChainTest : public AccountTest {
protected:
    static constexpr const char* kDevice = "boot-device";

    LoadChainTest() {
        platform::backend::LocalBackendOptions worldOptions;
        worldOptions.titleDataDirectory = std::string(BATTLE_SOURCE_DIR) + "/data/backend_world";
        worldOptions.liveRevision = 3;
        backend = std::make_unique<platform::backend::LocalBackend>(worldOptions);
        platform::backend::BackendClient::SetCurrent(backend.get());
        platform::Object::Destroy(managerObject.get());  // the installer adds the request manager itself
        tick();
        MasterDataStore::ResetInstance();
        AddWorldMasterData();
        ModelDialogs::SetOpeners(
            [this](const std::string& error, std::function<void()> onClose) {
                serverErrors.push_back(error);
                closeServerError.push_back(std::move(onClose));
            },
            [this] { ++fatalDialogs; });
        logs_ = platform::Debug::logMessageReceived().connect(
            [this](const std::string& message, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Log) logLines.push_back(message);
                if (type == platform::LogType::Warning) warnings.push_back(message);
                if (type == platform::LogType::Error) logErrors.push_back(message);
            });
        platform::PlayerPrefs::DeleteKey(UserDataStore::kSelectedFighterKey);
        platform::PlayerPrefs::SetString(BackendInstaller::kLoginIdKey, kDevice);
        SaveDataStore::SetInstance(&saveData);
    }
    ~LoadChainTest() override {
        platform::Debug::logMessageReceived().disconnect(logs_);
        ModelDialogs::SetOpeners(nullptr, nullptr);
        SaveDataStore::SetInstance(nullptr);
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    // The backend set-up with the player logged in, then the game services; the call log starts after.
    void Install(bool withProducts = true) {
        if (withProducts) ServiceLocator::Register(products);
        bool installed = false;
        backendSetup.Start([&](bool done) { installed = done; });
        TickUntil([&] { return installed && ServiceLocator::Find<IInventoryService>() != nullptr; });
        ASSERT_TRUE(installed);
        RegisterGameServices();
        backend->ClearCallLog();
    }
    // Install, the service's start online, then the load chain run to its end.
    void InstallAndLoad() {
        Install();
        api->Init(false);
        ASSERT_TRUE(RunChain());
    }
    void RegisterGameServices() {
        api = LoadChainServices::Register(*platform::GameObject::Create("Services"));
    }
    // Runs frames until the player's data has loaded or a fatal box opened.
    bool RunChain() {
        TickUntil([&] { return Loaded() || fatalDialogs > 0; });
        return Loaded();
    }
    bool Loaded() const { return api->get_UserData() && api->get_UserData()->IsLoaded.get_Value(); }
    UserDataStore& Data() const { return *api->get_UserData(); }
    template <class Condition>
    void TickUntil(Condition condition) {
        for (int i = 0; i < 800 && !condition(); ++i) tick();
    }

    std::shared_ptr<RecordingProductRegistry> products = std::make_shared<RecordingProductRegistry>();
    MemorySaveDataStore saveData;
    WorldBackendSetup backendSetup;
    std::shared_ptr<ApiService> api;
    std::vector<std::string> serverErrors;
    std::vector<std::function<void()>> closeServerError;
    int fatalDialogs = 0;
    std::vector<std::string> logLines;
    std::vector<std::string> warnings;
    std::vector<std::string> logErrors;

private:
    platform::Debug::LogSignal::Connection logs_ = 0;
};
