#pragma once
// The player a new account starts as in the title's world file (member "newPlayer"): items with their
// grant times, characters, balances and a display name. A title without one seeds nothing.
//
//   {"displayName": "...", "balances": {"SC": 100}, "characters": [{"name": "...", "type": "<item id>"}],
//    "items": [{"itemId": "...", "purchaseDate": <Unix ms>}]}
#include <string>

namespace platform::backend {

class PlayerDatabase;
class TitleData;

class PlayerSeed {
public:
    static constexpr const char* kMember = "newPlayer";

    // TitleDataError naming the place of a malformed seed; UnknownItemError for an item id the catalog
    // lacks.
    static void Apply(PlayerDatabase& database, const TitleData& title, const std::string& playerId);
};

}  // namespace platform::backend
