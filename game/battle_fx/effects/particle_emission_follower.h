#pragma once
// Turns the emission of its effect's particle systems on and off with the effect's active flag (the
// nearest ancestor's TimedEffectScript). Without such an ancestor it logs one warning and stays idle.
#include <vector>

#include "game/battle_fx/timed_effect_script.h"
#include "game/framework/base_behaviour.h"
#include "platform/anim/particle_system.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

class ParticleEmissionFollower : public BaseBehaviour {
public:
    static constexpr const char* kNoSource = "ParticleEmissionFollower: no timed effect above it, idle";
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;
    void Update() override;

private:
    platform::Ref<TimedEffectScript> source_;
    std::vector<platform::Ref<platform::ParticleSystem>> systems_;
    bool lastActive_ = false;
};
