#pragma once

// Creation and destruction that reuse instances of prefabs carrying TOPoolableObject; other prefabs are
// instantiated and destroyed the ordinary way, so callers need not know which kind they hold.

#include <map>
#include <memory>

#include "game/framework/to_prefab_pool.h"

class TOObjectPool {
public:
    TOObjectPool() = delete;

    static constexpr const char* kNotFromPool = "TOObjectPool: ";
    static constexpr const char* kNotFromPoolEnd = " has a pooled-object component but no pool; destroyed";
    static constexpr const char* kNoComponent = "TOObjectPool: cannot preload ";
    static constexpr const char* kNoComponentEnd = ", it has no pooled-object component";

    static platform::GameObject* Instantiate(platform::GameObject& prefab);
    static platform::GameObject* InstantiateAt(platform::GameObject& prefab,
                                               const platform::Vector3& position,
                                               const platform::Quaternion& rotation);
    static void Destroy(platform::GameObject& object);
    static void Preload(platform::GameObject& prefab);
    static void DestroyPool(platform::GameObject& prefab);

    static bool Preloading() { return preloading_; }
    static void SetPreloading(bool preloading) { preloading_ = preloading; }
    // Forgets every pool (their instances stay as they are).
    static void Reset();

private:
    friend class TOPrefabPool;
    static platform::GameObject* Make(platform::GameObject& prefab,
                                      const std::optional<platform::Vector3>& position,
                                      const std::optional<platform::Quaternion>& rotation);
    static TOPrefabPool& PoolOf(TOPoolableObject& prefab);
    static int NextSerial() { return ++serial_; }

    static inline bool preloading_ = false;
    static inline int serial_ = 0;
    static inline std::map<int, std::unique_ptr<TOPrefabPool>> pools_;
};
