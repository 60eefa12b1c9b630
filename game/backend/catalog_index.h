#pragma once

// The catalog's item definitions by id and by exact definition class, in catalog order.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "game/backend/catalog_item_definition.h"
#include "game/framework/type_name_key.h"

class CatalogIndex {
public:
    // std::invalid_argument for an id that appears twice.
    explicit CatalogIndex(const std::vector<std::shared_ptr<CatalogItemDefinition>>& definitions);

    // The definition of the id; std::runtime_error naming the id and T when there is none or it is no T.
    template <class T>
    std::shared_ptr<T> Get(std::string_view itemId) const {
        const auto it = byId_.find(itemId);
        std::shared_ptr<T> found = it == byId_.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
        if (!found)
            throw std::runtime_error("CatalogIndex: no " + TypeNameKey<T>() + " with id " +
                                     std::string(itemId));
        return found;
    }

    // The first definition of exactly class T, in catalog order, that satisfies the predicate;
    // std::runtime_error naming T when none does (a base class of the definitions has none of its own).
    template <class T>
    std::shared_ptr<T> Find(const std::function<bool(const T&)>& predicate) const {
        const auto it = byClass_.find(std::type_index(typeid(T)));
        if (it != byClass_.end()) {
            for (const auto& definition : it->second) {
                auto typed = std::static_pointer_cast<T>(definition);
                if (predicate(*typed)) return typed;
            }
        }
        throw std::runtime_error("CatalogIndex: no " + TypeNameKey<T>() + " matches");
    }

private:
    std::map<std::string, std::shared_ptr<CatalogItemDefinition>, std::less<>> byId_;
    std::map<std::type_index, std::vector<std::shared_ptr<CatalogItemDefinition>>> byClass_;
};
