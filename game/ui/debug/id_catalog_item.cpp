/*
 * Turns an id given as text into a filled grid cell. Setup parses the text into Id first, because
 * the portrait, the marker tint and the label all read Id afterwards. A component or child object
 * that is absent is skipped and the rest is still filled. A click goes through OnClick to
 * Callback, whose receiver gets the cell's object and can read Id from it.
 */
#include "game/ui/debug/id_catalog_item.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "game/data/battle_card_store.h"
#include "game/ui/debug/debug_ui_names.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using platform::Color;

Color IdCatalogItem::MarkerColor(int id) {
    const auto tint = [](float r, float g, float b) { return Color{r, g, b, kMarkerAlpha}; };
    // Integer division picks the hundreds: 457 gives 4, blue. Ids below 100 or from 700 up become
    // 0 and fall to the grey default.
    switch (id >= 100 && id < 700 ? id / 100 : 0) {
        case 1:
            return tint(1.0f, 1.0f, 1.0f);
        case 2:
            return tint(1.0f, 0.0f, 0.0f);
        case 3:
            return tint(1.0f, 0.5f, 0.0f);
        case 4:
            return tint(0.0f, 0.0f, 1.0f);
        case 5:
            return tint(0.0f, 0.5f, 1.0f);
        case 6:
            return tint(0.0f, 1.0f, 0.0f);
        default:
            return tint(0.5f, 0.5f, 0.5f);
    }
}

void IdCatalogItem::Setup(std::string_view idText) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), parsed);
    // The whole text has to be consumed, so "12a" gives 0, as do an empty text and a number too
    // large for int.
    Id = error == std::errc() && end == idText.data() + idText.size() ? parsed : 0;
    if (const auto button = GetComponent<platform::Button>()) {
        // Clearing first keeps a repeated Setup from firing OnClick twice per click; it also drops
        // listeners added elsewhere.
        button->RemoveAllListeners();
        button->AddListener([this] { OnClick(); });
    }
    if (const auto image = GetComponent<platform::Image>()) {
        const auto& portraits = BattleCardStore::get_PortraitCache();
        const auto found = portraits.find(Id);
        const auto sprite = found != portraits.end() ? found->second.as<platform::Sprite>() : nullptr;
        image->setSprite(sprite ? sprite->name() : std::string());
        if (!sprite) {
            // Only the alpha changes; the image keeps its tint.
            Color clear = image->color();
            clear.a = 0.0f;
            image->setColor(clear);
        }
    }
    if (platform::Transform* const marker = transform().Find(DebugUiNames::kMarkerChild)) {
        if (const auto image = marker->gameObject().GetComponent<platform::Image>())
            image->setColor(MarkerColor(Id));
    }
    if (platform::Transform* const label = transform().Find(DebugUiNames::kLabelChild)) {
        if (const auto text = label->gameObject().GetComponent<platform::Text>()) {
            char shown[24];
            std::snprintf(shown, sizeof shown, DebugUiNames::kIdFormat, Id);
            text->setText(shown);
        }
    }
}

void IdCatalogItem::OnClick() {
    if (Callback) Callback(gameObject());
}
