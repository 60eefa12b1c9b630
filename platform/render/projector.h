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
    // The projector's material is an asset every projector shares: scripts that change it work on a
    // copy named after it plus kInstanceSuffix, made once (a name ending in kInstanceMarker is already
    // a copy and kept). Null without a material.
    Ref<Material> instanceMaterial();

    static constexpr const char* kInstanceSuffix = " (Instance)";
    static constexpr const char* kInstanceMarker = "(Instance)";

private:
    Ref<Material> material_;
};

}  // namespace platform
