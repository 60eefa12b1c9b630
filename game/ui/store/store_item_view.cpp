/*
 * Fills a list row from the bound store item and passes button clicks to the owner. A data change
 * looks up the item and runs the fill chosen by Kind, which writes to whichever widgets are set.
 * Names and prices come from the item itself, while icon, description, count and stars come from
 * the master-data catalog record with the same item id. Texts and icons a fill does not reach keep
 * what they showed before, which matters when a view is bound again.
 */
#include "game/ui/store/store_item_view.h"

#include <charconv>
#include <exception>

#include "game/data/catalog_item_definition.h"
#include "game/data/currency_item_def.h"
#include "game/backend/playfab/i_product_registry.h"
#include "game/data/item_type.h"
#include "game/backend/playfab/store_item.h"
#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"
#include "game/framework/game_object_util.h"
#include "game/framework/service_locator.h"
#include "game/ui/store/store_item_data.h"
#include "game/ui/store/store_names.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

void SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

std::string ProductPriceText(const std::string& itemId) {
    const IProductRegistry* products = ServiceLocator::Find<IProductRegistry>();
    return products ? products->GetPriceText(itemId) : std::string();
}

}  // namespace

// The pointer leads into the bound data object and is no copy, so fetch it again after a data
// change instead of keeping it.
const StoreItem* StoreItemView::Item() const {
    const platform::Ref<StoreItemData> data = Data().as<StoreItemData>();
    return data && data->Item ? &*data->Item : nullptr;
}

void StoreItemView::Awake() {
    ListItemView::Awake();
    // The listeners go through the click methods, which read the owner's callback at click time,
    // so the owner may set or replace callbacks after this has run.
    if (BuyPrimaryButton) BuyPrimaryButton->AddListener([this] { BuyPrimaryClicked(); });
    if (BuySecondaryButton) BuySecondaryButton->AddListener([this] { BuySecondaryClicked(); });
    if (BuyFirstCurrencyButton) BuyFirstCurrencyButton->AddListener([this] { BuyFirstCurrencyClicked(); });
}

void StoreItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    const StoreItem* item = Item();
    if (!item) return;
    switch (Kind) {
        case 0:
            FillCurrencyPack(*item);
            break;
        case 1:
        case 2:
            FillStandard(*item);
            break;
        case 3:
            FillTyped(*item);
            break;
        default:
            break;
    }
}

void StoreItemView::BuyPrimaryClicked() {
    if (OnBuyPrimary) OnBuyPrimary(*this);
}

void StoreItemView::BuySecondaryClicked() {
    if (OnBuySecondary) OnBuySecondary(*this);
}

void StoreItemView::BuyFirstCurrencyClicked() {
    if (OnBuyFirstCurrency) OnBuyFirstCurrency(*this);
}

// An item whose definition is not a currency pack changes nothing. An amount of 500 shows as
// "x500". The price is the product registry's text for the item id, and empty without a registry.
void StoreItemView::FillCurrencyPack(const StoreItem& item) {
    const auto* pack = dynamic_cast<const CurrencyItemDef*>(item.get_Definition().get());
    if (!pack) return;
    SetText(CountText, StoreNames::kCountPrefix + std::to_string(pack->Amount));
    SetText(NameText, pack->get_DisplayName());
    SetText(PrimaryPriceText, ProductPriceText(pack->get_ItemId()));
    // Without a catalog record the icon stays as it was.
    if (const auto record = MasterDataStore::Instance().CatalogItems.TryGet(pack->get_ItemId());
        record && Icon) {
        Icon->setSprite(ResourceCache::GetSprite(record->IconName));
    }
}

// A price of 0 hides the price objects and writes the free text; any other price shows them again,
// so a reused view recovers from a free item.
void StoreItemView::FillPrimaryPrice(const StoreItem& item) {
    const std::int32_t price = item.get_Prices().GetPrice(StoreNames::PrimaryCurrencyCode);
    for (const platform::Ref<platform::GameObject>& object : PrimaryPriceObjects) {
        if (object) GameObjectUtil::SetActiveIfChanged(*object, price != 0);
    }
    SetText(PrimaryPriceText, price != 0 ? std::to_string(price) : std::string(StoreNames::kFreePriceText));
}

void StoreItemView::FillStandard(const StoreItem& item) {
    const CatalogItemDef* definition = item.get_Definition().get();
    if (!definition) return;
    SetText(NameText, definition->get_DisplayName());
    FillPrimaryPrice(item);
    SetText(SecondaryPriceText,
            std::to_string(item.get_Prices().GetPrice(StoreNames::SecondaryCurrencyCode)));
    // Name and prices are already written here, so an item without a catalog record still shows
    // them. DetailArea gates everything below, the icon included.
    const auto record = MasterDataStore::Instance().CatalogItems.TryGet(definition->get_ItemId());
    if (!record || !DetailArea) return;
    SetText(DetailText, record->Description);
    SetText(CountText, platform::Format(StoreNames::kCountFormat, {record->Count}));
    const std::size_t stars = StarCount(record->get_TypeCode());
    // The loop visits every star object, so stars left on by an earlier item go off. With five
    // objects and a type code of "3", indices 0 to 2 are on and 3 and 4 off; a count above the
    // number of objects turns all on.
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        if (Stars[i]) GameObjectUtil::SetActiveIfChanged(*Stars[i], i < stars);
    }
    if (Icon) Icon->setSprite(ResourceCache::GetSprite(record->IconName));
}

// The secondary price text carries the item type's name here, not a price.
void StoreItemView::FillTyped(const StoreItem& item) {
    const CatalogItemDef* definition = item.get_Definition().get();
    if (!definition) return;
    SetText(NameText, definition->get_DisplayName());
    FillPrimaryPrice(item);
    SetText(SecondaryPriceText, ItemTypeName(definition->get_ItemType()));
}

// The result points into the dictionary, so the dictionary must outlive it; do not pass a
// temporary.
const std::string* StoreItemView::Lookup(const Dictionary& dictionary, const std::string& key) {
    const auto it = dictionary.find(key);
    return it == dictionary.end() ? nullptr : &it->second;
}

StoreItemView::Dictionary StoreItemView::ParseDictionary(const std::string* json) {
    if (!json) return {};
    // The parser reports bad text by throwing; catching it here keeps one malformed text from
    // breaking the caller.
    try {
        return CatalogItemDef::ParseCustomData(json);
    } catch (const std::exception& error) {
        platform::Debug::LogWarning(std::string(kNotADictionary) + error.what());
        return {};
    }
}

std::size_t StoreItemView::StarCount(const std::string& typeCode) {
    long long value = 0;
    const char* const end = typeCode.data() + typeCode.size();
    const auto [last, error] = std::from_chars(typeCode.data(), end, value);
    // The whole text must be the number: "3" gives 3, while "3a", an empty text, "-2" and a value
    // too large for long long all give 0.
    if (error != std::errc() || last != end || value <= 0) return 0;
    return static_cast<std::size_t>(value);
}
