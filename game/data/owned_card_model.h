#pragma once
// One card of the player: its master-data definition, the inventory item it came from, and its level.
// A scriptable object, so that deck lists and card views hold it like any card.
#include <memory>
#include <string>

#include "game/data/granted_item_entry.h"
#include "game/data/card_definition.h"
#include "game/data/item_model.h"
#include "game/data/owned_card.h"
#include "game/framework/observable_value.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

class OwnedCardModel : public OwnedCard, public ItemModel {
public:
    // The game parameter of a card's power per rarity grade and level.
    static constexpr const char* kPowerParameter = "CardPower";
    static constexpr int kNoSlot = -1;

    // A new model of the definition; null for a null definition.
    static platform::Ref<OwnedCardModel> New(std::shared_ptr<const CardDefinition> definition);
    // Null when the card table does not hold the id.
    static platform::Ref<OwnedCardModel> Create(int cardId);
    // Null when the item's metadata id is not a number or names no card.
    static platform::Ref<OwnedCardModel> FromInventoryItem(const InventoryItem& item);

    int get_CardId() const { return cardNumber_; }
    const std::shared_ptr<const CardDefinition>& get_Definition() const { return Definition; }
    void set_Definition(std::shared_ptr<const CardDefinition> definition);
    void CopyCardId(const OwnedCardModel& other) { SetCardNumber(other.cardNumber_); }

    // Parameter x (rarity + 1) x level; a card of level 0 counts as level 1.
    int GetPower() const;

    // The folder assets named after the card's type: its icon and four frame sprites.
    static constexpr const char* kTypeIconFormat = "CardTypes/{0}_icon";
    static constexpr const char* kTypeSpriteFormats[] = {"CardTypes/{0}_frame", "CardTypes/{0}_back",
                                                         "CardTypes/{0}_badge", "CardTypes/{0}_glow"};
    platform::Ref<platform::Sprite> GetTypeIcon() const { return TypeAsset(kTypeIconFormat); }
    platform::Ref<platform::Sprite> GetTypeSprite1() const { return TypeAsset(kTypeSpriteFormats[0]); }
    platform::Ref<platform::Sprite> GetTypeSprite2() const { return TypeAsset(kTypeSpriteFormats[1]); }
    platform::Ref<platform::Sprite> GetTypeSprite3() const { return TypeAsset(kTypeSpriteFormats[2]); }
    platform::Ref<platform::Sprite> GetTypeSprite4() const { return TypeAsset(kTypeSpriteFormats[3]); }

    std::shared_ptr<const CardDefinition> Definition;
    std::shared_ptr<const GrantedItemEntry> GrantSource;
    std::string ItemId;
    int Level = 0;
    ObservableValue<int> Changed;

private:
    // Null without a definition.
    platform::Ref<platform::Sprite> TypeAsset(const char* format) const;

    // The text id of the base follows the number.
    void SetCardNumber(int number) {
        cardNumber_ = number;
        CardId = std::to_string(number);
    }

    int cardNumber_ = 0;
};
