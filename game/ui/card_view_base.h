#pragma once
// The card view base: a list item bound to an owned card, drawing the card's picture.
#include <string>

#include "game/data/owned_card_model.h"
#include "game/ui/list_item_view.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

class CardViewBase : public ListItemView {
public:
    static constexpr const char* kPicturePrefix = "Cards/card_";

    platform::Ref<platform::Image> Picture;

    // The view's bound data when it is an owned card, else none.
    static platform::Ref<OwnedCardModel> GetCard(const ListItemView& view) {
        return view.Data() ? view.Data().as<OwnedCardModel>() : nullptr;
    }
    // Draws the bound card's picture.
    void Refresh() override {
        if (const platform::Ref<OwnedCardModel> card = GetCard(*this); card && Picture)
            Picture->setSprite(kPicturePrefix + std::to_string(card->get_CardId()));
    }
};
