#pragma once

// Base of the backend's handler objects. Handlers are created by name from the handler types the game
// registers, once per name, and cached for the rest of the run.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "game/framework/type_name_key.h"

class ApiHandler {
public:
    virtual ~ApiHandler() = default;

    // Makes a handler type creatable by its name (TypeNameKey of H).
    template <class H>
    static void RegisterType() {
        factories()[TypeNameKey<H>()] = [] { return std::make_shared<H>(); };
    }

    // The handler cached under the name, or a new one of the type of that name. A name no registered
    // type has falls back to Fallback, created once and cached under Fallback's name. std::bad_cast when
    // the handler is no T (nothing is cached then).
    template <class T, class Fallback>
    static std::shared_ptr<T> GetOrCreate(const std::string& name) {
        if (const auto cached = cache().find(name); cached != cache().end()) return As<T>(cached->second);
        std::string key = name;
        std::function<std::shared_ptr<ApiHandler>()> create;
        if (const auto factory = factories().find(name); factory != factories().end()) {
            create = factory->second;
        } else {
            key = TypeNameKey<Fallback>();
            if (const auto cached = cache().find(key); cached != cache().end()) return As<T>(cached->second);
            create = [] { return std::make_shared<Fallback>(); };
        }
        const std::shared_ptr<ApiHandler> handler = create();
        std::shared_ptr<T> typed = As<T>(handler);
        cache()[key] = handler;
        return typed;
    }

    // The name of the handler that a factory uses for one item class.
    static std::string BuildKey(std::string_view factoryName, std::string_view itemClass) {
        std::string key(factoryName);
        key += '.';
        key += itemClass;
        return key;
    }
    template <class F>
    requires(!std::is_convertible_v<const F&, std::string_view>) static std::string
        BuildKey(const F& factory, std::string_view itemClass) {
        const std::string name = RuntimeTypeNameKey(factory);
        return BuildKey(std::string_view(name), itemClass);
    }

    static void ClearCache() { cache().clear(); }

private:
    template <class T>
    static std::shared_ptr<T> As(const std::shared_ptr<ApiHandler>& handler) {
        if (!handler) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(handler);
        if (!typed) throw std::bad_cast();
        return typed;
    }

    static std::map<std::string, std::shared_ptr<ApiHandler>, std::less<>>& cache();
    static std::map<std::string, std::function<std::shared_ptr<ApiHandler>()>, std::less<>>& factories();
};
