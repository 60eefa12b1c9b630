#pragma once
// Moves its object's shared material later (or earlier) in the render order by an offset, once at
// start. The material is shared: every object using it moves, and each started offset adds again. A
// projector's material is moved a tenth of a second later, once the projector has made it.
#include "platform/core/behaviour.h"

namespace platform {
class TypeRegistry;
}

class RenderQueueOffset : public platform::Behaviour {
public:
    static constexpr const char* kProjectorMethod = "OffsetProjector";
    static constexpr float kProjectorDelay = 0.1f;

    int offset = 1;

    static void RegisterType(platform::TypeRegistry& registry);
    // Scheduled by name.
    void OffsetProjector();

protected:
    void Start() override;
};
