/*
 * Builds a new deck by turning card ids into owned cards; the preset path looks its ids up in the
 * master data and then uses the id-list path.
 */
#include "game/data/card_deck_presets.h"

#include "game/data/card_deck.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"

std::shared_ptr<CardDeck> CardDeckFromPreset(std::int32_t presetId) {
    const auto preset = MasterDataStore::Instance().DeckPresets.TryGet(presetId);
    if (!preset) return std::make_shared<CardDeck>();
    const std::vector<std::int32_t> ids(preset->CardIds.begin(), preset->CardIds.end());
    return CardDeckFromCardIds(&ids);
}

std::shared_ptr<CardDeck> CardDeckFromCardIds(const std::vector<std::int32_t>* cardIds) {
    auto deck = std::make_shared<CardDeck>();
    if (!cardIds) return deck;
    for (const std::int32_t id : *cardIds) {
        // AddCard stops at the deck size, so ids beyond it in a long list are dropped.
        if (platform::Ref<OwnedCardModel> card = OwnedCardModel::Create(id)) deck->AddCard(card);
    }
    return deck;
}
