/*
 * Spawns the prefab at this object's position, applies layer and sorting order, and starts its
 * particles. For a non-looping system a coroutine then waits out the duration before the callback
 * and optional removal. The state in instance, particles and waiting_ carries over from one play
 * to the next.
 */
#include "game/debug/visual/particle_effect_spawner.h"

#include <utility>

#include "game/debug/visual/visual_names.h"
#include "platform/anim/particle_system.h"
#include "platform/core/layer_mask.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/render/renderer.h"

namespace {

int ParticleLayer() {
    return platform::LayerMask::NameToLayer(visual_names::kParticleLayer);
}

}  // namespace

void ParticleEffectSpawner::Play(std::function<void()> onDone) {
    // Counts every call, including those that return below for want of a usable prefab.
    ++plays_;
    if (!prefab || !prefab->GetComponent<platform::ParticleSystem>()) return;
    if (instance) {
        if (particles && particles->IsAlive(true)) particles->Stop(true);
        // Immediate destruction keeps the old and new instances from sharing a frame.
        platform::Object::DestroyImmediate(instance.get());
    }
    instance = platform::Object::Instantiate(prefab, transform().position(), platform::Quaternion::identity());
    instance->transform().SetParent(&transform(), true);
    instance->transform().setLocalScale(platform::Vector3{1.0f, 1.0f, 1.0f});
    // A negative layer means the name is not defined; the instance then keeps its prefab's layer.
    if (const int layer = ParticleLayer(); layer >= 0) instance->setLayer(layer);
    ApplyLayerAndOrder(*instance);
    particles = instance->GetComponent<platform::ParticleSystem>();
    particles->Play(true);
    // A looping system has no end to wait for, so onDone is not called.
    if (particles->loop()) return;
    // Left running, the earlier wait would fire its callback and could destroy the new instance.
    if (waiting_) StopCoroutine(wait_);
    waiting_ = true;
    wait_ = StartCoroutine(WaitForEnd(particles->duration(), std::move(onDone)));
}

platform::Routine ParticleEffectSpawner::WaitForEnd(float seconds, std::function<void()> onDone) {
    co_await platform::WaitForSeconds(seconds);
    waiting_ = false;
    if (onDone) onDone();
    if (destroyWhenDone && instance) platform::Object::Destroy(instance.get());
}

void ParticleEffectSpawner::ApplyLayerAndOrder(platform::GameObject& object) const {
    if (const platform::Ref<platform::Renderer> renderer = object.GetComponent<platform::Renderer>()) {
        if (const int layer = ParticleLayer(); layer >= 0) object.setLayer(layer);
        renderer->setSortingOrder(sortingOrder);
    }
    // Children are visited even when their parent has no renderer.
    const platform::Transform& parent = object.transform();
    for (int i = 0; i < parent.childCount(); ++i) ApplyLayerAndOrder(parent.GetChild(i).gameObject());
}
