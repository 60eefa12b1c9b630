#pragma once
// What HUD widgets share: a trigger skipped when the animator is missing, and a named child's
// component found when a widget wakes.
#include <string_view>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace BattleHudNames {

inline void Fire(const platform::Ref<platform::Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

template <class T>
platform::Ref<T> ChildComponent(const platform::GameObject& owner, std::string_view child) {
    platform::Transform* const found = owner.transform().Find(child);
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace BattleHudNames
