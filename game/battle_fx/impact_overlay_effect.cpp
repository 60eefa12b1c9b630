#include "game/battle_fx/impact_overlay_effect.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/collider.h"

void ImpactOverlayEffect::AttachToHit(const platform::RaycastHit& hit) {
    if (!hit.collider) return;
    Attach();
}

void ImpactOverlayEffect::AttachTo(platform::GameObject* object) {
    if (!object) return;
    Attach();
}

void ImpactOverlayEffect::Attach() {
    if (!persistent) platform::Object::Destroy(&gameObject(), lifetime);
    platform::Transform* const parent = transform().parent();
    targetRenderer_ = parent ? parent->gameObject().GetComponent<platform::Renderer>() : nullptr;
    if (!targetRenderer_ || !overlayMaterial) return;
    std::vector<platform::Ref<platform::Material>> materials = targetRenderer_->sharedMaterials();
    overlayInstance_ = platform::Material::Create(*overlayMaterial);
    materials.push_back(overlayInstance_);
    targetRenderer_->setSharedMaterials(materials);
    if (renderQueue_ != kKeepRenderQueue) overlayInstance_->setRenderQueue(renderQueue_);
}

int ImpactOverlayEffect::get_RenderQueue() const {
    return overlayInstance_ ? overlayInstance_->renderQueue() : platform::Material::kDefaultRenderQueue;
}

void ImpactOverlayEffect::Update() {
    if (!holdTarget) return;
    if (holdTarget->enabled()) {
        elapsed_ = 0.0f;
        return;
    }
    elapsed_ += platform::Time::deltaTime();
    if (elapsed_ > lifetime) platform::Object::Destroy(&gameObject());
}

void ImpactOverlayEffect::OnDestroy() {
    BaseBehaviour::OnDestroy();
    if (targetRenderer_ && overlayInstance_) {
        std::vector<platform::Ref<platform::Material>> materials = targetRenderer_->sharedMaterials();
        std::erase(materials, overlayInstance_);
        targetRenderer_->setSharedMaterials(materials);
    }
    if (overlayInstance_) platform::Object::Destroy(overlayInstance_);
}
