/*
 * Fills two parallel arrays index by index, clearing each slot first so that a missing prefab
 * leaves null there, not an earlier object.
 */
#include "game/ui/online_battle_view.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

void OnlineBattleView::Setup() {
    for (std::size_t i = 0; i < kParts; ++i) {
        instances_[i] = nullptr;
        parts_[i] = nullptr;
        if (!Prefabs[i]) continue;
        instances_[i] = platform::Object::Instantiate(Prefabs[i], &transform(), false);
        if (instances_[i]) parts_[i] = instances_[i]->GetComponent<BaseBehaviour>();
    }
}
