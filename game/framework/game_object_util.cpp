#include "game/framework/game_object_util.h"

#include <vector>

void GameObjectUtil::SetActiveIfChanged(platform::GameObject& object, bool active) {
    if (object.activeSelf() != active) object.SetActive(active);
}

void GameObjectUtil::DestroyChildren(platform::Transform& transform) {
    for (int i = 0; i < transform.childCount(); ++i)
        platform::Object::Destroy(transform.GetChild(i).gameObject());
}
