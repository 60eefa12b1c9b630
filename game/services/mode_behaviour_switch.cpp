/*
 * Keeps one behaviour per kind in a fixed array and enables or disables a chosen set of them
 * through a bit mask. Register and Unregister fill and clear the slots that SetGroupEnabled walks.
 * A single shared switch is handed out by get_Instance.
 */
#include "game/services/mode_behaviour_switch.h"

#include <string>

#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"

namespace {

platform::Ref<ModeBehaviourSwitch>& cached() {
    static platform::Ref<ModeBehaviourSwitch> instance;
    return instance;
}

bool validKind(int kind) { return kind >= 0 && kind < ModeBehaviourSwitch::kKindCount; }

}  // namespace

platform::Ref<ModeBehaviourSwitch> ModeBehaviourSwitch::get_Instance() {
    if (cached()) return cached();
    if (ModeBehaviourSwitch* found = ServiceLocator::Find<ModeBehaviourSwitch>()) {
        cached() = platform::Ref<ModeBehaviourSwitch>(found);
        return cached();
    }
    cached() = platform::GameObject::Create(kObjectName)->AddComponent<ModeBehaviourSwitch>();
    // Registered as well as cached, so a lookup through the locator reaches this same object.
    ServiceLocator::Register<ModeBehaviourSwitch>(cached());
    return cached();
}

void ModeBehaviourSwitch::Register(int kind, const platform::Ref<platform::Behaviour>& behaviour) {
    if (validKind(kind)) behaviours_[static_cast<std::size_t>(kind)] = behaviour;
}

platform::Ref<platform::Behaviour> ModeBehaviourSwitch::Get(int kind) const {
    return validKind(kind) ? behaviours_[static_cast<std::size_t>(kind)] : nullptr;
}

void ModeBehaviourSwitch::Unregister(int kind, const platform::Behaviour* behaviour) {
    // When another behaviour has taken over the slot, a late call for the earlier one must not
    // clear it.
    if (validKind(kind) && behaviours_[static_cast<std::size_t>(kind)] == behaviour)
        behaviours_[static_cast<std::size_t>(kind)] = nullptr;
}

void ModeBehaviourSwitch::SetGroupEnabled(int mask, bool enabled) {
    for (int kind = 0; kind < kKindCount; ++kind) {
        const platform::Ref<platform::Behaviour>& behaviour = behaviours_[static_cast<std::size_t>(kind)];
        // Bit n selects kind n: mask 24 is binary 11000, so only kinds 3 and 4 pass. Empty slots
        // are skipped, and bits above 4 have no effect.
        if ((mask & (1 << kind)) == 0 || !behaviour) continue;
        DebugLog::Log("ModeBehaviourSwitch: kind " + std::to_string(kind) + " -> " + (enabled ? "on" : "off"));
        behaviour->setEnabled(enabled);
    }
}
