/*
 * Writes a deck's name and, for each card, one icon into TypeImages and another into SecondImages
 * at the same index. The loop ends with the shorter of TypeImages and the cards; a shorter
 * SecondImages only loses its own icons.
 */
#include "game/ui/cards/deck_card_strip.h"

#include "game/data/owned_card_model.h"
#include "game/ui/cell_widgets.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void DeckCardStrip::SetDeck(const std::string& name, const std::vector<platform::Ref<OwnedCard>>& cards) {
    if (Title) Title->setText(name);
    for (std::size_t i = 0; i < TypeImages.size() && i < cards.size(); ++i) {
        const platform::Ref<OwnedCardModel> card = cards[i].as<OwnedCardModel>();
        if (!card) continue;
        CellWidgets::SetIcon(TypeImages[i], card->GetTypeIcon());
        if (i < SecondImages.size()) CellWidgets::SetIcon(SecondImages[i], card->GetTypeSprite4());
    }
}
