#pragma once
// What the fixture world (data/backend_world) needs beside the backend, for tests and benchmarks: the
// master data its items name, a product registry that records what it is given, and the backend
// set-up as the boot starts it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/playfab/backend_config.h"
#include "game/backend/playfab/backend_installer.h"
#include "game/backend/playfab/i_product_registry.h"
#include "game/data/app_settings.h"
#include "game/data/master_data_store.h"
#include "game/data/player_update_event.h"
#include "game/backend/playfab/inventory_update_relay.h"
#include "platform/core/game_object.h"

class RecordingProductRegistry : public IProductRegistry {
public:
    void RegisterProducts(const std::vector<std::string>& productIds, FlowStep::Ptr) override {
        registered.push_back(productIds);
    }
    bool IsInitialized() const override { return !registered.empty(); }
    void BuyProduct(const std::string&, SuccessCallback, FailureCallback onFailure) override {
        if (onFailure) onFailure("not for sale here");
    }
    std::string GetPriceText(const std::string&) const override { return {}; }

    std::vector<std::vector<std::string>> registered;
};

// The fighters, equipment, fighter unlock, chests and player levels the world's records name.
inline void AddWorldMasterData() {
    MasterDataStore& store = MasterDataStore::Instance();
    store.Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
    // Fighter 4 is the one the world's unlock grants.
    for (const int id : {1, 2, 3, 4}) {
        FighterRow fighter;
        fighter.id = id;
        fighter.key = "f" + std::to_string(id);
        fighter.baseHp = 1000;
        fighter.fighterClass = "Striker";
        store.Fighters.Set(id, std::make_shared<FighterDefinition>(fighter));
    }
    for (const int id : {1, 2}) {
        EquipmentRow equipment;
        equipment.id = id;
        equipment.category = "Weapon";
        store.Equipment.Set(id, std::make_shared<EquipmentDefinition>(equipment));
    }
    FighterUnlockRow unlock;
    unlock.catalogItemId = "unlock.mira";
    unlock.fighterId = 2;
    store.FighterUnlocks.Set(unlock.catalogItemId, std::make_shared<FighterUnlockDefinition>(unlock));
    for (const char* chest : {"chest_wood", "chest_silver", "chest_gold"})
        store.CatalogItems.Set(chest, std::make_shared<CatalogItemDefinition>(chest));
    store.PlayerLevels.Set(1, std::make_shared<PlayerLevelDefinition>(1, 100, std::vector<std::int32_t>{1}));
    store.PlayerLevels.Set(2, std::make_shared<PlayerLevelDefinition>(2, 300, std::vector<std::int32_t>{2}));
    store.PlayerLevels.Set(3, std::make_shared<PlayerLevelDefinition>(3, 700));
}

// The application settings of the world's title, the configuration made from them and the installer
// started on it; done gets the installer's answer.
struct WorldBackendSetup {
    void Start(std::function<void(bool)> onDone) {
        settings = platform::GameObject::Create("Settings")->AddComponent<AppSettings>();
        settings->playfabTitleId = "T";
        settings->metadataEnvironment = "dev";
        settings->playfabCatalogVersion = "main";
        settings->playfabStoreVersion = "shop";
        config.FillFrom(*settings);
        config.set_UpdateHandler(&updates);
        config.set_InventoryUpdateSource(&relay);
        installer = platform::GameObject::Create("Boot")->AddComponent<BackendInstaller>();
        installer->Setup(&config, std::nullopt, std::move(onDone));
    }

    platform::Ref<AppSettings> settings;
    BackendConfig config;
    PlayerUpdateEvent updates;
    InventoryUpdateRelay relay;
    platform::Ref<BackendInstaller> installer;
};
