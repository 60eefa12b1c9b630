#pragma once
// Catalog items given to a player, as purchases, grants and deliveries store them.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/backend_records.h"

namespace platform::backend {

class PlayerDatabase;
class TitleData;

// An item id the default catalog lacks.
class UnknownItemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ItemGrants {
public:
    ItemGrants() = delete;
    // One instance per id, of the default catalog version, in one transaction; answers them as stored.
    // A bundle is granted with what it holds: its items follow it (bundles in it likewise) and its
    // currency amounts are added to the balances. Granted now, or at the given time (Unix milliseconds).
    static std::vector<ItemInstance> Grant(PlayerDatabase& database, const TitleData& title,
                                           const std::string& owner, const std::vector<std::string>& itemIds,
                                           std::optional<std::int64_t> grantedAt = std::nullopt);
    // The items as the title's functions answer granted records: instance id, item id and class.
    static nlohmann::ordered_json Records(const std::vector<ItemInstance>& items);
};

}  // namespace platform::backend
