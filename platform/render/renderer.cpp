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

void Renderer::OnDestroy() {
    if (ownMaterial_) Object::Destroy(ownMaterial_);
    ownMaterial_ = nullptr;
}

}  // namespace platform
