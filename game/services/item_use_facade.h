#pragma once
// Uses (consumes) an inventory item on the server and, for the items it handles, reports to analytics
// what the use added to the wallet's third currency before calling back.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/data/api_error.h"
#include "game/framework/life_guard.h"
#include "game/data/wallet.h"
#include "game/framework/service_locator.h"

class CloudScriptCaller;
class InventoryItem;
class Wallet;

class ItemUseFacade : public Service {
public:
    static constexpr const char* kUseFunction = "useInventoryItem";
    static constexpr const char* kArgumentKey = "argument";
    static constexpr const char* kInstanceKey = "itemInstanceId";
    static constexpr const char* kReportCurrency = Wallet::kCode3;
    // Only items of this type are used.
    static constexpr std::int32_t kUsableType = 1;

    using ErrorCallback = std::function<void(const std::string& message)>;

    void set_Transport(CloudScriptCaller* transport) { transport_ = transport; }
    // The wallet whose third currency the report reads; without one the gain is 0.
    void set_Wallet(const Wallet* wallet) { wallet_ = wallet; }
    std::int32_t get_Value() const { return value_; }
    void set_Value(std::int32_t value) { value_ = value; }

    // Items of any type but 1 are ignored: no request, no callback.
    void UseItem(const nlohmann::ordered_json& argument, const std::shared_ptr<InventoryItem>& item,
                 std::function<void()> onDone, ErrorCallback onError);
    void SendUseRequest(const nlohmann::ordered_json& argument, const std::string& instanceId,
                        std::function<void()> onSuccess, ErrorCallback onError);
    static bool HandleRequestError(const ApiError& error, std::function<void()> continuation);

private:
    std::int32_t Balance() const;

    CloudScriptCaller* transport_ = nullptr;
    const Wallet* wallet_ = nullptr;
    std::int32_t value_ = 0;
    LifeToken life_;  // the server answers come later: they are dropped once this is gone
};
