#include "game/battle_fx/timed_effect_script.h"

#include <stdexcept>

void TimedEffectScript::SetCapacity(std::size_t capacity) {
    for (Slots* slots : {&hidden_, &visible_}) {
        slots->objects.assign(capacity, nullptr);
        slots->delays.assign(capacity, 0.0f);
        slots->count = 0;
    }
}

void TimedEffectScript::Append(Slots& slots, const platform::Ref<platform::GameObject>& object, float delay) {
    const auto at = static_cast<std::size_t>(slots.count);
    if (at >= slots.objects.size()) throw std::out_of_range("TimedEffectScript: no room for another member");
    slots.objects[at] = object;
    slots.delays[at] = delay;
    ++slots.count;
}

void TimedEffectScript::AddHidden(const platform::Ref<platform::GameObject>& object, float delay) {
    Append(hidden_, object, delay);
}

void TimedEffectScript::AddVisible(const platform::Ref<platform::GameObject>& object, float delay) {
    Append(visible_, object, delay);
}

void TimedEffectScript::Trigger(const platform::Vector3& offset) { Trigger(TimedEffectEventArgs(offset)); }

void TimedEffectScript::Trigger(const TimedEffectEventArgs& args) { triggered_.Invoke(*this, args); }
