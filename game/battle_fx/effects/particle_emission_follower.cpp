/*
 * Start gathers the particle systems and notes the current flag; Update then writes to them only
 * when the flag differs from the noted one.
 */
#include "game/battle_fx/effects/particle_emission_follower.h"

#include "game/framework/debug_log.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

void ParticleEmissionFollower::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<ParticleEmissionFollower>()) return;
    registry.add<ParticleEmissionFollower>("ParticleEmissionFollower").base<platform::Behaviour>();
}

void ParticleEmissionFollower::Start() {
    source_ = TimedEffectScript::NearestAbove(transform());
    if (!source_) {
        DebugLog::LogWarning(kNoSource);
        return;
    }
    // The search begins at the effect's object, not at this one, so systems in sibling branches
    // are included, inactive ones too. Systems added later are not picked up.
    systems_ = source_->gameObject().GetComponentsInChildren<platform::ParticleSystem>(true);
    lastActive_ = source_->active;
}

void ParticleEmissionFollower::Update() {
    if (!source_ || source_->active == lastActive_) return;
    lastActive_ = source_->active;
    for (const platform::Ref<platform::ParticleSystem>& system : systems_) {
        if (system) system->setEmissionEnabled(lastActive_);
    }
}
