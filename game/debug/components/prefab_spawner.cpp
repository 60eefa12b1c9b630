#include "game/debug/components/prefab_spawner.h"

#include "game/debug/components/component_names.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"

platform::Ref<platform::GameObject> PrefabSpawner::SpawnFor(platform::GameObject& source) {
    const platform::Ref<platform::GameObject> prefab =
        platform::Resources::Load<platform::GameObject>(component_names::kSpawnedPrefabPath);
    if (!prefab) {
        platform::Debug::LogError(component_names::kNoSpawnedPrefab);
        return nullptr;
    }
    const platform::Ref<platform::GameObject> copy = platform::Object::Instantiate(prefab);
    SpawnedPrefabSettings& settings = *copy->GetComponent<SpawnedPrefabSettings>();
    const PrefabSpawnSource& from = *source.GetComponent<PrefabSpawnSource>();
    settings.firstReference = from.firstReference;
    settings.text.clear();
    settings.number = 0;
    settings.secondReference = from.secondReference;
    settings.firstFlag = true;
    settings.secondFlag = true;
    settings.thirdFlag = true;
    settings.lastFlag = false;
    copy->SetActive(true);
    return copy;
}

void PrefabSpawner::RegisterTypes(platform::TypeRegistry& registry) {
    registry.add<PrefabSpawnSource>("PrefabSpawnSource")
        .base<platform::Behaviour>()
        .field("firstReference", &PrefabSpawnSource::firstReference)
        .field("secondReference", &PrefabSpawnSource::secondReference);
    registry.add<SpawnedPrefabSettings>("SpawnedPrefabSettings")
        .base<platform::Behaviour>()
        .field("firstReference", &SpawnedPrefabSettings::firstReference)
        .field("text", &SpawnedPrefabSettings::text)
        .field("number", &SpawnedPrefabSettings::number)
        .field("secondReference", &SpawnedPrefabSettings::secondReference)
        .field("firstFlag", &SpawnedPrefabSettings::firstFlag)
        .field("secondFlag", &SpawnedPrefabSettings::secondFlag)
        .field("thirdFlag", &SpawnedPrefabSettings::thirdFlag)
        .field("lastFlag", &SpawnedPrefabSettings::lastFlag);
    registry.add<PrefabSpawner>("PrefabSpawner").base<BaseBehaviour>();
}
