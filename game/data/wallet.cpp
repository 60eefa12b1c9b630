/*
 * Keeps a local copy of the balances and brings it up to date from the balance source. Replacing
 * the balances drops codes that the new map lacks, while a refresh merges its answer into what is
 * there. Add adjusts a single code in the copy without a request.
 */
#include "game/data/wallet.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/data/model_dialogs.h"
#include "game/framework/service_locator.h"

Wallet::Wallet() : source_(ServiceLocator::Get<IWalletBalanceSource>()) {}

void Wallet::set_Balances(const IWalletBalanceSource::BalanceMap& balances) {
    balances_.Clear();
    balances_.Merge(balances);
}

void Wallet::Add(const std::string& code, std::int32_t amount) {
    std::int32_t balance = 0;
    if (!balances_.TryGetValue(code, balance)) return;
    // Widened so that a large grant cannot wrap the balance.
    const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
    // A balance of 50 with an amount of -80 ends at 0, and a sum above 2,147,483,647 ends at that
    // value.
    const std::int64_t clamped = std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max());
    balances_.set_Item(code, static_cast<std::int32_t>(clamped));
}

void Wallet::Refresh(std::function<void()> onSuccess, std::function<void(const std::string&)> onError) {
    source_.Refresh(
        "",
        WhileAlive(*this,
                   [this, onSuccess = std::move(onSuccess)](const IWalletBalanceSource::BalanceMap& balances) {
                       // Merged before the callback runs, so onSuccess already reads the new
                       // balances.
                       balances_.Merge(balances);
                       if (onSuccess) onSuccess();
                   }),
        WhileAlive(*this,
                   [onError = std::move(onError)](const ApiError& error) {
                       if (onError) onError(error.get_Message());
                   }),
        ServerErrorHandler());
}

const RetryPolicy& Wallet::ServerErrorHandler() {
    return ModelDialogs::ServerErrorPolicy();
}
