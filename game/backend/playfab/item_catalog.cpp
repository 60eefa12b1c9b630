/*
 * Keeps the catalog's ordered list together with two maps built from it, and answers lookups from
 * those maps with a null pointer on a miss.
 */
#include "game/backend/playfab/item_catalog.h"

#include <stdexcept>

void ItemCatalog::SetItems(Definitions definitions) {
    std::map<std::string, std::shared_ptr<CatalogItemDef>, std::less<>> byId;
    std::map<std::string, Definitions, std::less<>> byClass;
    // Both maps grow in locals and reach the members after the loop, so a throw midway changes
    // nothing.
    for (const auto& definition : definitions) {
        if (!definition) throw std::invalid_argument("ItemCatalog: a null definition");
        if (!byId.emplace(definition->ItemId, definition).second)
            throw std::invalid_argument("ItemCatalog: item id " + definition->ItemId + " appears twice");
        byClass[RuntimeTypeNameKey(*definition)].push_back(definition);
    }
    items_ = std::move(definitions);
    byId_ = std::move(byId);
    byClass_ = std::move(byClass);
}

std::shared_ptr<CatalogItemDef> ItemCatalog::FindById(std::string_view itemId) const {
    const auto it = byId_.find(itemId);
    return it == byId_.end() ? nullptr : it->second;
}

// The pointer leads into byClass_, so a later SetItems leaves it dangling.
const IItemCatalog::Definitions* ItemCatalog::OfClass(std::string_view className) const {
    const auto it = byClass_.find(className);
    return it == byClass_.end() ? nullptr : &it->second;
}
