#pragma once
// An effect script that works on the overlay material an impact effect lays over a hit surface: it
// keeps the material and applies its own effect to it again whenever it gets one.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/render/material.h"

class OverlayEffectTarget : public BaseBehaviour {
public:
    void SetMaterial(const platform::Ref<platform::Material>& material) {
        material_ = material;
        if (material_) ApplyEffect(*material_);
    }
    const platform::Ref<platform::Material>& get_Material() const { return material_; }

protected:
    virtual void ApplyEffect(platform::Material&) {}

private:
    platform::Ref<platform::Material> material_;
};
