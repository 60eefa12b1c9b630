#pragma once
// Hands the main camera's scene texture and its texel size, once at start-up, to the renderers under
// this object whose materials use the receiver shader, and moves them to the receivers' layer.
#include <string>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/render/material_property_block.h"

namespace platform {
class GameObject;
class TypeRegistry;
}  // namespace platform

class SceneTextureReceivers : public platform::Behaviour {
public:
    std::string cameraObjectName;
    std::string shaderName;
    std::string layerName;

    SceneTextureReceivers();

    // Fills the block with the scene texture and texel size of the named camera object's
    // MainCameraOffscreen; false, block untouched, when the object, its camera or the component is
    // missing. The weapon trail's mesh objects take the same block.
    static bool BuildSceneBlock(std::string_view cameraObjectName, platform::MaterialPropertyBlock& block);
    // Gives the block to every renderer under the root with a material of the shader, and moves their
    // objects to the layer (when it exists).
    static void ApplyToReceivers(platform::GameObject& root, const platform::MaterialPropertyBlock& block,
                                 std::string_view shaderName, std::string_view layerName);

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;

private:
    platform::MaterialPropertyBlock block_;
};
