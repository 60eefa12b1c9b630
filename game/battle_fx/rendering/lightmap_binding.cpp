/*
 * Saves which lightmap each renderer of a scene uses and puts those links back later, with the
 * object name as the only key. Capture fills the records; on start the binder runs ApplyIndexes
 * and then ApplyPropertyBlocks over the same list. Both passes resolve names through rendererOf,
 * skip objects that are absent and stop at a found object without a renderer. Recorded names
 * therefore need to be unique in the scene.
 */
#include "game/battle_fx/rendering/lightmap_binding.h"

#include "game/battle/battle_render_names.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/render/lightmap_settings.h"
#include "platform/render/material_property_block.h"
#include "platform/render/renderer.h"

namespace {

// The renderer of the record's object; null both when the object is absent (skipped) and when it has
// no renderer (`failed` set, an error logged).
platform::Ref<platform::Renderer> rendererOf(const LightmapBindingRecord& record, bool& failed) {
    const platform::Ref<platform::GameObject> object = platform::GameObject::Find(record.objectName);
    if (!object) return nullptr;
    platform::Ref<platform::Renderer> renderer = object->GetComponent<platform::Renderer>();
    if (!renderer) {
        platform::Debug::LogError("LightmapBinding: " + record.objectName + " has no renderer; the pass stops");
        failed = true;
    }
    return renderer;
}

}  // namespace

void LightmapBindingData::Capture() {
    lightmapCount = static_cast<int>(platform::LightmapSettings::lightmaps().size());
    lightmapsMode = platform::LightmapSettings::lightmapsMode();
    // Capturing again replaces the old list instead of adding to it. The textures list is not
    // touched here, and its order has to match the recorded lightmap indexes.
    records.clear();
    for (const auto& renderer : platform::Object::FindObjectsOfType<platform::MeshRenderer>()) {
        // A negative index means the renderer has no lightmap, so there is nothing to restore for
        // it.
        if (!renderer->isActiveAndEnabled() || renderer->lightmapIndex() < 0) continue;
        records.push_back({renderer->gameObject().name(), renderer->lightmapIndex(), renderer->lightmapScaleOffset()});
    }
}

bool LightmapBindingData::ApplyIndexes() const {
    for (const LightmapBindingRecord& record : records) {
        bool failed = false;
        const platform::Ref<platform::Renderer> renderer = rendererOf(record, failed);
        if (failed) return false;
        if (!renderer) continue;
        renderer->setLightmapIndex(record.lightmapIndex);
        renderer->setLightmapScaleOffset(record.scaleOffset);
    }
    // Reached only after the whole list has been walked. When the loop returns early, renderers
    // handled before that point keep their new index and scale.
    platform::LightmapSettings::setLightmapsMode(lightmapsMode);
    return true;
}

void LightmapBindingData::RegisterType(platform::TypeRegistry& registry) {
    registry.add<LightmapBindingRecord>("LightmapBindingRecord")
        .field("objectName", &LightmapBindingRecord::objectName)
        .field("lightmapIndex", &LightmapBindingRecord::lightmapIndex)
        .field("scaleOffset", &LightmapBindingRecord::scaleOffset);
    registry.add<LightmapBindingData>("LightmapBindingData")
        .base<platform::ScriptableObject>()
        .field("lightmapCount", &LightmapBindingData::lightmapCount)
        .field("lightmapsMode", &LightmapBindingData::lightmapsMode)
        .field("records", &LightmapBindingData::records)
        .field("textures", &LightmapBindingData::textures);
}

void LightmapBinder::Start() {
    if (!data) return;
    // The result is not checked, so the property blocks are attempted even when this pass stopped
    // early.
    data->ApplyIndexes();
    ApplyPropertyBlocks();
}

bool LightmapBinder::ApplyPropertyBlocks() const {
    if (!data) return true;
    platform::MaterialPropertyBlock block;
    for (const LightmapBindingRecord& record : data->records) {
        bool failed = false;
        const platform::Ref<platform::Renderer> renderer = rendererOf(record, failed);
        if (failed) return false;
        if (!renderer) continue;
        // With 3 textures, indexes 0 to 2 pass, while 3 or -1 ends the pass. Records of absent
        // objects were skipped above, so their index is not checked.
        if (record.lightmapIndex < 0 || static_cast<std::size_t>(record.lightmapIndex) >= data->textures.size()) {
            platform::Debug::LogError("LightmapBinding: " + record.objectName + " uses lightmap " +
                                      std::to_string(record.lightmapIndex) + " beyond the " +
                                      std::to_string(data->textures.size()) + " textures; the pass stops");
            return false;
        }
        const auto& texture = data->textures[static_cast<std::size_t>(record.lightmapIndex)];
        // The renderer's current block is read first, so properties already set on it are kept
        // when the block is written back. It also lets one block object serve the whole loop.
        renderer->GetPropertyBlock(block);
        // An empty slot in the list is not an error: null is passed for the texture and the pass
        // goes on.
        block.SetTexture(BattleRenderNames::kLightmapTextureProperty, texture ? texture.get() : nullptr);
        block.SetVector(BattleRenderNames::kLightmapScaleOffsetProperty, record.scaleOffset);
        renderer->SetPropertyBlock(block);
    }
    return true;
}

void LightmapBinder::RegisterType(platform::TypeRegistry& registry) {
    registry.add<LightmapBinder>("LightmapBinder").base<platform::Behaviour>().field("data", &LightmapBinder::data);
}
