/*
 * Adds a private copy of an overlay material to the renderer of the effect's parent and hands that
 * copy to the fades and the effect script found below or on this object. The effect must therefore
 * be parented to the hit object, and its render queue chosen, before it is attached. Destroying
 * the effect takes the copy off the renderer and destroys it.
 */
#include "game/battle_fx/impact_overlay_effect.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/render/collider.h"

void ImpactOverlayEffect::AttachToHit(const platform::RaycastHit& hit) {
    if (!hit.collider) return;
    Attach(&hit);
}

void ImpactOverlayEffect::AttachTo(platform::GameObject* object) {
    if (!object) return;
    Attach(nullptr);
}

void ImpactOverlayEffect::CollectFades() {
    colorFades_ = gameObject().GetComponentsInChildren<ShaderColorFade>(true);
    floatFades_ = gameObject().GetComponentsInChildren<ShaderFloatFade>(true);
    materialUser_ = gameObject().GetComponent<OverlayEffectTarget>();
}

void ImpactOverlayEffect::Attach(const platform::RaycastHit* hit) {
    // The countdown starts even when no renderer or overlay material is found below.
    if (!persistent) platform::Object::Destroy(&gameObject(), lifetime);
    CollectFades();
    platform::Transform* const parent = transform().parent();
    targetRenderer_ = parent ? parent->gameObject().GetComponent<platform::Renderer>() : nullptr;
    if (!targetRenderer_ || !overlayMaterial) return;
    std::vector<platform::Ref<platform::Material>> materials = targetRenderer_->sharedMaterials();
    // The fades change this copy, so the shared overlay asset and other effects using it stay
    // untouched.
    overlayInstance_ = platform::Material::Create(*overlayMaterial);
    materials.push_back(overlayInstance_);
    targetRenderer_->setSharedMaterials(materials);
    if (useHitMatrix && hit) {
        // The projection faces back into the surface, hence the half turns about x and y.
        const platform::Vector3 local = hit->collider->transform().InverseTransformPoint(hit->point);
        // The hit point is stored in the collider's local space, so the mark stays in place on the
        // surface when the object moves.
        overlayInstance_->SetMatrix(
            kHitMatrixProperty,
            platform::Matrix4x4::TRS(local, platform::Quaternion::Euler(180.0f, 180.0f, 0.0f), hitScale));
    }
    if (renderQueue_ != kKeepRenderQueue) overlayInstance_->setRenderQueue(renderQueue_);
    for (const platform::Ref<ShaderColorFade>& fade : colorFades_)
        if (fade) fade->SetMaterial(overlayInstance_);
    for (const platform::Ref<ShaderFloatFade>& fade : floatFades_)
        if (fade) fade->SetMaterial(overlayInstance_);
    if (materialUser_) materialUser_->SetMaterial(overlayInstance_);
}

int ImpactOverlayEffect::get_RenderQueue() const {
    return overlayInstance_ ? overlayInstance_->renderQueue() : platform::Material::kDefaultRenderQueue;
}

void ImpactOverlayEffect::Update() {
    if (!holdTarget) return;
    // Time counts only while the held behaviour is disabled, and enabling it again starts over:
    // with a lifetime of 5, the effect goes after more than 5 unbroken seconds.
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
        // The list is read afresh, since other materials may have been added or removed since the
        // attach; only this effect's copy is taken out.
        std::vector<platform::Ref<platform::Material>> materials = targetRenderer_->sharedMaterials();
        std::erase(materials, overlayInstance_);
        targetRenderer_->setSharedMaterials(materials);
    }
    if (overlayInstance_) platform::Object::Destroy(overlayInstance_);
}
