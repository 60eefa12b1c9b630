#pragma once
// Plays a particle prefab as a child of its object, on the particle layer and a sorting order; a run
// that does not loop calls back (and, when asked, removes its instance) once its duration has passed.
#include <cstdint>
#include <functional>

#include "game/framework/base_behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace platform {
class ParticleSystem;
}  // namespace platform

class ParticleEffectSpawner : public BaseBehaviour {
public:
    using DoneCallback = std::function<void()>;

    platform::Ref<platform::GameObject> prefab;
    bool destroyWhenDone = false;
    std::int32_t sortingOrder = 0;
    platform::Ref<platform::GameObject> instance;

    // Replaces the running instance with a new one; a wait of an earlier play is dropped.
    void Play(DoneCallback onDone = nullptr);
    // The object's and every child's renderer take the particle layer and the sorting order.
    void ApplyLayerAndOrder(platform::GameObject& object) const;

    int get_PlayCount() const { return plays_; }
    const platform::Ref<platform::ParticleSystem>& particles() const { return particles_; }

private:
    platform::Routine WaitForEnd(float seconds, DoneCallback onDone);

    platform::Ref<platform::ParticleSystem> particles_;
    platform::Coroutine wait_;
    int plays_ = 0;
};
