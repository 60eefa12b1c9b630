#pragma once
// A fighter the player owns, with its decks.
#include <memory>
#include <vector>

#include "game/data/card_deck.h"

class OwnedUnitModel {
public:
    // The fighter's character id (from its definition row).
    int CharacterId = 0;
    std::vector<std::shared_ptr<CardDeck>> Decks;

    // The first active deck, or null.
    std::shared_ptr<CardDeck> GetActiveDeck() const {
        for (const std::shared_ptr<CardDeck>& deck : Decks) {
            if (deck && deck->get_IsActive()) return deck;
        }
        return nullptr;
    }
};
