/*
 * Switches an optional target on or off, with a delayed variant that goes through a call by method
 * name.
 */
#include "game/debug/views/delayed_activator.h"

#include "platform/core/type_registry.h"

void DelayedActivator::Show() {
    if (Target) Target->SetActive(true);
}

void DelayedActivator::Hide() {
    if (Target) Target->SetActive(false);
}

void DelayedActivator::ShowDelayed() { Invoke(kShowMethod, Delay); }

void DelayedActivator::CancelAndHide() {
    // Without this a pending Show would switch the target back on after the hide.
    CancelInvoke(kShowMethod);
    Hide();
}

void DelayedActivator::RegisterType(platform::TypeRegistry& registry) {
    registry.add<DelayedActivator>("DelayedActivator")
        .base<platform::Behaviour>()
        .field("Target", &DelayedActivator::Target)
        .field("Delay", &DelayedActivator::Delay)
        .method(kShowMethod, &DelayedActivator::Show);
}
