/*
 * Files each non-null definition under its id and its runtime class; a repeated id throws, so no
 * partly filled index is ever constructed.
 */
#include "game/backend/catalog_index.h"

CatalogIndex::CatalogIndex(const std::vector<std::shared_ptr<CatalogItemDefinition>>& definitions) {
    for (const auto& definition : definitions) {
        if (!definition) continue;
        if (!byId_.emplace(definition->ItemId, definition).second)
            throw std::invalid_argument("CatalogIndex: item id " + definition->ItemId + " appears twice");
        byClass_[std::type_index(typeid(*definition))].push_back(definition);
    }
}
