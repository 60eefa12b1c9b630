/*
 * Looks up the main camera's off-screen component by object name, packs its texture and texel size
 * into a property block and puts that block on matching renderers. Start runs both static steps
 * once, with the three names as registered fields; other code can call the steps with its own
 * block and root. Nothing is retried or refreshed after Start, so the camera object has to be
 * findable by then.
 */
#include "game/battle_fx/rendering/scene_texture_receivers.h"

#include "game/battle/battle_render_names.h"
#include "game/battle_fx/rendering/main_camera_offscreen.h"
#include "platform/core/game_object.h"
#include "platform/core/layer_mask.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

SceneTextureReceivers::SceneTextureReceivers()
    : cameraObjectName(BattleRenderNames::kMainCameraObject),
      shaderName(BattleRenderNames::kSceneReceiverShader),
      layerName(BattleRenderNames::kSceneReceiverLayer) {}

bool SceneTextureReceivers::BuildSceneBlock(std::string_view cameraObjectName, platform::MaterialPropertyBlock& block) {
    const platform::Ref<platform::GameObject> object = platform::GameObject::Find(cameraObjectName);
    if (!object || !object->GetComponent<platform::Camera>()) return false;
    const platform::Ref<MainCameraOffscreen> offscreen = object->GetComponent<MainCameraOffscreen>();
    // The checks all come before the first Set call, so a failed lookup cannot leave a half-filled
    // block.
    if (!offscreen) return false;
    block.SetTexture(BattleRenderNames::kSceneTextureProperty, offscreen->GetSceneTexture());
    block.SetVector(BattleRenderNames::kSceneTexelSizeProperty, offscreen->GetTexelSize());
    return true;
}

void SceneTextureReceivers::ApplyToReceivers(platform::GameObject& root, const platform::MaterialPropertyBlock& block,
                                             std::string_view shaderName, std::string_view layerName) {
    const int layer = platform::LayerMask::NameToLayer(layerName);
    for (const auto& renderer : root.GetComponentsInChildren<platform::Renderer>(true)) {
        for (const auto& material : renderer->sharedMaterials()) {
            if (!material || !material->shader() || material->shader()->name() != shaderName) continue;
            // The block goes on the renderer, not on the shared material. One matching material is
            // enough; a second one just sets the same block again.
            renderer->SetPropertyBlock(block);
            // A negative index means the layer name is unknown: the object stays on its layer but
            // still has the block.
            if (layer >= 0) renderer->gameObject().setLayer(layer);
        }
    }
}

void SceneTextureReceivers::Start() {
    if (!BuildSceneBlock(cameraObjectName, block_)) return;
    ApplyToReceivers(gameObject(), block_, shaderName, layerName);
}

void SceneTextureReceivers::RegisterType(platform::TypeRegistry& registry) {
    registry.add<SceneTextureReceivers>("SceneTextureReceivers")
        .base<platform::Behaviour>()
        .field("cameraObjectName", &SceneTextureReceivers::cameraObjectName)
        .field("shaderName", &SceneTextureReceivers::shaderName)
        .field("layerName", &SceneTextureReceivers::layerName);
}
