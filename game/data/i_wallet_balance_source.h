#pragma once
// Where the wallet reads the player's currency balances from: one refresh, handing out one dictionary
// that every refresh refills.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "game/data/api_error.h"
#include "game/framework/service_locator.h"

class IWalletBalanceSource : public virtual Service {
public:
    // Currency code -> amount.
    using BalanceMap = std::unordered_map<std::string, std::int32_t>;
    using BalancesCallback = std::function<void(const BalanceMap&)>;

    // The player id is not used (the logged-in player's balances are read). The error filter gets the
    // error and the retry action and answers whether it took the error over; when it did not (or there is
    // none), the error callback runs.
    virtual void Refresh(const std::string& playerId, BalancesCallback onSuccess, ApiErrorCallback onError,
                         RetryPolicy errorFilter) = 0;
};
