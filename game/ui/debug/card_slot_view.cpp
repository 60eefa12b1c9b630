/*
 * Fills one card cell and passes its clicks on. Setup stores the three values, wires the button,
 * then looks up the icon and level children by name; a missing child or component skips just that
 * part. Callback is read at click time, so the owner can set it after Setup.
 */
#include "game/ui/debug/card_slot_view.h"

#include <cstdio>
#include <string>

#include "game/data/battle_card_store.h"
#include "game/ui/debug/debug_ui_names.h"
#include "platform/core/resources.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using platform::Color;

Color CardSlotView::RarityColor(int rarity) {
    switch (rarity) {
        case 0:
            return {0.0f, 0.0f, 1.0f, 1.0f};
        case 1:
            return {0.0f, 1.0f, 0.0f, 1.0f};
        case 2:
            return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        case 3:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case 4:
            return {0.0f, 0.0f, 0.0f, 1.0f};
        default:
            // Negative values share the blue of rarity 0; 5 and above are white.
            return rarity < 0 ? Color{0.0f, 0.0f, 1.0f, 1.0f} : Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
}

void CardSlotView::Setup(int cardId, int level, int rarity) {
    CardId = cardId;
    Level = level;
    Rarity = rarity;
    if (const auto button = GetComponent<platform::Button>()) {
        // Cleared first so that a repeated Setup leaves one listener and a click reports once.
        button->RemoveAllListeners();
        button->AddListener([this] { OnClick(); });
    }
    if (platform::Transform* const icon = transform().Find(DebugUiNames::kIconChild)) {
        if (const auto image = icon->gameObject().GetComponent<platform::Image>()) {
            char key[48];
            // Card 12 at level 1 gives the key "card_12_1".
            std::snprintf(key, sizeof key, DebugUiNames::kCardKeyFormat, cardId, level);
            const auto& cache = BattleCardStore::get_CardPictureCache();
            const auto found = cache.find(key);
            platform::Ref<platform::Sprite> sprite;
            if (found != cache.end()) sprite = found->second.as<platform::Sprite>();
            // Covers both a key missing from the cache and an entry that yields no sprite.
            if (!sprite)
                sprite = platform::Resources::Load<platform::Sprite>(DebugUiNames::kDefaultCardSprite);
            // The image takes a sprite's name, so the name is empty when the default could not be
            // loaded either.
            image->setSprite(sprite ? sprite->name() : std::string());
        }
    }
    if (platform::Transform* const child = transform().Find(DebugUiNames::kLevelChild)) {
        if (const auto text = child->gameObject().GetComponent<platform::Text>()) {
            char shown[24];
            std::snprintf(shown, sizeof shown, DebugUiNames::kLevelFormat, level);
            text->setText(shown);
            text->setColor(RarityColor(rarity));
        }
    }
}

void CardSlotView::OnClick() {
    if (Callback) Callback(gameObject());
}
