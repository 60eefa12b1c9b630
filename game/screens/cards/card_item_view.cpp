/*
 * Fills the widgets of one list item from the OwnedCardModel in its data. Refresh decides between
 * two states: without a card or definition the children are hidden, otherwise the badge base runs
 * and ShowCard fills in the rest. Power has its own path, so a changed multiplier redraws that
 * text alone. The picture can arrive later through a callback, which has to check that the item
 * still shows the same card.
 */
#include "game/screens/cards/card_item_view.h"

#include <algorithm>
#include <cmath>

#include "game/data/card_definition.h"
#include "game/data/owned_card_model.h"
#include "game/data/resource_cache.h"
#include "game/framework/game_object_util.h"
#include "game/screens/cards/deck_editor_names.h"
#include "game/ui/sprite_switcher.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// Switches the object on again because HideAll may have turned it off while the item had no card.
void ShowSprite(const platform::Ref<platform::Image>& image, const platform::Ref<platform::Sprite>& sprite) {
    if (!image) return;
    GameObjectUtil::SetActiveIfChanged(image->gameObject(), true);
    image->setSprite(sprite ? sprite->name() : std::string());
}

void ShowText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (!text) return;
    GameObjectUtil::SetActiveIfChanged(text->gameObject(), true);
    text->setText(value);
}

}  // namespace

OwnedCardModel* CardItemView::GetCard(const ListItemView& item) {
    return dynamic_cast<OwnedCardModel*>(item.Data().get());
}

// The factor is kept even while the item has no card; the next Refresh draws with it, so
// multiplier and data may be set in either order.
void CardItemView::SetPowerMultiplier(float multiplier) {
    powerMultiplier_ = multiplier;
    ShowPower();
}

int CardItemView::GetShownPower() const {
    const OwnedCardModel* card = GetCard(*this);
    if (!card || !card->get_Definition()) return 0;
    // A product that is a whole number up to float error (100 x (1 + 0.2 + 0.1)) stays that number.
    const double shown = static_cast<double>(card->get_Definition()->Power) * static_cast<double>(powerMultiplier_);
    // Power 100 with a float factor of 1.3 comes out near 130.000007; less the tolerance, ceil
    // gives 130 instead of 131. A real fraction still rounds up: 15 x 1.25 = 18.75 shows 19.
    return static_cast<int>(std::ceil(shown - kWholeTolerance));
}

void CardItemView::OnDataChanged() {
    UnitBadgeView::OnDataChanged();
}

void CardItemView::Refresh() {
    OwnedCardModel* card = GetCard(*this);
    if (!card || !card->get_Definition()) {
        HideAll();
        return;
    }
    UnitBadgeView::Refresh();
    ShowCard(*card);
}

void CardItemView::SetIcon(const platform::Ref<platform::Sprite>& sprite) {
    ShowSprite(CardImage, sprite);
}

void CardItemView::ShowCard(OwnedCardModel& card) {
    const CardDefinition& definition = *card.get_Definition();
    ShowText(NameText, definition.Name);
    // The cast keeps the fraction: 90 frames give 1.5 seconds, where an integer division would
    // give 1.
    ShowText(CooldownText,
             platform::Format(DeckEditorNames::kCooldownFormat, {static_cast<float>(definition.CooldownFrames) / 60.0f}));
    ShowPower();
    // A later load only lands while the item still shows this card.
    const platform::Ref<CardItemView> self(this);
    const platform::Ref<OwnedCardModel> shown(&card);
    SetIcon(ResourceCache::GetOrLoadSprite(definition, [self, shown](const platform::Ref<platform::Sprite>& sprite) {
        // Compares objects, not card ids, so another copy of the same card counts as a different
        // card.
        if (self && shown && self->Data().get() == shown.get()) self->SetIcon(sprite);
    }));
    ShowSprite(TypeImage1, card.GetTypeIcon());
    ShowSprite(TypeImage2, card.GetTypeSprite1());
    ShowSprite(TypeImage3, card.GetTypeSprite2());
    if (RarityDisplay) {
        GameObjectUtil::SetActiveIfChanged(RarityDisplay->gameObject(), true);
        // Rarity 3 selects index 2; rarity 1 and 0 both select index 0.
        RarityDisplay->SetIndex(std::max(definition.Rarity - 1, 0));
    }
    gameObject().setName(platform::Format(DeckEditorNames::kCardObjectNameFormat, {definition.Name}));
}

void CardItemView::HideAll() {
    platform::Transform& own = transform();
    for (int i = 0; i < own.childCount(); ++i) GameObjectUtil::SetActiveIfChanged(own.GetChild(i).gameObject(), false);
    Clickable = false;
}

void CardItemView::ShowPower() {
    const OwnedCardModel* card = GetCard(*this);
    // Without the card test an empty item would get its power text switched on again, showing the
    // 0 of GetShownPower.
    if (!card || !card->get_Definition() || !PowerText) return;
    ShowText(PowerText, platform::Format(DeckEditorNames::kPowerFormat, {GetShownPower()}));
}
