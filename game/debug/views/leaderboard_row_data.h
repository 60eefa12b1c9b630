#pragma once
// One shown leaderboard row: the entry's position, name and stat, with the portrait and name of the
// player's best fighter.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/object.h"

namespace platform {
class Sprite;
}

class LeaderboardRowData {
public:
    static constexpr const char* kGeneratedNameFormat = "Player{0}";
    static constexpr const char* kUnknownFighter = "---";
    static constexpr int kGeneratedNameMin = 1000;
    static constexpr int kGeneratedNameEnd = 9999;  // excluded

    // bestFighter: the server item object of the player's best fighter as text, none when the player
    // has none. Text that does not read as a known fighter gets the fallback name and no portrait.
    LeaderboardRowData(const std::optional<std::string>& bestFighter, std::int32_t position,
                       std::string_view displayName, std::int32_t statValue);

    std::int32_t Position = 0;
    platform::Ref<platform::Sprite> Portrait;
    std::string PlayerName;
    std::string FighterName;
    std::int32_t StatValue = 0;
};
