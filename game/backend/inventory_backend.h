#pragma once
// The account and inventory interfaces the team dialog uses: the current account, and an item used on
// one of the player's fighters through one cloud-script call.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/backend/playfab/consume_result.h"
#include "game/data/api_error.h"
#include "game/framework/service_locator.h"

class IAccountService;
class ICloudScriptTransport;
class InventoryItem;

class AccountBackend : public Service {
public:
    explicit AccountBackend(const IAccountService* account = nullptr) : account_(account) {}

    // The current account: the player id of the last login (empty before one or without a service).
    virtual std::string GetCurrentAccount() const;

private:
    const IAccountService* account_;
};

class InventoryBackend : public Service {
public:
    using UseCallback = std::function<void(const ConsumeResult& response)>;

    static constexpr const char* kNothingToUse = "InventoryBackend: nothing of the item can be used";
    static constexpr const char* kBadAnswer = "InventoryBackend: the use answer is not readable: ";

    explicit InventoryBackend(ICloudScriptTransport* transport = nullptr) : transport_(transport) {}
    void set_Transport(ICloudScriptTransport* transport) { transport_ = transport; }

    // Uses min(count, the item's remaining uses) of the item on the fighter. Nothing usable (no item,
    // no uses, a count below 1) answers onError at once with code 200; the success carries the
    // server's time stamp in milliseconds (0 when the answer has none).
    virtual void UseItemOnFighter(const std::string& account, const std::string& fighterInstanceId,
                                  std::int32_t linkSlot, std::int32_t count,
                                  const std::shared_ptr<InventoryItem>& item, UseCallback onSuccess,
                                  ApiErrorCallback onError, RetryPolicy errorFilter);

private:
    ICloudScriptTransport* transport_;
};
