#include "platform/anim/anim_types.h"

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/type_registry.h"

namespace platform {

void RegisterAnimTypes(TypeRegistry& registry) {
    // Clips come from code; a document only adds the component.
    registry.add<Animation>("Animation").base<Behaviour>();
    // Parameters and states are set by the components that drive it.
    registry.add<Animator>("Animator").base<Behaviour>();
    registry.add<ParticleSystem>("ParticleSystem")
        .base<Behaviour>()
        .property<float>(
            "duration", [](const ParticleSystem& p) { return p.duration(); },
            [](ParticleSystem& p, float v) { p.setDuration(v); })
        .property<bool>(
            "loop", [](const ParticleSystem& p) { return p.loop(); }, [](ParticleSystem& p, bool v) { p.setLoop(v); })
        .property<float>(
            "startLifetime", [](const ParticleSystem& p) { return p.startLifetime(); },
            [](ParticleSystem& p, float v) { p.setStartLifetime(v); })
        .property<float>(
            "emissionRate", [](const ParticleSystem& p) { return p.emissionRate(); },
            [](ParticleSystem& p, float v) { p.setEmissionRate(v); })
        .property<int>(
            "maxParticles", [](const ParticleSystem& p) { return p.maxParticles(); },
            [](ParticleSystem& p, int v) { p.setMaxParticles(v); });
}

}  // namespace platform
