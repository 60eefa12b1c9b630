#pragma once
// Projects a material onto what lies in front of it (decals, shadows). Recorded: nothing is drawn.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/render/material.h"

namespace platform {

class Projector final : public Behaviour {
public:
    const Ref<Material>& material() const { return material_; }
    void setMaterial(const Ref<Material>& material) { material_ = material; }

private:
    Ref<Material> material_;
};

}  // namespace platform
