/*
 * Asks for the player's virtual currencies in one combined player-info read and reports its start
 * and end as backend events. The success callback rebuilds the shared balance map and passes it
 * on. A failure first goes to the caller's filter, if there is one, and reaches the error callback
 * from there only when the filter declines it.
 */
#include "game/backend/playfab/wallet_balance_source.h"

#include <utility>

#include "game/backend/transport/backend_call_names.h"
#include "game/backend/transport/backend_events.h"
#include "game/backend/transport/playfab_request_manager.h"
#include "game/framework/life_guard.h"

namespace backend = platform::backend;

void WalletBalanceSource::Refresh(const std::string&, BalancesCallback onSuccess, ApiErrorCallback onError,
                                  RetryPolicy errorFilter) {
    backend::GetPlayerCombinedInfoRequest request;
    request.GetUserVirtualCurrency = true;
    BackendEvents::BroadcastRequestStarted(BackendCallNames::kWalletRefresh);
    const auto failed = [onError](const backend::BackendError& error) {
        BackendEvents::BroadcastRequestFinished(BackendCallNames::kWalletRefreshFailed);
        if (onError) onError(ApiError(error.ErrorMessage, error.HttpCode));
    };
    PlayFabRequestManager::GateRetryPolicy filter;
    if (errorFilter) {
        // True from the caller's filter means it has taken over the error, retry included, so the
        // failure event and onError are left out here. False runs both.
        filter = [errorFilter, failed](const backend::BackendError& error, std::function<void()> retry) {
            const bool handled = errorFilter(ApiError(error.ErrorMessage, error.HttpCode), std::move(retry));
            if (!handled) failed(error);
            return handled;
        };
    }
    PlayFabRequestManager::PlayerInfoRead(
        request,
        WhileAlive(*this,
                   [this, onSuccess](const backend::GetPlayerCombinedInfoResult& result) {
                       BackendEvents::BroadcastRequestFinished(BackendCallNames::kWalletRefresh);
                       // Cleared first so that a currency missing from the answer does not keep
                       // its old amount. An answer without a currency map leaves the balances
                       // empty.
                       balances_.clear();
                       if (result.UserVirtualCurrency) {
                           for (const auto& [code, amount] : *result.UserVirtualCurrency)
                               balances_[code] = amount;
                       }
                       if (onSuccess) onSuccess(balances_);
                   }),
        failed, std::move(filter));
}
