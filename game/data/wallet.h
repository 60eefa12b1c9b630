#pragma once

// The player's virtual-currency balances, observable so that displays follow every change. Filled by the
// wallet request of the balance source, changed by the server's wallet updates.

#include <cstdint>
#include <functional>
#include <string>

#include "game/data/i_wallet_balance_source.h"
#include "game/data/api_error.h"
#include "game/framework/life_guard.h"
#include "game/framework/observable_dictionary.h"
#include "platform/backend/title_contract.h"

class Wallet {
public:
    using BalanceMap = ObservableDictionary<std::string, std::int32_t>;

    // The seven currency codes of the catalog.
    static constexpr const char* kCode1 = "GM";  // gems: chest speed-ups and slots
    static constexpr const char* kCode2 = "GD";  // gold
    // coins: card crafts and item-use gains; the backend's own code, which it charges a craft in
    static constexpr const char* kCode3 = platform::backend::title_contract::currency::kSecondaryCode;
    static constexpr const char* kCode4 = "TK";  // tokens
    static constexpr const char* kCode5 = "DJ";  // dojo coins
    static constexpr const char* kCode6 = "EV";  // event coins
    static constexpr const char* kCode7 = "KY";  // keys
    // The player's experience, kept as a currency by the server.
    static constexpr const char* kExperienceCode = "XP";

    // std::runtime_error when no balance source is registered.
    Wallet();

    BalanceMap& get_Balances() { return balances_; }
    const BalanceMap& get_Balances() const { return balances_; }
    // Replaces every balance and notifies once.
    void set_Balances(const IWalletBalanceSource::BalanceMap& balances);

    // std::out_of_range for a code the server never sent.
    std::int32_t get_Balance1() const { return balances_.get_Item(kCode1); }
    std::int32_t get_Balance2() const { return balances_.get_Item(kCode2); }
    std::int32_t get_Balance3() const { return balances_.get_Item(kCode3); }
    std::int32_t get_Balance4() const { return balances_.get_Item(kCode4); }
    std::int32_t get_Balance5() const { return balances_.get_Item(kCode5); }
    std::int32_t get_Balance6() const { return balances_.get_Item(kCode6); }
    std::int32_t get_Balance7() const { return balances_.get_Item(kCode7); }
    // 0 before the server has sent any experience.
    std::int32_t get_Experience() const {
        std::int32_t balance = 0;
        return balances_.TryGetValue(kExperienceCode, balance) ? balance : 0;
    }

    // Changes a known balance, never below 0; an unknown code changes nothing.
    void Add(const std::string& code, std::int32_t amount);
    // Asks for the balances and merges them in (one notice, only when something changed). An answer
    // after the wallet is gone is dropped.
    void Refresh(std::function<void()> onSuccess, std::function<void(const std::string&)> onError);

    // The shared handler: the server-error box, whose closing sends the request again.
    static const RetryPolicy& ServerErrorHandler();

    std::weak_ptr<const void> lifeToken() const { return life_.lifeToken(); }

private:
    IWalletBalanceSource& source_;
    LifeToken life_;
    BalanceMap balances_;
};
