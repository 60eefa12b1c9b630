/*
 * Builds materials and reads their properties back, with a neutral default for a name that was
 * never set. The getters look only at the material's own maps and never ask the shader, so a value
 * can be read even if the shader lacks that property.
 */
#include "platform/render/material.h"

namespace platform {

Ref<Material> Material::Create(const Ref<Shader>& shader) {
    Ref<Material> material = CreateInstance<Material>();
    material->shader_ = shader;
    if (shader) material->setName(shader->name());
    return material;
}

// Copies member by member into a new instance, so a property map added to the class must be added
// here too. The value maps become independent, while the shader and the textures themselves stay
// shared.
Ref<Material> Material::Create(const Material& source) {
    Ref<Material> material = CreateInstance<Material>();
    material->shader_ = source.shader_;
    material->colors_ = source.colors_;
    material->floats_ = source.floats_;
    material->matrices_ = source.matrices_;
    material->textures_ = source.textures_;
    material->textureOffsets_ = source.textureOffsets_;
    material->textureScales_ = source.textureScales_;
    material->keywords_ = source.keywords_;
    material->renderQueue_ = source.renderQueue_;
    // The suffix accumulates: copying "A (Instance)" gives "A (Instance) (Instance)".
    material->setName(source.name() + " (Instance)");
    return material;
}

Color Material::GetColor(std::string_view property) const {
    // The maps compare with std::less<>, so the view is looked up without building a string.
    const auto it = colors_.find(property);
    return it == colors_.end() ? Color(1.0f, 1.0f, 1.0f, 1.0f) : it->second;
}

float Material::GetFloat(std::string_view property) const {
    const auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const auto it = textureOffsets_.find(property);
    return it == textureOffsets_.end() ? Vector2{0.0f, 0.0f} : it->second;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const auto it = textureScales_.find(property);
    return it == textureScales_.end() ? Vector2{1.0f, 1.0f} : it->second;
}

Matrix4x4 Material::GetMatrix(std::string_view property) const {
    const auto it = matrices_.find(property);
    return it == matrices_.end() ? Matrix4x4::identity() : it->second;
}

const Texture* Material::GetTexture(std::string_view property) const {
    const auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace platform
