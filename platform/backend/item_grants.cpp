#include "platform/backend/item_grants.h"

#include <chrono>

#include "platform/backend/player_database.h"
#include "platform/backend/title_data.h"
#include "platform/core/time.h"

namespace platform::backend {

std::vector<ItemInstance> ItemGrants::Grant(PlayerDatabase& database, const TitleData& title,
                                            const std::string& owner, const std::vector<std::string>& itemIds,
                                            std::optional<std::int64_t> grantedAt) {
    const std::int64_t now =
        grantedAt
            ? *grantedAt
            : std::chrono::duration_cast<std::chrono::milliseconds>(Time::wallClock().time_since_epoch())
                  .count();
    std::vector<ItemInstance> granted;
    database.transaction([&] {
        for (const std::string& id : itemIds) {
            const CatalogItem* definition = title.FindItem(title.DefaultCatalogVersion(), id);
            if (!definition) throw UnknownItemError("Unknown item " + id);
            ItemInstance item;
            item.ItemId = definition->ItemId;
            item.ItemClass = definition->ItemClass;
            item.DisplayName = definition->DisplayName;
            item.PurchaseDate = now;
            if (definition->UsageCount) {
                item.RemainingUses = *definition->UsageCount;
                item.UsesIncrementedBy = *definition->UsageCount;
            }
            granted.push_back(database.addItem(owner, std::move(item)));
        }
    });
    return granted;
}

nlohmann::ordered_json ItemGrants::Records(const std::vector<ItemInstance>& items) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ItemInstance& item : items)
        list.push_back({{"ItemInstanceId", item.ItemInstanceId},
                        {"ItemId", item.ItemId},
                        {"ItemClass", item.ItemClass}});
    return list;
}

}  // namespace platform::backend
