#pragma once
// Builds the preset deck of a character for players who play with preset data. The card list comes
// from the source that the master data installs; without one the deck is empty.
#include <functional>
#include <memory>
#include <vector>

#include "game/data/card_deck.h"
#include "game/ui/view_part_texts.h"

class PresetDeckBuilder {
public:
    using CardSource = std::function<std::vector<platform::Ref<OwnedCard>>(int characterId)>;

    static std::shared_ptr<CardDeck> Build(int characterId) {
        auto deck = std::make_shared<CardDeck>(ViewPartTexts::kPresetDeckTitle);
        if (source()) deck->get_Cards() = source()(characterId);
        return deck;
    }
    static void SetSource(CardSource cards) { source() = std::move(cards); }

private:
    static CardSource& source() {
        static CardSource cards;
        return cards;
    }
};
