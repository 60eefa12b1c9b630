#pragma once
// Hands the main camera's scene texture and its texel size, once at start-up, to the renderers under
// this object whose materials use the receiver shader, and moves them to the receivers' layer.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/render/material_property_block.h"

namespace platform {
class TypeRegistry;
}

class SceneTextureReceivers : public platform::Behaviour {
public:
    std::string cameraObjectName;
    std::string shaderName;
    std::string layerName;

    SceneTextureReceivers();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;

private:
    platform::MaterialPropertyBlock block_;
};
