#pragma once
// The container of a timed battle effect: its members register as shown-later (hidden) or visible
// with a delay each, in arrays of a fixed capacity; Triggered tells the members where to look.
#include <cstddef>
#include <vector>

#include "game/battle_fx/timed_effect_event_args.h"
#include "game/framework/base_behaviour.h"
#include "game/framework/delegate.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/physics.h"

class TimedEffectScript : public BaseBehaviour {
public:
    using TriggeredHandler = Delegate<TimedEffectScript&, const TimedEffectEventArgs&>;

    static constexpr std::size_t kDefaultCapacity = 16;

    TimedEffectScript() { SetCapacity(kDefaultCapacity); }

    // Followers in follow mode fade in while it is set and out while it is not.
    bool active = true;

    // What a homing mover under the effect reads of its flight.
    float arrivalRadius = 0.2f;
    float spreadRadius = 0.0f;
    bool straightLine = false;
    platform::Ref<platform::GameObject> target;
    platform::Vector3 direction;
    float speed = 1.0f;
    bool followTarget = false;
    float travelDistance = 20.0f;
    int rayLayerMask = platform::Physics::kAllLayers;

    // Empties both pairs of arrays.
    void SetCapacity(std::size_t capacity);

    // std::out_of_range beyond the capacity.
    void AddHidden(const platform::Ref<platform::GameObject>& object, float delay);
    void AddVisible(const platform::Ref<platform::GameObject>& object, float delay);
    int hiddenCount() const { return hidden_.count; }
    int visibleCount() const { return visible_.count; }

    void add_Triggered(const TriggeredHandler& handler) { triggered_.Add(handler); }
    void remove_Triggered(const TriggeredHandler& handler) { triggered_.Remove(handler); }
    void Trigger(const platform::Vector3& offset);
    void Trigger(const TimedEffectEventArgs& args);

private:
    struct Slots {
        std::vector<platform::Ref<platform::GameObject>> objects;
        std::vector<float> delays;
        int count = 0;
    };
    static void Append(Slots& slots, const platform::Ref<platform::GameObject>& object, float delay);

    Slots hidden_;
    Slots visible_;
    MulticastDelegate<TimedEffectScript&, const TimedEffectEventArgs&> triggered_;
};
