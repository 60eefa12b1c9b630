/*
 * Keeps no pointer between checks, so a store registered or loaded later is noticed.
 */
#include "game/boot/tasks/key_value_store_ready_condition.h"

#include "game/backend/services/server_key_value_store.h"
#include "game/framework/service_locator.h"

bool KeyValueStoreReadyCondition::OnCheck() {
    const ServerKeyValueStore* const store = ServiceLocator::Find<ServerKeyValueStore>();
    return store && store->get_Ready();
}
