/*
 * Runs in Awake to give a scene its save store, opened at the application's data path, and its
 * flow-step ticker, published through ServiceLocator.
 */
#include "game/battle_fx/effects/save_store_bootstrap.h"

#include <string>

#include "game/backend/services/flow_step_ticker.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/save_data_store.h"
#include "game/framework/service_locator.h"
#include "platform/core/application.h"
#include "platform/core/type_registry.h"

void SaveStoreBootstrap::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<SaveStoreBootstrap>()) return;
    registry.add<SaveStoreBootstrap>("SaveStoreBootstrap").base<platform::Behaviour>();
}

void SaveStoreBootstrap::Awake() {
    // Only a SaveDataStoreError is caught; another exception type would leave Awake before the
    // ticker is registered.
    try {
        SaveDataStore::Open(platform::Application::dataPath());
    } catch (const SaveDataStoreError& error) {
        DebugLog::LogError(std::string(kOpenFailed) + error.what());
    }
    // A ticker already on the object is reused, so no second one is added.
    ServiceLocator::Register(GameObjectUtil::GetOrAddComponent<FlowStepTicker>(&gameObject()));
}
