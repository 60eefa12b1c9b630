#pragma once
// Reads the player's virtual-currency balances through the combined player-info read and keeps them in
// one dictionary for the service's lifetime: a successful refresh replaces its contents, a failed one
// leaves them as they were.
#include "game/data/i_wallet_balance_source.h"

class WalletBalanceSource : public IWalletBalanceSource {
public:
    static constexpr std::size_t kInitialRoom = 8;

    WalletBalanceSource() { balances_.reserve(kInitialRoom); }

    void Refresh(const std::string& playerId, BalancesCallback onSuccess, ApiErrorCallback onError,
                 RetryPolicy errorFilter) override;
    const BalanceMap& Balances() const { return balances_; }

private:
    BalanceMap balances_;
};
