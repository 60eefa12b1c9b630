#include "game/backend/services/server_api_facade.h"

#include <memory>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/inventory_index.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/stackable_item.h"

std::int32_t ServerApiFacade::GetFreeSlots() {
    if (FreeSlots != -1) return FreeSlots;
    const ApiService& api = api_ ? *api_ : ApiService::Instance();
    UserDataStore* const userData = api.get_UserData();
    std::int32_t slots = 0;
    if (userData) {
        if (const std::shared_ptr<InventoryIndex> inventory = userData->get_Inventory().get_Value()) {
            const std::vector<std::shared_ptr<StackableItem>> items =
                inventory->GetItemsById<StackableItem>(kSlotItemId);
            if (!items.empty()) slots = items.front()->RemainingUses - 1;
        }
    }
    FreeSlots = slots;
    return FreeSlots;
}
