#pragma once
// The inventories as the rest of the game reaches them: any owner's index (the player's own through
// two direct reads, another owner's through a cloud-script function), spending uses, opening
// containers. Callbacks run on the main thread; transport failures reach the retry policy.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/inventory_index.h"
#include "game/backend/playfab/consume_result.h"
#include "game/data/stackable_item.h"
#include "game/data/api_error.h"
#include "game/data/reward_record.h"
#include "game/framework/service_locator.h"

class IInventoryService : public virtual Service {
public:
    using IndexCallback = std::function<void(InventoryIndex& index)>;
    using ConsumeCallback = std::function<void(const ConsumeResult& result)>;
    using RewardsCallback = std::function<void(const std::vector<RewardRecord>& rewards)>;
    using TextCallback = std::function<void(const std::string& text)>;

    virtual void GetInventory(const std::string& ownerId, IndexCallback onSuccess, ApiErrorCallback onError,
                              RetryPolicy retry) = 0;
    virtual void GetOwnInventory(IndexCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry) = 0;
    virtual void ConsumeUses(const std::string& ownerId, const std::string& reason, std::int32_t value,
                             std::int32_t count, std::shared_ptr<StackableItem> item,
                             ConsumeCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry) = 0;
    virtual void UnlockContainer(const std::string& containerInstanceId, RewardsCallback onSuccess,
                                 ApiErrorCallback onError, RetryPolicy retry) = 0;
    virtual void ConsumeOne(const std::string& itemInstanceId, TextCallback onSuccess,
                            ApiErrorCallback onError, RetryPolicy retry) = 0;
};
