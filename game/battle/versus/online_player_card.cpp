/*
 * Writes one player's fighter and deck into the card's texts, stars and icons. Fill works in two
 * independent halves, the fighter first and then the deck, with a fixed label set in between. Each
 * widget reference is tested before use, so any of them may be left unset.
 */
#include "game/battle/versus/online_player_card.h"

#include <string>

#include "game/battle/versus/online_match_names.h"
#include "game/data/owned_card_model.h"
#include "game/framework/game_object_util.h"
#include "platform/core/behaviour.h"
#include "platform/core/text_format.h"
#include "platform/render/sprite.h"

namespace names = OnlineMatchNames;

void OnlinePlayerCard::Fill(const std::shared_ptr<OwnedUnitModel>& fighter,
                            const std::shared_ptr<CardDeck>& deck) {
    if (fighter) {
        // Lights as many stars as the rarity: at rarity 3, indices 0 to 2 are on and the rest off.
        // A rarity above the number of stars lights them all.
        for (std::size_t i = 0; i < Stars.size(); ++i)
            if (Stars[i])
                GameObjectUtil::SetActiveIfChanged(*Stars[i], static_cast<int>(i) < fighter->get_Rarity());
        if (LevelText) LevelText->setText(names::kLevelPrefix + std::to_string(fighter->get_Level()));
        if (ClassIcon && fighter->get_Definition()) {
            const int fighterClass = static_cast<int>(fighter->get_Definition()->FighterClass);
            ClassIcon->setSprite(platform::Format(names::kClassIconFormat, {std::to_string(fighterClass)}));
        }
    }
    if (LabelText) LabelText->setText(names::kCardLabel);
    if (!deck) return;
    if (DeckNameText) DeckNameText->setText(deck->get_Name());
    if (SecondText) SecondText->setText(deck->get_FighterKey());
    const std::vector<platform::Ref<OwnedCard>>& cards = deck->get_Cards();
    // Card and icon are paired by index up to the shorter list, so with 3 cards and 5 icons the
    // last two icons keep their sprites.
    for (std::size_t j = 0; j < cards.size() && j < CardIcons.size(); ++j) {
        // The deck hands out base cards, but the type icon is read through OwnedCardModel. A null
        // or differently typed card gives null here and its slot is skipped, not closed up.
        const auto* const card = dynamic_cast<const OwnedCardModel*>(cards[j].get());
        if (!card || !CardIcons[j]) continue;
        if (const platform::Ref<platform::Sprite> icon = card->GetTypeIcon())
            CardIcons[j]->setSprite(icon->name());
    }
}

void OnlinePlayerCard::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<OnlinePlayerCard>()) return;
    registry.add<OnlinePlayerCard>("OnlinePlayerCard")
        .base<BaseBehaviour>()
        .field("Stars", &OnlinePlayerCard::Stars)
        .field("DeckNameText", &OnlinePlayerCard::DeckNameText)
        .field("LabelText", &OnlinePlayerCard::LabelText)
        .field("LevelText", &OnlinePlayerCard::LevelText)
        .field("ClassIcon", &OnlinePlayerCard::ClassIcon)
        .field("SecondText", &OnlinePlayerCard::SecondText)
        .field("CardIcons", &OnlinePlayerCard::CardIcons);
}
