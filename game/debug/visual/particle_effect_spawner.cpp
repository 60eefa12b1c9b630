#include "game/debug/visual/particle_effect_spawner.h"

#include <utility>

#include "game/debug/visual/visual_names.h"
#include "platform/anim/particle_system.h"
#include "platform/core/layer_mask.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/render/renderer.h"

namespace {

// Playing, or still showing particles, here or below.
bool IsAlive(const platform::GameObject& object) {
    for (const platform::Ref<platform::ParticleSystem>& system :
         object.GetComponentsInChildren<platform::ParticleSystem>(true))
        if (!system->isStopped() || system->particleCount() > 0) return true;
    return false;
}

}  // namespace

void ParticleEffectSpawner::Play(DoneCallback onDone) {
    ++plays_;
    if (!prefab || !prefab->GetComponent<platform::ParticleSystem>()) return;
    if (instance) {
        if (IsAlive(*instance))
            if (const auto running = instance->GetComponent<platform::ParticleSystem>()) running->Stop(true);
        platform::Object::DestroyImmediate(instance);
    }
    instance =
        platform::Object::Instantiate(prefab, transform().position(), platform::Quaternion::identity());
    instance->transform().SetParent(&transform(), true);
    instance->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (const int layer = platform::LayerMask::NameToLayer(visual_names::kParticleLayer); layer >= 0)
        instance->setLayer(layer);
    ApplyLayerAndOrder(*instance);
    particles_ = instance->GetComponent<platform::ParticleSystem>();
    if (!particles_) return;
    particles_->Play(true);
    if (particles_->loop()) return;
    // The earlier wait would call back and destroy for an instance that is gone.
    if (wait_.isValid()) StopCoroutine(wait_);
    wait_ = StartCoroutine(WaitForEnd(particles_->duration(), std::move(onDone)));
}

platform::Routine ParticleEffectSpawner::WaitForEnd(const float seconds, DoneCallback onDone) {
    co_await platform::WaitForSeconds(seconds);
    wait_ = {};
    if (onDone) onDone();
    if (destroyWhenDone && instance) platform::Object::Destroy(instance);
}

void ParticleEffectSpawner::ApplyLayerAndOrder(platform::GameObject& object) const {
    if (const platform::Ref<platform::Renderer> renderer = object.GetComponent<platform::Renderer>()) {
        if (const int layer = platform::LayerMask::NameToLayer(visual_names::kParticleLayer); layer >= 0)
            object.setLayer(layer);
        renderer->setSortingOrder(sortingOrder);
    }
    const platform::Transform& parent = object.transform();
    for (int i = 0; i < parent.childCount(); ++i) ApplyLayerAndOrder(parent.GetChild(i).gameObject());
}
