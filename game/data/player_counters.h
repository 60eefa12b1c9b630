#pragma once
// The player's counters by key (ints): what the player holds of things that are no wallet currency,
// such as each fighter class's level-up resource. A key never set reads 0.
#include <cstdint>
#include <map>
#include <string>

class PlayerCounters {
public:
    using Registry = std::map<std::string, std::int32_t, std::less<>>;

    Registry& get_Registry() { return registry_; }
    const Registry& get_Registry() const { return registry_; }
    std::int32_t Get(const std::string& key) const {
        const auto it = registry_.find(key);
        return it == registry_.end() ? 0 : it->second;
    }

private:
    Registry registry_;
};
