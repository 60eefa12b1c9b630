/*
 * Gives catalog items to a player and lists what was stored. Grant opens a database transaction
 * and walks the ids; for a bundle the walk goes on into its items and then its currencies. An
 * unknown id anywhere in the walk throws out of the transaction, so callers get the full grant or
 * an UnknownItemError.
 */
#include "platform/backend/item_grants.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>

#include "platform/backend/player_database.h"
#include "platform/backend/title_data.h"
#include "platform/core/time.h"

namespace platform::backend {

namespace {

// One grant's walk: an item, and when it is a bundle, what the bundle holds, the way a purchase,
// a title function and a reward all give it.
struct GrantWalk {
    // The references point at Grant's arguments and locals, so a walk must not outlive the call
    // that made it.
    PlayerDatabase& database;
    const TitleData& title;
    const std::string& owner;
    std::int64_t now;
    std::vector<ItemInstance>& granted;

    void item(const std::string& id) {
        const CatalogItem* definition = title.FindItem(title.DefaultCatalogVersion(), id);
        if (!definition) throw UnknownItemError("Unknown item " + id);
        ItemInstance instance;
        instance.ItemId = definition->ItemId;
        instance.ItemClass = definition->ItemClass;
        instance.DisplayName = definition->DisplayName;
        instance.PurchaseDate = now;
        // An item without a usage count keeps both fields unset, which marks it as one that is not
        // used up.
        if (definition->UsageCount) {
            instance.RemainingUses = *definition->UsageCount;
            instance.UsesIncrementedBy = *definition->UsageCount;
        }
        // The stored instance is kept, not the one built here. A bundle is listed before its
        // contents.
        granted.push_back(database.addItem(owner, std::move(instance)));
        // The title data refuses a bundle that holds itself, so this ends.
        if (definition->Bundle) contents(*definition->Bundle);
    }

    void contents(const CatalogItemContents& bundle) {
        for (const std::string& id : bundle.ItemIds) item(id);
        if (bundle.VirtualCurrencyAmounts.empty()) return;
        // Read after the items are granted, because a bundle among them may have changed the same
        // currency. With 10 held, an inner bundle of 5 and an outer one of 20, the inner writes 15
        // and the outer reads 15 and writes 35.
        const std::map<std::string, int> balances = database.balances(owner);
        for (const auto& [code, amount] : bundle.VirtualCurrencyAmounts) {
            const auto held = balances.find(code);
            const std::int64_t sum =
                static_cast<std::int64_t>(held == balances.end() ? 0 : held->second) + amount;
            // A balance stops at the int range rather than wrapping round.
            database.setBalance(owner, code,
                                static_cast<int>(std::clamp<std::int64_t>(
                                    sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
        }
    }
};

}  // namespace

std::vector<ItemInstance> ItemGrants::Grant(PlayerDatabase& database, const TitleData& title,
                                            const std::string& owner, const std::vector<std::string>& itemIds,
                                            std::optional<std::int64_t> grantedAt) {
    // Taken once, so the instances of one grant share their purchase date.
    const std::int64_t now =
        grantedAt
            ? *grantedAt
            : std::chrono::duration_cast<std::chrono::milliseconds>(Time::wallClock().time_since_epoch())
                  .count();
    std::vector<ItemInstance> granted;
    database.transaction([&] {
        GrantWalk walk{database, title, owner, now, granted};
        for (const std::string& id : itemIds) walk.item(id);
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
