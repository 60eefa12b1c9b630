/*
 * Fills the service locator with default-constructed backend services and no account service.
 * Unlike the online set-up, the cloud-script caller gets no update handler or revision here, and
 * the inventory and store services are added without their Setup and Configure calls.
 */
#include "game/backend/offline_backend.h"

#include <memory>

#include "game/backend/playfab/inventory_service.h"
#include "game/backend/playfab/purchase_manager.h"
#include "game/backend/playfab/store_service.h"
#include "game/backend/playfab/user_data_key_value_service.h"
#include "game/backend/playfab/wallet_balance_source.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/framework/service_locator.h"

void OfflineBackend::Register() {
    ServiceLocator::Add(std::make_shared<WalletBalanceSource>());
    ServiceLocator::Add(std::make_shared<CloudScriptCaller>());
    ServiceLocator::Add(std::make_shared<UserDataKeyValueService>());
    ServiceLocator::Add(std::make_shared<InventoryService>());
    ServiceLocator::Add(std::make_shared<StoreService>());
    ServiceLocator::Add(std::make_shared<PurchaseManager>());
}
