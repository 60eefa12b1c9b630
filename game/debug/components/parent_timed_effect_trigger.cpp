#include "game/debug/components/parent_timed_effect_trigger.h"

#include <optional>

#include "game/battle_fx/timed_effect_event_args.h"
#include "game/battle_fx/timed_effect_script.h"
#include "game/debug/components/component_names.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

void ParentTimedEffectTrigger::FindInParents(const platform::Transform& from) {
    const platform::Transform* const parent = from.parent();
    effect_ = parent ? parent->gameObject().GetComponentInParent<TimedEffectScript>(true).get() : nullptr;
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
