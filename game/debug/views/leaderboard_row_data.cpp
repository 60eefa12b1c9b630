/*
 * Builds a leaderboard row in its constructor, turning the raw entry into text and a portrait that
 * are ready to show. The fighter is parsed from server text in steps, and a failure at any step
 * leaves the row usable.
 */
#include "game/debug/views/leaderboard_row_data.h"

#include <exception>
#include <memory>

#include "game/backend/services/user_data_store.h"
#include "game/data/catalog_item_def.h"
#include "game/data/fighter_definition.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "platform/core/random.h"
#include "platform/core/text_format.h"
#include "platform/render/sprite.h"

LeaderboardRowData::LeaderboardRowData(const std::optional<std::string>& bestFighter, std::int32_t position,
                                       std::string_view displayName, std::int32_t statValue)
    : Position(position), StatValue(statValue) {
    // An empty name is replaced by a random one between Player1000 and Player9998, drawn anew for
    // each row object.
    PlayerName = displayName.empty()
                     ? platform::Format(kGeneratedNameFormat,
                                        {platform::Random::Range(kGeneratedNameMin, kGeneratedNameEnd)})
                     : std::string(displayName);
    // Set before the first early return, so every path below that gives up keeps this name and a
    // null portrait.
    FighterName = kUnknownFighter;
    if (!bestFighter) return;
    const std::shared_ptr<CatalogItemDef> record = UserDataStore::ReadServerItem(*bestFighter);
    if (!record) return;
    std::shared_ptr<OwnedUnitModel> unit;
    try {
        unit = OwnedUnitModel::FromServerRecord(*record, OwnedUnitModel::Preview);
    } catch (const std::exception& error) {
        // Another player's data: a bad custom data text only costs this row its fighter.
        DebugLog::LogWarning(std::string("LeaderboardRowData: ") + error.what());
        return;
    }
    // Portrait and name are set together, and only once a definition is found.
    if (!unit || !unit->get_Definition()) return;
    Portrait = unit->get_Portrait();
    FighterName = unit->get_Definition()->Name;
}
