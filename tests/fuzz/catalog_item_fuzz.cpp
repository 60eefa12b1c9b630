// A title catalog through CatalogItemFactory::Create and ItemCatalog::SetItems, and the same bytes as a
// custom-data text: any input either builds definitions that the catalog finds again by id, or fails
// with the catalog's own errors.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/data/catalog_data_error.h"
#include "game/backend/playfab/catalog_item_factory.h"
#include "game/data/chest_item_def.h"
#include "game/backend/playfab/item_catalog.h"
#include "platform/backend/title_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        (void)CatalogItemDef::ParseCustomData(&text);
    } catch (const CatalogDataError&) {
    }
    ChestItemDef chest;
    try {
        chest.Init("chest", nullptr, "", {}, text);
        if (chest.Tiers.size() > size) std::abort();
    } catch (const CatalogDataError&) {
    }

    platform::backend::TitleData title;
    try {
        title = platform::backend::TitleData::Parse(text, {}, {});
    } catch (const platform::backend::TitleDataError&) {
        return 0;
    }
    const auto* items = title.Catalog("");
    if (!items) return 0;
    const CatalogItemFactory factory;
    IItemCatalog::Definitions definitions;
    for (const auto& item : *items) {
        try {
            auto definition = factory.Create(item);
            if (definition->ItemId != item.ItemId) std::abort();
            (void)definition->ToString();
            definitions.push_back(std::move(definition));
        } catch (const CatalogDataError& e) {
            if (std::string(e.what()).find(item.ItemId) == std::string::npos) std::abort();
        }
    }
    ItemCatalog catalog(definitions);  // ids are unique within a catalog version
    for (const auto& definition : definitions) {
        if (catalog.GetDefinition<CatalogItemDef>(definition->ItemId) != definition) std::abort();
    }
    return 0;
}
