#pragma once
// Decks of the card table's cards: from a master-data deck preset, or from a list of card ids.
#include <cstdint>
#include <memory>
#include <vector>

class CardDeck;

// An empty deck for an unknown preset.
std::shared_ptr<CardDeck> CardDeckFromPreset(std::int32_t presetId);
// Ids the card table does not know are left out; an empty deck for none.
std::shared_ptr<CardDeck> CardDeckFromCardIds(const std::vector<std::int32_t>* cardIds);
