// The backend part of the start-up, headless: on a data directory it sets the backend up on the local
// backend (title data from the world directory, the player file under the data directory), logs in, sets
// the web clients up on the local routes, runs the account check and ApiService::Init, and ticks until the
// player's data has loaded. It prints each request of the call log, the player id, the web clients'
// outcomes, then the loaded counts. One instance per data directory: a second is refused.
//
//   backend_boot [--offline] [--world DIR] [--resources DIR] DATA_DIR
//
// The world directory holds the title files (catalog, stores, new account, player info, world) and
// defaults to the sample world; the resource root holds the built-in master data. Offline nothing is
// sent, the backend is not logged in and no player file is made. Exit status 0 when loaded, 1 after a fatal
// or quit box or when the data never loads, 2 on a usage error.

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "apps/master_data_boot.h"
#include "game/backend/analytics/http_service.h"
#include "game/backend/api_service.h"
#include "game/backend/offline_backend.h"
#include "game/backend/playfab/backend_config.h"
#include "game/backend/playfab/backend_installer.h"
#include "game/backend/playfab/inventory_update_relay.h"
#include "game/backend/services/account_status_check.h"
#include "game/backend/services/load_chain_services.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/web_client_setup.h"
#include "game/boot/headless/local_backend_host.h"
#include "game/data/app_settings.h"
#include "game/data/language_file_loader.h"
#include "game/data/master_data_loader.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/data/player_update_event.h"
#include "game/framework/memory_save_data_store.h"
#include "game/framework/service_locator.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/player_prefs.h"
#include "platform/core/runtime.h"

namespace {

constexpr int kMaxFrames = 2000;
constexpr float kFrame = 0.25f;
constexpr const char* kLoginId = "backend-boot";
constexpr int kMaxRetries = 5;

int Usage() {
    std::fprintf(stderr, "usage: backend_boot [--offline] [--world DIR] [--resources DIR] DATA_DIR\n");
    return 2;
}

struct Options {
    bool offline = false;
    std::filesystem::path world = BACKEND_WORLD_DIR;
    std::filesystem::path resources = BACKEND_RESOURCES_DIR;
    std::filesystem::path data;
};

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    bool haveData = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--world" && i + 1 < argc) {
            options.world = argv[++i];
        } else if (arg == "--resources" && i + 1 < argc) {
            options.resources = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && !haveData) {
            options.data = arg;
            haveData = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveData) return std::nullopt;
    return options;
}

void PrintCalls(const platform::backend::LocalBackend* backend) {
    if (!backend) return;
    for (const auto& entry : backend->CallLog()) {
        std::printf("request %s %s\n",
                    entry.Function.empty() ? entry.Operation.c_str() : entry.Function.c_str(),
                    entry.Outcome.c_str());
    }
}

void PrintCounts(ApiService& api) {
    const UserDataStore* data = api.get_UserData();
    if (!data) return;
    const auto& inventory = data->Inventory.get_Value();
    const MainDataService* main = ServiceLocator::Find<MainDataService>();
    std::printf("loaded %s\n", data->IsLoaded.get_Value() ? "true" : "false");
    std::printf("fighters %zu\n", data->Units.get_Count());
    std::printf("chests %zu\n", data->Chests.get_Count());
    std::printf("offers %zu\n", data->StoreItems ? data->StoreItems->size() : 0u);
    std::printf("inventory items %zu\n", inventory ? inventory->Count() : 0u);
    std::printf("level %d\n", main ? main->Level.get_Value() : 0);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) return Usage();

    try {
        std::filesystem::create_directories(options->data);
        platform::RuntimeOptions runtimeOptions;
        runtimeOptions.dataDirectory = options->data;
        runtimeOptions.resourceRoot = options->resources;
        // Frames advance the clock: the rate limiters' waits pass in frames, not in wall time.
        runtimeOptions.clock = std::make_shared<platform::ManualClock>();
        platform::Runtime runtime(runtimeOptions);
        if (!LoadBuiltInMasterData([&runtime] { runtime.tick(kFrame); })) {
            std::printf("error: the master data did not load\n");
            return 1;
        }

        int serverErrors = 0;
        int dialogs = 0;  // the fatal boxes: the game would quit when they close
        // The app's boxes, headless: every server error of every path comes here.
        ModelDialogs::SetOpeners(
            [&](const std::string& error, std::function<void()> onClose) {
                std::printf("server error: %s\n", error.c_str());
                // Headless: the player closes the box at once, which sends the call again.
                if (++serverErrors <= kMaxRetries && onClose) onClose();
            },
            [&] {
                std::printf("fatal error box\n");
                ++dialogs;
            });
        MemorySaveDataStore saveData;
        SaveDataStore::SetInstance(&saveData);

        // Offline no player file is opened, let alone made.
        std::optional<LocalBackendHost> backend;
        if (!options->offline) backend.emplace(options->data, options->world);
        platform::backend::LocalBackend* const local = backend ? &backend->backend() : nullptr;

        PlayerUpdateEvent updates;
        InventoryUpdateRelay relay;
        BackendConfig config;
        std::optional<bool> installed;
        platform::Ref<AppSettings> settings;
        if (options->offline) {
            OfflineBackend::Register();
            installed = true;
        } else {
            settings = platform::GameObject::Create("Settings")->AddComponent<AppSettings>();
            settings->playfabTitleId = "BOOT";
            settings->metadataEnvironment = "dev";
            config.FillFrom(*settings);
            config.set_UpdateHandler(&updates);
            config.set_InventoryUpdateSource(&relay);
            platform::PlayerPrefs::SetString(BackendInstaller::kLoginIdKey, kLoginId);
            const auto installer = platform::GameObject::Create("Boot")->AddComponent<BackendInstaller>();
            installer->Setup(&config, std::nullopt, [&](bool done) { installed = done; });
        }
        for (int frame = 0; frame < kMaxFrames && !installed && dialogs == 0; ++frame) runtime.tick(kFrame);
        if (!installed || !*installed) {
            PrintCalls(local);
            std::printf("error: the backend was not set up\n");
            return 1;
        }
        // The inventory service comes right after the set-up's completion.
        runtime.tick(kFrame);

        WebClientSetup::Outcome web;
        if (local) {
            std::printf("player %s\n", local->PlayerId().c_str());
            WebClientSetup::UseLocalRoutes(*local, *settings);
            const WebClientSetup::Clients clients = WebClientSetup::Run(
                *platform::GameObject::Create("WebClients"), *settings, &updates, local->PlayerId(), web);
            for (int frame = 0; frame < kMaxFrames && (!web.authenticated || !web.calendar ||
                                                       (clients.analytics && clients.analytics->State != 2));
                 ++frame)
                runtime.tick(kFrame);
            std::printf("web client %s\n",
                        web.authenticated.value_or(false) ? "authenticated" : "not authenticated");
            std::printf("analytics handshake state %d\n", clients.analytics ? clients.analytics->State : -1);
            std::printf("calendar: %s\n", web.calendar.value_or("no answer").c_str());
        }

        const std::shared_ptr<ApiService> api =
            LoadChainServices::Register(*platform::GameObject::Create("Services"));
        bool accountReady = false;
        std::optional<std::string> accountError;
        AccountStatusCheck check;
        check.Run(
            options->offline, [&] { accountReady = true; }, [&](const std::string& e) { accountError = e; });
        for (int frame = 0; frame < kMaxFrames && !accountReady && !accountError; ++frame)
            runtime.tick(kFrame);
        if (!accountReady) {
            PrintCalls(local);
            std::printf("error: the account check failed: %s\n", accountError.value_or("no answer").c_str());
            return 1;
        }

        const std::size_t requestsBefore = local ? local->CallLog().size() : 0;
        const auto started = std::chrono::steady_clock::now();
        api->Init(options->offline);
        int frames = 0;
        for (; frames < kMaxFrames && !api->get_UserData()->IsLoaded.get_Value() && dialogs == 0; ++frames)
            runtime.tick(kFrame);
        const auto elapsed =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
        PrintCalls(local);
        PrintCounts(*api);
        std::printf("load chain %.1f ms, %zu requests, %d frames\n", elapsed.count(),
                    (local ? local->CallLog().size() : 0) - requestsBefore, frames);
        ModelDialogs::SetOpeners(nullptr, nullptr);
        SaveDataStore::SetInstance(nullptr);
        const bool loaded = api->get_UserData()->IsLoaded.get_Value();
        backend.reset();
        ServiceLocator::Clear();
        return loaded ? 0 : 1;
    } catch (const std::exception& e) {
        std::printf("error: %s\n", e.what());
        return 1;
    }
}
