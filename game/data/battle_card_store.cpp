/*
 * Holds three process-wide maps as function-local statics, each built on the first call that
 * reaches it, so a caller never meets an unconstructed map. The accessors hand out the maps
 * themselves, so edits through them persist; GetCardTable alone answers with a copy.
 */
#include "game/data/battle_card_store.h"

std::map<int, BattleCardStore::CardTable>& BattleCardStore::Tables() {
    static std::map<int, CardTable> table;
    return table;
}

std::optional<BattleCardStore::CardTable> BattleCardStore::GetCardTable(int characterId) {
    const auto it = Tables().find(characterId);
    if (it == Tables().end()) return std::nullopt;
    return it->second;
}

void BattleCardStore::ResetCardTable() {
    Tables().clear();
}

// Overwrites both rows at once when the character already has a table.
void BattleCardStore::SetCardTable(int characterId, const CardTable& row) {
    Tables()[characterId] = row;
}

std::map<std::string, platform::Ref<platform::Object>>& BattleCardStore::get_CardPictureCache() {
    static std::map<std::string, platform::Ref<platform::Object>> cache;
    return cache;
}

std::map<int, platform::Ref<platform::Object>>& BattleCardStore::get_PortraitCache() {
    static std::map<int, platform::Ref<platform::Object>> cache;
    return cache;
}
