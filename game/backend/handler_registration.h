#pragma once

// How the two item factories make their kinds and handlers known by name: each row of the item-class
// table names a kind; the kind's class is registered under its own name and its handler under the
// name the factory forms from its class name and the item class (the default handler serves classes
// whose handler would be the default anyway).

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "game/backend/api_handler.h"
#include "platform/backend/title_contract.h"
#include "platform/core/type_registry.h"

using KindRegistration = std::function<void(const std::string& handlerName)>;

template <class Kind, class Handler, class DefaultHandler>
KindRegistration RegisterKindAs(const char* kindName) {
    return [kindName](const std::string& handlerName) {
        auto& registry = platform::TypeRegistry::instance();
        registry.add<Kind>(kindName);
        if constexpr (!std::is_same_v<Handler, DefaultHandler>) {
            registry.add<Handler>(handlerName);
            ApiHandler::RegisterType<Handler>();
        }
    };
}

// Runs the registration of each table row's kind (the row's field names it); std::logic_error for a
// kind the factory does not know.
inline void RegisterItemClasses(
    const std::string& factoryName, const std::map<std::string, KindRegistration>& kinds,
    const char* platform::backend::title_contract::item_class::Entry::*kindField) {
    for (const auto& entry : platform::backend::title_contract::item_class::kTable) {
        const auto kind = kinds.find(entry.*kindField);
        if (kind == kinds.end()) throw std::logic_error(std::string("no kind ") + entry.*kindField);
        kind->second(ApiHandler::BuildKey(factoryName, entry.itemClass));
    }
}
