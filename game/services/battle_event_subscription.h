#pragma once
// The token of one subscription to the battle event hub; its owner disposes it when it stops
// listening. Disposing twice does nothing.
#include <string>
#include <utility>
#include <vector>

class BattleEventHub;

class BattleEventSubscription {
public:
    BattleEventSubscription() = default;
    BattleEventSubscription(BattleEventHub* hub, int id, std::vector<std::string> keys)
        : hub_(hub), id_(id), keys_(std::move(keys)) {}

    void Dispose();
    int id() const { return id_; }
    bool disposed() const { return id_ < 0; }

private:
    BattleEventHub* hub_ = nullptr;
    int id_ = -1;
    std::vector<std::string> keys_;
};
