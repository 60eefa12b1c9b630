#pragma once
// A player's card on the versus page: the fighter's rarity stars, level and class icon, and the deck
// it fights with (its name, a second deck text and the type icon of each card).
#include <memory>
#include <vector>

#include "game/data/card_deck.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class OnlinePlayerCard : public BaseBehaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> Stars;
    platform::Ref<platform::Text> DeckNameText;
    platform::Ref<platform::Text> LabelText;
    platform::Ref<platform::Text> LevelText;
    platform::Ref<platform::Image> ClassIcon;
    platform::Ref<platform::Text> SecondText;
    std::vector<platform::Ref<platform::Image>> CardIcons;

    // Either may be null: what it would fill stays as it was.
    void Fill(const std::shared_ptr<OwnedUnitModel>& fighter, const std::shared_ptr<CardDeck>& deck);

    static void RegisterType(platform::TypeRegistry& registry);
};
