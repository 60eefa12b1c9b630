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
    ParticleSystem::RegisterType(registry);
}

}  // namespace platform
