/*
 * Ties a prefab's pool to the life of the action, with Prepare filling it and Release destroying
 * it; an unset prefab makes both do nothing.
 */
#include "game/battle_fx/effects/pooled_prefab_action.h"

#include "game/framework/to_object_pool.h"
#include "game/framework/to_poolable_object.h"

void PooledPrefabAction::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<PooledPrefabAction>()) return;
    // The base type has its own guard, as it may already be registered when this type is not.
    if (!registry.find<BattleEffectAction>())
        registry.add<BattleEffectAction>("BattleEffectAction").base<platform::ScriptableObject>();
    registry.add<PooledPrefabAction>("PooledPrefabAction")
        .base<BattleEffectAction>()
        .field("prefab", &PooledPrefabAction::prefab);
}

void PooledPrefabAction::Prepare() {
    if (prefab) TOObjectPool::Preload(*prefab);
}

void PooledPrefabAction::Release() {
    if (prefab && prefab->GetComponent<TOPoolableObject>()) TOObjectPool::DestroyPool(*prefab);
}
