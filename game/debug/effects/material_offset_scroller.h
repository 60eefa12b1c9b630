#pragma once
// Scrolls a texture of whatever material its object draws with: a renderer's own material before a UI
// graphic's.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"
#include "platform/render/material.h"

class MaterialOffsetScroller : public platform::Behaviour {
public:
    platform::Vector2 scrollSpeed;
    std::string textureProperty = "_MainTex";

    const platform::Ref<platform::Material>& material() const { return material_; }

protected:
    void Start() override;
    void Update() override;

private:
    platform::Ref<platform::Material> material_;
    platform::Vector2 offset_;
};
