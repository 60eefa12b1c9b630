#pragma once

// The catalog's definitions as the rest of the game reads them: by item id as a kind, and by exact
// definition class. Lookups fail with an exception rather than answer null.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/catalog_item_def.h"
#include "game/framework/service_locator.h"
#include "game/framework/type_name_key.h"

class IItemCatalog : public virtual Service {
public:
    using Definitions = std::vector<std::shared_ptr<CatalogItemDef>>;

    virtual ~IItemCatalog() = default;

    virtual const Definitions& get_Items() const = 0;
    // Null when the id is not in the catalog.
    virtual std::shared_ptr<CatalogItemDef> FindById(std::string_view itemId) const = 0;
    // The definitions of exactly the class of that registered name, in catalog order; null when none.
    virtual const Definitions* OfClass(std::string_view className) const = 0;

    // The definition of the id as kind T (or a kind derived from it); std::out_of_range naming the id
    // and T when there is none or it is of another kind.
    template <class T>
    std::shared_ptr<T> GetDefinition(std::string_view itemId) const {
        std::shared_ptr<T> found = std::dynamic_pointer_cast<T>(FindById(itemId));
        if (!found)
            throw std::out_of_range("ItemCatalog: no " + TypeNameKey<T>() + " with item id " +
                                    std::string(itemId));
        return found;
    }

    // The first definition of exactly class T, in catalog order, that satisfies the predicate;
    // std::out_of_range naming T when none does.
    template <class T>
    std::shared_ptr<T> Find(const std::function<bool(const T&)>& predicate) const {
        const std::string name = TypeNameKey<T>();
        if (const Definitions* list = OfClass(name)) {
            for (const auto& definition : *list) {
                auto typed = std::static_pointer_cast<T>(definition);
                if (predicate(*typed)) return typed;
            }
        }
        throw std::out_of_range("ItemCatalog: no " + name + " matches");
    }
};
