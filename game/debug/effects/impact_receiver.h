#pragma once
// On things a homing effect can hit: places decals and hit effects where the hit landed, each decal
// drawn a step later than the one before (render orders 3001 to 4001, then round again).
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

struct TimedEffectEventArgs;

class ImpactReceiver : public platform::Behaviour {
public:
    static constexpr int kFirstRenderOrder = 3001;
    static constexpr int kLastRenderOrderBeforeWrap = 4000;
    // An oriented decal's material queue sits this far below the counter.
    static constexpr int kQueueBelowOrder = 1000;

    platform::Ref<platform::GameObject> decalPrefab;
    platform::Ref<platform::GameObject> hitEffectPrefab;
    bool scaledEffect = false;
    float scaleFactor = 0.89f;
    bool orientedDecal = false;
    platform::Vector3 decalRotation;
    int renderOrder = kFirstRenderOrder;

    void OnHit(const TimedEffectEventArgs& args);
};
