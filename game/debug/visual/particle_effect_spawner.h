#pragma once
// Plays a particle prefab as a child of its object, on the particle layer and with one sorting order
// for every renderer of the instance. A new play replaces a running instance at once; a non-looping
// run calls back after its duration (scaled time) and may then remove its instance. Only the latest
// play's wait counts: an earlier one is cancelled.
#include <cstdint>
#include <functional>

#include "game/framework/base_behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace platform {
class ParticleSystem;
}

class ParticleEffectSpawner : public BaseBehaviour {
public:
    platform::Ref<platform::GameObject> prefab;
    bool destroyWhenDone = false;
    std::int32_t sortingOrder = 0;
    platform::Ref<platform::GameObject> instance;
    platform::Ref<platform::ParticleSystem> particles;

    void Play(std::function<void()> onDone = nullptr);
    // The fixed layer and the sorting order on the object and every object below it with a renderer.
    void ApplyLayerAndOrder(platform::GameObject& object) const;
    int get_PlayCount() const { return plays_; }

private:
    platform::Routine WaitForEnd(float seconds, std::function<void()> onDone);

    int plays_ = 0;
    platform::Coroutine wait_;
    bool waiting_ = false;
};
