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

class TimedEffectScript : public BaseBehaviour {
public:
    using TriggeredHandler = Delegate<TimedEffectScript&, const TimedEffectEventArgs&>;

    static constexpr std::size_t kDefaultCapacity = 16;

    TimedEffectScript() { SetCapacity(kDefaultCapacity); }

    // Followers in follow mode fade in while it is set and out while it is not.
    bool active = true;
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
