#pragma once
// Plays a particle prefab as a child of its object. The least form: Play puts one instance of the
// prefab under the object (replacing the previous one) and counts the plays; sorting and the removal
// of a finished run come with the effect components.
#include <cstdint>

#include "game/framework/base_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class ParticleEffectSpawner : public BaseBehaviour {
public:
    platform::Ref<platform::GameObject> prefab;
    bool destroyWhenDone = false;
    std::int32_t sortingOrder = 0;
    platform::Ref<platform::GameObject> instance;

    void Play() {
        ++plays_;
        if (!prefab) return;
        if (instance) platform::Object::Destroy(instance.get());
        instance = platform::Object::Instantiate(prefab, &transform());
    }
    int get_PlayCount() const { return plays_; }

private:
    int plays_ = 0;
};
