#pragma once
// What HUD widgets share: a trigger skipped when the animator is missing, a named child's component
// found when a widget wakes, and a prefab button bound to a widget's command.
#include <initializer_list>
#include <string_view>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"

namespace BattleHudNames {

inline void Fire(const platform::Ref<platform::Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

// A widget's triggers made ready when it wakes, so a fight's first use of them allocates nothing.
inline void Prepare(const platform::Ref<platform::Animator>& animator,
                    std::initializer_list<std::string_view> triggers) {
    if (animator) animator->Prepare(triggers);
}

template <class T>
platform::Ref<T> ChildComponent(const platform::GameObject& owner, std::string_view child) {
    platform::Transform* const found = owner.transform().Find(child);
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}

// The button, when there is one, runs the command while the widget lives.
template <class T>
void OnClick(const platform::Ref<platform::Button>& button, const platform::Ref<T>& widget,
             void (T::*command)()) {
    if (!button) return;
    button->AddListener([widget, command] {
        if (T* const live = widget.get()) (live->*command)();
    });
}

}  // namespace BattleHudNames
