#include "platform/render/renderer.h"

namespace platform {

Ref<Material> Renderer::material() {
    if (!ownMaterial_ && sharedMaterial_) {
        ownMaterial_ = Material::Create(*sharedMaterial_);
        sharedMaterial_ = ownMaterial_;
    }
    return ownMaterial_;
}

void Renderer::setMaterial(const Ref<Material>& material) {
    if (ownMaterial_ && ownMaterial_ != material) Object::Destroy(ownMaterial_);
    ownMaterial_ = material;
    sharedMaterial_ = material;
}

std::vector<Ref<Material>> Renderer::sharedMaterials() const {
    std::vector<Ref<Material>> materials;
    if (!sharedMaterial_ && moreMaterials_.empty()) return materials;
    materials.push_back(sharedMaterial_);
    materials.insert(materials.end(), moreMaterials_.begin(), moreMaterials_.end());
    return materials;
}

void Renderer::setSharedMaterials(const std::vector<Ref<Material>>& materials) {
    sharedMaterial_ = materials.empty() ? nullptr : materials.front();
    moreMaterials_.assign(materials.empty() ? materials.end() : materials.begin() + 1, materials.end());
}

void Renderer::OnDestroy() {
    if (ownMaterial_) Object::Destroy(ownMaterial_);
    ownMaterial_ = nullptr;
}

}  // namespace platform
