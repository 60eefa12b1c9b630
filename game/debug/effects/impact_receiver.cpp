/*
 * Turns one reported hit into visible marks, in one of two ways. In scaled mode it spawns only a
 * hit effect under its own transform, aimed at the hit, and stops there. Otherwise it places a
 * decal, oriented on itself or overlaid on the hit object, moves the draw-order counter on and
 * adds a hit effect at the contact point. The counter carries over from one hit to the next.
 */
#include "game/debug/effects/impact_receiver.h"

#include "game/battle_fx/impact_overlay_effect.h"
#include "game/battle_fx/timed_effect_event_args.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/render/collider.h"
#include "platform/render/renderer.h"

void ImpactReceiver::OnHit(const TimedEffectEventArgs& args) {
    if (!args.hit || !args.hit->collider) return;
    const platform::RaycastHit& hit = *args.hit;
    platform::Transform& hitTransform = hit.collider->gameObject().transform();

    if (scaledEffect) {
        if (!hitEffectPrefab) return;
        const platform::Ref<platform::GameObject> effect = Instantiate(hitEffectPrefab, &transform());
        const float scale = transform().localScale().x * scaleFactor;
        effect->transform().setLocalScale({scale, scale, scale});
        // The position has to be set before LookAt, which aims from where the effect stands.
        effect->transform().setLocalPosition({0.0f, 0.001f, 0.0f});
        effect->transform().LookAt(hit.point);
        return;
    }
    if (decalPrefab) {
        if (orientedDecal) {
            const platform::Ref<platform::Renderer> renderer = GetComponent<platform::Renderer>();
            platform::Transform* under = renderer ? &renderer->transform() : &transform();
            const platform::Ref<platform::GameObject> decal = Instantiate(decalPrefab, under);
            decal->transform().setLocalPosition(platform::Vector3::zero());
            decal->transform().setLocalScale(transform().localScale() * scaleFactor);
            decal->transform().LookAt(hit.point);
            // The right-hand factor turns the decal about its own axes once LookAt has aimed it;
            // LookAt afterwards would overwrite it.
            decal->transform().setRotation(decal->transform().rotation() * platform::Quaternion::Euler(decalRotation));
            if (const platform::Ref<platform::Renderer> decalRenderer = decal->GetComponent<platform::Renderer>()) {
                // The first decal, at order 3001, gets queue 2001.
                if (const platform::Ref<platform::Material> material = decalRenderer->material())
                    material->setRenderQueue(renderOrder - kQueueBelowOrder);
            }
        } else {
            const platform::Ref<platform::GameObject> decal = Instantiate(decalPrefab, &hitTransform);
            decal->transform().setLocalPosition(platform::Vector3::zero());
            if (const platform::Ref<ImpactOverlayEffect> overlay = decal->GetComponent<ImpactOverlayEffect>()) {
                overlay->set_RenderQueue(renderOrder);
                overlay->AttachToHit(hit);
            }
        }
    }
    // 4000 still steps to 4001, and the hit after that returns to 3001. A hit without a decal
    // prefab advances the counter too; scaled mode never gets here.
    renderOrder = renderOrder <= kLastRenderOrderBeforeWrap ? renderOrder + 1 : kFirstRenderOrder;
    if (hitEffectPrefab) {
        const platform::Ref<platform::GameObject> effect =
            Instantiate(hitEffectPrefab, hit.point, platform::Quaternion::identity());
        effect->transform().SetParent(&transform());
    }
}
