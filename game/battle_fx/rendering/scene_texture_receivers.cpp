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

void SceneTextureReceivers::Start() {
    const platform::Ref<platform::GameObject> object = platform::GameObject::Find(cameraObjectName);
    if (!object || !object->GetComponent<platform::Camera>()) return;
    const platform::Ref<MainCameraOffscreen> offscreen = object->GetComponent<MainCameraOffscreen>();
    if (!offscreen) return;
    block_.SetTexture(BattleRenderNames::kSceneTextureProperty, offscreen->GetSceneTexture());
    block_.SetVector(BattleRenderNames::kSceneTexelSizeProperty, offscreen->GetTexelSize());
    const int layer = platform::LayerMask::NameToLayer(layerName);
    for (const auto& renderer : gameObject().GetComponentsInChildren<platform::Renderer>(true)) {
        for (const auto& material : renderer->sharedMaterials()) {
            if (!material || !material->shader() || material->shader()->name() != shaderName) continue;
            renderer->SetPropertyBlock(block_);
            if (layer >= 0) renderer->gameObject().setLayer(layer);
        }
    }
}

void SceneTextureReceivers::RegisterType(platform::TypeRegistry& registry) {
    registry.add<SceneTextureReceivers>("SceneTextureReceivers")
        .base<platform::Behaviour>()
        .field("cameraObjectName", &SceneTextureReceivers::cameraObjectName)
        .field("shaderName", &SceneTextureReceivers::shaderName)
        .field("layerName", &SceneTextureReceivers::layerName);
}
