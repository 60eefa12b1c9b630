#pragma once
// The per-fighter card table and the card picture and portrait caches, kept for the whole process:
// the battle scene builds decks and draws cards from them, the debug card and catalog screens below
// it read and save them.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/core/object.h"

struct BattleCardStore {
    static constexpr int kDeckWidth = 9;
    // Row 0 battle card ids, row 1 card types.
    using CardTable = std::array<std::array<int32_t, kDeckWidth>, 2>;

    static std::map<int, CardTable>& Tables();
    // A character's row, or none.
    static std::optional<CardTable> GetCardTable(int characterId);
    static void ResetCardTable();
    static void SetCardTable(int characterId, const CardTable& row);
    static std::map<std::string, platform::Ref<platform::Object>>& get_CardPictureCache();
    static std::map<int, platform::Ref<platform::Object>>& get_PortraitCache();
};
