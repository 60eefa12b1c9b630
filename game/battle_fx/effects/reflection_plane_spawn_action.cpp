/*
 * Answers an effect event by taking the prefab from the object pool and handing its
 * ScreenReflectionPlane the opposite fighter's index.
 */
#include "game/battle_fx/effects/reflection_plane_spawn_action.h"

#include "game/battle_fx/effects/effect_placement.h"
#include "game/battle_fx/effects/screen_reflection_plane.h"
#include "game/framework/to_object_pool.h"

void ReflectionPlaneSpawnAction::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<ReflectionPlaneSpawnAction>()) return;
    // The base type goes in first, since the entry below names it as its base.
    PooledPrefabAction::RegisterType(registry);
    registry.add<ReflectionPlaneSpawnAction>("ReflectionPlaneSpawnAction").base<PooledPrefabAction>();
}

void ReflectionPlaneSpawnAction::OnEvent(int player, const void*, int) {
    if (!prefab) return;
    platform::GameObject* const instance = TOObjectPool::Instantiate(*prefab);
    if (!instance) return;
    // A prefab without the plane component still spawns; it just gets no fighter.
    if (const platform::Ref<ScreenReflectionPlane> plane = instance->GetComponent<ScreenReflectionPlane>())
        plane->set_Player(EffectPlacement::OtherPlayer(player));
}
