/*
 * Fills a new player's rows from the title's world file, checking each part's JSON kind just
 * before writing it. Apply takes the display name, balances, characters and items in that order,
 * and the helpers above it look up members and turn a wrong shape into a TitleDataError that
 * carries the path. Writes happen as the seed is read, so a throw at a later entry undoes the
 * earlier ones only if the caller runs Apply inside the database's transaction.
 */
#include "platform/backend/player_seed.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/backend/item_grants.h"
#include "platform/backend/player_database.h"
#include "platform/backend/title_data.h"

namespace platform::backend {

namespace {

using Json = nlohmann::ordered_json;

// The place is appended to the seed's own path: "/characters/1/name" is reported as
// "/newPlayer/characters/1/name" after the world file's name.
[[noreturn]] void Fail(const std::string& place, const char* what) {
    throw TitleDataError(std::string(TitleData::kWorldFile) + " /" + PlayerSeed::kMember + place + ": " +
                         what);
}

// The result refers into the seed, or to a static empty list when the member is absent, so callers
// loop without a special case. A member that is present but null is refused.
const Json& ListAt(const Json& seed, const char* member) {
    static const Json empty = Json::array();
    const auto it = seed.find(member);
    if (it == seed.end()) return empty;
    if (!it->is_array()) Fail(std::string("/") + member, "not a list");
    return *it;
}

// An entry that is not an object fails here too, because find on it answers end().
std::string TextAt(const Json& entry, const char* member, const std::string& place) {
    const auto it = entry.find(member);
    if (it == entry.end() || !it->is_string()) Fail(place + "/" + member, "missing or not a text");
    return it->get<std::string>();
}

}  // namespace

void PlayerSeed::Apply(PlayerDatabase& database, const TitleData& title, const std::string& playerId) {
    const auto seedIt = title.World().find(kMember);
    if (seedIt == title.World().end()) return;
    const Json& seed = *seedIt;
    if (!seed.is_object()) Fail("", "not an object");
    if (const auto name = seed.find("displayName"); name != seed.end()) {
        if (!name->is_string()) Fail("/displayName", "not a text");
        database.setDisplayName(playerId, name->get<std::string>());
    }
    if (const auto balances = seed.find("balances"); balances != seed.end()) {
        if (!balances->is_object()) Fail("/balances", "not an object");
        for (const auto& [code, amount] : balances->items()) {
            if (!amount.is_number_integer()) Fail("/balances/" + code, "not a whole number");
            database.setBalance(playerId, code, amount.get<int>());
        }
    }
    const Json& characters = ListAt(seed, "characters");
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string place = "/characters/" + std::to_string(i);
        database.addCharacter(playerId, TextAt(characters[i], "name", place),
                              TextAt(characters[i], "type", place));
    }
    const Json& items = ListAt(seed, "items");
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string place = "/items/" + std::to_string(i);
        const std::string itemId = TextAt(items[i], "itemId", place);
        std::optional<std::int64_t> grantedAt;
        // Without a purchaseDate the grant gets an empty time. Each item is granted in a call of
        // its own since the time applies to the whole call.
        if (const auto date = items[i].find("purchaseDate"); date != items[i].end()) {
            if (!date->is_number_integer()) Fail(place + "/purchaseDate", "not a whole number");
            grantedAt = date->get<std::int64_t>();
        }
        ItemGrants::Grant(database, title, playerId, {itemId}, grantedAt);
    }
}

}  // namespace platform::backend
