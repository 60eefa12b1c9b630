/*
 * Adds the offset to the render queue of a shared material, taken from the renderer in Start or,
 * on an object without one, from the projector in a delayed call.
 */
#include "game/battle_fx/effects/render_queue_offset.h"

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/projector.h"
#include "platform/render/renderer.h"

void RenderQueueOffset::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<RenderQueueOffset>()) return;
    registry.add<RenderQueueOffset>("RenderQueueOffset")
        .base<platform::Behaviour>()
        .field("offset", &RenderQueueOffset::offset)
        .method(kProjectorMethod, &RenderQueueOffset::OffsetProjector);
}

void RenderQueueOffset::Start() {
    // A renderer settles the choice even when it has no material: the projector is then not looked
    // at. With offset 1 a queue of 3000 becomes 3001.
    if (const platform::Ref<platform::Renderer> renderer = GetComponent<platform::Renderer>()) {
        if (const platform::Ref<platform::Material> material = renderer->sharedMaterial())
            material->setRenderQueue(material->renderQueue() + offset);
        return;
    }
    // Invoke finds OffsetProjector by its registered name, so the type has to be in the registry
    // before the call is scheduled.
    RegisterType(platform::TypeRegistry::instance());
    Invoke(kProjectorMethod, kProjectorDelay);
}

void RenderQueueOffset::OffsetProjector() {
    const platform::Ref<platform::Projector> projector = GetComponent<platform::Projector>();
    if (!projector) return;
    if (const platform::Ref<platform::Material>& material = projector->material())
        material->setRenderQueue(material->renderQueue() + offset);
}
