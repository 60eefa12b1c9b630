#pragma once
// The token of one subscription to the battle event hub; its owner disposes it when it stops
// listening, and a token dropped undisposed disposes itself. Disposing twice does nothing. Move-only:
// one owner withdraws the subscription.
#include <string>
#include <utility>
#include <vector>

class BattleEventHub;

class BattleEventSubscription {
public:
    BattleEventSubscription() = default;
    BattleEventSubscription(BattleEventHub* hub, int id, std::vector<std::string> keys)
        : hub_(hub), id_(id), keys_(std::move(keys)) {}
    BattleEventSubscription(const BattleEventSubscription&) = delete;
    BattleEventSubscription& operator=(const BattleEventSubscription&) = delete;
    BattleEventSubscription(BattleEventSubscription&& other) noexcept { *this = std::move(other); }
    // Withdraws the subscription held before taking the other one.
    BattleEventSubscription& operator=(BattleEventSubscription&& other) noexcept;
    ~BattleEventSubscription() { Dispose(); }

    void Dispose() noexcept;
    int id() const { return id_; }
    bool disposed() const { return id_ < 0; }
    // Every key filed under the id, in filing order (a key filed twice is held twice).
    const std::vector<std::string>& keys() const { return keys_; }

private:
    BattleEventHub* hub_ = nullptr;
    int id_ = -1;
    std::vector<std::string> keys_;
};
