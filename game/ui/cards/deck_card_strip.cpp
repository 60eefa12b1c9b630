#include "game/ui/cards/deck_card_strip.h"

#include "game/data/owned_card_model.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

void ShowSprite(const platform::Ref<platform::Image>& image, const platform::Ref<platform::Sprite>& sprite) {
    if (image) image->setSprite(sprite ? sprite->name() : std::string());
}

}  // namespace

void DeckCardStrip::SetDeck(const std::string& name, const std::vector<platform::Ref<OwnedCard>>& cards) {
    if (Title) Title->setText(name);
    for (std::size_t i = 0; i < TypeImages.size() && i < cards.size(); ++i) {
        const platform::Ref<OwnedCardModel> card = cards[i].as<OwnedCardModel>();
        if (!card) continue;
        ShowSprite(TypeImages[i], card->GetTypeIcon());
        if (i < SecondImages.size()) ShowSprite(SecondImages[i], card->GetTypeSprite4());
    }
}
