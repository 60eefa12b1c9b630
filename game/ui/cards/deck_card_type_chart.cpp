#include "game/ui/cards/deck_card_type_chart.h"

#include <string>

#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/owned_card_model.h"
#include "platform/ui/text.h"

void DeckCardTypeChart::Show(const std::shared_ptr<CardDeck>& deck) {
    counts_.fill(0);
    if (deck) {
        for (const platform::Ref<OwnedCard>& card : deck->get_Cards()) {
            const platform::Ref<OwnedCardModel> model = card.as<OwnedCardModel>();
            if (!model || !model->get_Definition()) continue;
            const auto type = static_cast<std::size_t>(model->get_Definition()->CardType);
            if (type < kTypeCount) ++counts_[type];
        }
    }
    for (std::size_t i = 0; i < kTypeCount; ++i) {
        if (CountTexts[i]) CountTexts[i]->setText(std::to_string(counts_[i]));
    }
}
