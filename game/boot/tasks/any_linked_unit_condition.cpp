/*
 * Walks the player's units and stops at the first one with a linked unit. Null entries are
 * skipped, and missing user data counts as no link.
 */
#include "game/boot/tasks/any_linked_unit_condition.h"

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"

bool AnyLinkedUnitCondition::OnCheck() {
    const ApiService* const api = ServiceLocator::Find<ApiService>();
    const UserDataStore* const userData = api ? api->get_UserData() : nullptr;
    if (!userData) return false;
    for (const UserDataStore::Unit& unit : userData->Units)
        if (unit && unit->get_LinkedUnit()) return true;
    return false;
}
