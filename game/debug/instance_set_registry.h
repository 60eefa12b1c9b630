#pragma once

// Live instances per type, for the debug tools. An instance is registered under a type (usually its own
// and its bases'); a repeated add or a removal of an absent instance only warns. Main thread only.

#include <algorithm>
#include <cstddef>
#include <map>
#include <typeindex>
#include <vector>

#include "game/framework/debug_log.h"
#include "game/framework/type_name_key.h"

class InstanceSetRegistry {
public:
    InstanceSetRegistry() = delete;

    template <class T>
    static void Add(T* instance) {
        std::vector<void*>& set = sets()[std::type_index(typeid(T))];
        if (std::find(set.begin(), set.end(), instance) != set.end()) {
            DebugLog::LogWarning("InstanceSetRegistry: already registered under " + TypeNameKey<T>());
            return;
        }
        set.push_back(instance);
    }
    template <class T>
    static void Remove(T* instance) {
        const auto it = sets().find(std::type_index(typeid(T)));
        if (it != sets().end()) {
            const auto found = std::find(it->second.begin(), it->second.end(), instance);
            if (found != it->second.end()) {
                it->second.erase(found);
                return;
            }
        }
        DebugLog::LogWarning("InstanceSetRegistry: not registered under " + TypeNameKey<T>());
    }
    // Under T and each of the listed bases.
    template <class T, class... Bases>
    static void Unregister(T* instance) {
        Remove<T>(instance);
        (Remove<Bases>(static_cast<Bases*>(instance)), ...);
    }

    template <class T>
    static std::vector<T*> GetAll() {
        std::vector<T*> all;
        const auto it = sets().find(std::type_index(typeid(T)));
        if (it == sets().end()) return all;
        for (void* instance : it->second) all.push_back(static_cast<T*>(instance));
        return all;
    }
    template <class T>
    static std::size_t Count() {
        const auto it = sets().find(std::type_index(typeid(T)));
        return it == sets().end() ? 0 : it->second.size();
    }

    static void Clear() { sets().clear(); }

private:
    static std::map<std::type_index, std::vector<void*>>& sets() {
        static std::map<std::type_index, std::vector<void*>> all;
        return all;
    }
};
