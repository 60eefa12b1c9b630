#pragma once
// An amount of a currency (or another counted item) as granted; its icon is named by the currency code.
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/currency_item_def.h"
#include "game/data/granted_item_entry.h"
#include "game/data/has_origin.h"
#include "game/data/resource_cache.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

class CurrencyItemModel : public IHasOrigin {
public:
    explicit CurrencyItemModel(const CurrencyItemDef& definition)
        : ItemId(definition.ItemId),
          Amount(definition.Amount),
          DisplayName(definition.DisplayName),
          CurrencyCode(definition.CurrencyCode),
          iconName_(definition.CurrencyCode) {}

    // Cached once found.
    platform::Ref<platform::Sprite> GetIcon() {
        if (!icon_) icon_ = ResourceCache::GetIconSprite(iconName_);
        return icon_;
    }

    std::shared_ptr<const GrantedItemEntry> GrantSource;
    std::string ItemId;
    std::int32_t Amount = 0;
    std::string DisplayName;
    std::string CurrencyCode;

private:
    std::string iconName_;
    platform::Ref<platform::Sprite> icon_;
};
