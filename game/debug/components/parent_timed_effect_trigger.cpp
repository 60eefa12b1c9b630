#include "game/debug/components/parent_timed_effect_trigger.h"

#include <optional>

#include "game/battle_fx/timed_effect_event_args.h"
#include "game/battle_fx/timed_effect_script.h"
#include "game/debug/components/component_names.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

void ParentTimedEffectTrigger::FindInParents(const platform::Transform& from) {
    effect_ = nullptr;
    for (platform::Transform* up = from.parent(); up != nullptr; up = up->parent()) {
        effect_ = up->gameObject().GetComponent<TimedEffectScript>().get();
        if (effect_ != nullptr) return;
    }
}

void ParentTimedEffectTrigger::Start() {
    FindInParents(transform());
    Fire();
    started_ = true;
}

void ParentTimedEffectTrigger::OnEnable() {
    if (started_) Fire();
}

void ParentTimedEffectTrigger::Fire() {
    if (effect_ == nullptr) {
        platform::Debug::LogWarning(component_names::kNoTimedEffect);
        return;
    }
    effect_->Trigger(TimedEffectEventArgs(std::optional<platform::RaycastHit>()));
}
