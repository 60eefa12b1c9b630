#pragma once

// The pooled-object component: a prefab carrying it gets a pool (TOObjectPool), and every instance the
// pool makes carries it too. The first five fields are the prefab's settings.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/type_registry.h"

class TOPrefabPool;

class TOPoolableObject : public platform::Behaviour {
public:
    static constexpr const char* kComponentMenu = "TesmarkOrlith/TOPoolableObject";
    static void RegisterType(platform::TypeRegistry& registry);

    int poolLimit = 10;
    int preloadCount = 0;
    bool keepAcrossScenes = false;
    bool lifecycleMessages = true;
    bool activationMessages = false;

    int serialNumber() const { return serialNumber_; }
    int useCount() const { return useCount_; }
    bool available() const { return available_; }
    bool preloaded() const { return preloaded_; }
    bool createdByPool() const { return createdByPool_; }
    TOPrefabPool* pool() const { return pool_; }

    // Takes back every instance of this one's pool that is in use; how many (0 without a pool).
    int ReturnAllToPool();
    // The instances of this one's pool that still exist; none without a pool.
    std::vector<TOPoolableObject*> LiveInstances(bool onlyInUse) const;

protected:
    void Awake() override { woken_ = true; }
    void OnDestroy() override { HandleDestroy(); }

private:
    friend class TOPrefabPool;
    friend class TOObjectPool;

    // Reached by the engine's destruction and by the pool's destruction message; the latter only marks
    // the return.
    void HandleDestroy();

    bool available_ = false;
    bool createdByPool_ = false;
    bool returning_ = false;
    bool preloaded_ = false;
    bool woken_ = false;
    TOPrefabPool* pool_ = nullptr;
    int serialNumber_ = 0;
    int useCount_ = 0;
};
