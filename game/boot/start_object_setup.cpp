/*
 * Creates the set-up copy from resources and names it; a null start object or failed instantiation
 * gives an empty reference.
 */
#include "game/boot/start_object_setup.h"

#include "game/framework/transform_util.h"

platform::Ref<platform::GameObject> StartObjectSetup::Configure(platform::GameObject* startObject) {
    if (!startObject) return nullptr;
    const platform::Ref<platform::GameObject> copy =
        TransformUtil::InstantiateFromResources(*startObject, kPrefabPath, "");
    if (copy) copy->setName(kInstanceName);
    return copy;
}
