#pragma once
// Scrolls the texture offsets of effect materials by a fixed step per frame, scaled by the game speed
// and standing still while the round-flow phase is done; each material gets (tiling, offset) in one
// colour property.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"
#include "platform/render/material.h"

namespace platform {
class TypeRegistry;
}

// One scrolled material.
struct EffectData {
    platform::Ref<platform::Material> m_material;
    platform::Vector2 speed;
    platform::Vector2 tiling;
    platform::Vector2 offset;
};

class ScrollingMaterials : public platform::Behaviour {
public:
    std::vector<EffectData> effects;

    static void RegisterType(platform::TypeRegistry& registry);

    // One frame's scroll.
    void Step();

protected:
    void Update() override { Step(); }
};
