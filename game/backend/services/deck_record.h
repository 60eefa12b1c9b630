#pragma once

// One card deck of one of the player's own fighters, as the member-list calls read and write it. A deck
// made on the client has id 0, is active and has no guid until the server's answer gives them.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/backend/record_json.h"

struct DeckRecord {
    DeckRecord() = default;
    DeckRecord(std::string deckName, std::string fighterInstanceId, std::vector<std::string> cardInstanceIds)
        : name(std::move(deckName)),
          fighter(std::move(fighterInstanceId)),
          active(true),
          cards(std::move(cardInstanceIds)) {}

    std::optional<std::string> guid;
    std::int32_t id = 0;
    std::string name;
    std::string fighter;  // inventory instance id of the fighter
    bool active = false;
    std::vector<std::string> cards;  // inventory instance ids, in deck order

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("guid", &DeckRecord::guid),
                        platform::backend::JsonField("id", &DeckRecord::id),
                        platform::backend::JsonField("name", &DeckRecord::name),
                        platform::backend::JsonField("fighter", &DeckRecord::fighter),
                        platform::backend::JsonField("active", &DeckRecord::active),
                        platform::backend::JsonField("cards", &DeckRecord::cards));
};
