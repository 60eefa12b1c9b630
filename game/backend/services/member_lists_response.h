#pragma once

// Every member-list record of the player, of all fighters.

#include <tuple>
#include <vector>

#include "game/backend/services/deck_record.h"
#include "platform/backend/record_json.h"

struct MemberListsResponse {
    std::vector<DeckRecord> decks;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("decks", &MemberListsResponse::decks));
};
