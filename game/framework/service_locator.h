#pragma once

// The registry of services: any script finds a service by its type. Entries keep registration order and
// are never removed one by one; a lookup answers the first entry whose object is a T (its class, a base
// or an interface it implements), whatever type it was registered under.
//
// A service is either a scene component (kept as a handle, so once destroyed it no longer matches) or a
// plain object deriving from Service (held by the registry when handed over as a shared pointer).
// Main thread only.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/framework/life_guard.h"
#include "game/framework/type_name_key.h"
#include "platform/core/object.h"

// Root of the services that are not scene components. Its life token lets deferred callbacks see that
// it is gone (WhileAlive).
class Service {
public:
    virtual ~Service() = default;
    std::weak_ptr<const void> lifeToken() const { return life_.lifeToken(); }

private:
    LifeToken life_;
};

class ServiceLocator {
public:
    ServiceLocator() = delete;

    static constexpr const char* kMissingPrefix = "ServiceLocator: no service registered for ";

    // Appends the object (a null one adds an entry that never matches) and answers it.
    template <class T>
    static T* Register(T* service) {
        static_assert(std::is_base_of_v<platform::Object, T> || std::is_base_of_v<Service, T>,
                      "a service is a scene object or derives from Service");
        Entry entry;
        if constexpr (std::is_base_of_v<platform::Object, T>) {
            entry.object = platform::Ref<platform::Object>(service);
        } else {
            entry.plain = service;
        }
        entries().push_back(std::move(entry));
        return service;
    }
    template <class T>
    requires(std::is_base_of_v<platform::Object, T> ||
             std::is_base_of_v<Service, T>) static T& Register(T& service) {
        return *Register(&service);
    }
    // The registry keeps the object alive until Clear.
    template <class T>
    static std::shared_ptr<T> Register(std::shared_ptr<T> service) {
        static_assert(std::is_base_of_v<Service, T>, "a shared service derives from Service");
        Register(service.get());
        entries().back().owner = service;
        return service;
    }
    template <class T>
    static platform::Ref<T> Register(const platform::Ref<T>& service) {
        Register(service.get());
        return service;
    }

    // The name the backend set-up uses; identical to Register.
    template <class S>
    static decltype(auto) Add(S&& service) {
        return Register(std::forward<S>(service));
    }

    // The first matching service; std::runtime_error naming T when there is none.
    template <class T>
    static T& Get() {
        if (T* found = Find<T>()) return *found;
        throw std::runtime_error(kMissingPrefix + TypeNameKey<T>());
    }

    // The first matching service, or null.
    template <class T>
    static T* Find() {
        for (const Entry& entry : entries()) {
            if (T* match = entry.as<T>()) return match;
        }
        return nullptr;
    }

    static void Clear() { entries().clear(); }
    static std::size_t Count() { return entries().size(); }
    // The registered objects' own type names, in registration order (a destroyed object: empty).
    static std::vector<std::string> TypeNames();

private:
    struct Entry {
        platform::Ref<platform::Object> object;
        Service* plain = nullptr;
        std::shared_ptr<Service> owner;

        template <class T>
        T* as() const {
            if (plain) return dynamic_cast<T*>(plain);
            return dynamic_cast<T*>(object.get());
        }
    };

    static std::vector<Entry>& entries();
};
