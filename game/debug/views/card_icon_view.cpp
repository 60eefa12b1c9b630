/*
 * Shows a card by taking its definition's name and sprite, where the sprite may come at once or
 * through a later callback.
 */
#include "game/debug/views/card_icon_view.h"

#include <string>

#include "game/data/card_definition.h"
#include "game/data/owned_card_model.h"
#include "game/data/resource_cache.h"
#include "platform/ui/image.h"
#include "platform/render/sprite.h"
#include "platform/ui/text.h"

void CardIconView::set_Card(platform::Ref<OwnedCardModel> card) {
    card_ = std::move(card);
    Refresh();
}

void CardIconView::Refresh() {
    if (!card_ || !card_->get_Definition()) return;
    const CardDefinition& definition = *card_->get_Definition();
    const platform::Ref<CardIconView> self(this);
    // Whatever sprite the call returns is applied right away, even a null one; the callback can
    // replace it later.
    SetIcon(ResourceCache::GetOrLoadSprite(definition, [self](const platform::Ref<platform::Sprite>& sprite) {
        // The view may be gone by the time a slow load ends.
        if (self) self->SetIcon(sprite);
    }));
    if (Label) Label->setText(definition.Name);
}

void CardIconView::SetIcon(const platform::Ref<platform::Sprite>& sprite) {
    // The image is given the sprite's name, not the sprite itself.
    if (Icon) Icon->setSprite(sprite ? sprite->name() : std::string());
}
