/*
 * Keeps two fixed-size lists of objects with times and plays them back through calls scheduled by
 * name. Trigger schedules one step per entry, raises the event and then applies the mode; each
 * step takes the entry at the list's running index. Finish tells its listeners and deactivates the
 * object, while OnDeactivated cancels the steps still scheduled and rewinds the indices. Reset
 * restores the objects' starting visibility for another run.
 */
#include "game/battle_fx/timed_effect_script.h"

#include <string>

#include "game/framework/debug_log.h"

void TimedEffectScript::RegisterType(platform::TypeRegistry& registry) {
    // Trigger gets here on every call, so a type already registered is left alone.
    if (registry.find<TimedEffectScript>()) return;
    registry.add<TimedEffectScript>("TimedEffectScript")
        .base<platform::Behaviour>()
        .field("arrivalRadius", &TimedEffectScript::arrivalRadius)
        .field("spreadRadius", &TimedEffectScript::spreadRadius)
        .field("target", &TimedEffectScript::target)
        .field("direction", &TimedEffectScript::direction)
        .field("speed", &TimedEffectScript::speed)
        .field("straightLine", &TimedEffectScript::straightLine)
        .field("travelDistance", &TimedEffectScript::travelDistance)
        .field("followTarget", &TimedEffectScript::followTarget)
        .field("mode", &TimedEffectScript::mode)
        .field("invokeDelay", &TimedEffectScript::invokeDelay)
        .field("destroyDelay", &TimedEffectScript::destroyDelay)
        .field("layerMask", &TimedEffectScript::layerMask)
        .method(kAdvanceAMethod, &TimedEffectScript::AdvanceA)
        .method(kAdvanceBMethod, &TimedEffectScript::AdvanceB)
        .method(kFinishMethod, &TimedEffectScript::Finish);
}

platform::Ref<TimedEffectScript> TimedEffectScript::NearestAbove(const platform::Transform& transform) {
    for (platform::Transform* at = transform.parent(); at; at = at->parent()) {
        if (platform::Ref<TimedEffectScript> script = at->gameObject().GetComponent<TimedEffectScript>()) return script;
    }
    return nullptr;
}

void TimedEffectScript::EnsureRegistered() const { RegisterType(platform::TypeRegistry::instance()); }

void TimedEffectScript::SetCapacity(std::size_t capacity) {
    for (List* list : {&a_, &b_}) {
        // Filled to full size with empty entries; count, not the vector's size, tells how many are
        // in use, and Append never grows the vectors.
        list->objects.assign(capacity, nullptr);
        list->times.assign(capacity, 0.0f);
        list->count = 0;
        list->index = 0;
    }
}

void TimedEffectScript::Append(List& list, const platform::Ref<platform::GameObject>& object, float time) {
    const auto at = static_cast<std::size_t>(list.count);
    if (at >= list.objects.size()) {
        DebugLog::LogError(std::string(kListFull) + (object ? object->name() : std::string("(none)")));
        return;
    }
    list.objects[at] = object;
    list.times[at] = time;
    ++list.count;
}

void TimedEffectScript::AddA(const platform::Ref<platform::GameObject>& object, float time) { Append(a_, object, time); }

void TimedEffectScript::AddB(const platform::Ref<platform::GameObject>& object, float time) { Append(b_, object, time); }

void TimedEffectScript::Trigger(const TimedEffectEventArgs& args) {
    // The steps are invoked by name, so the type must be registered before the first Invoke.
    EnsureRegistered();
    // A step carries no entry of its own: calls are timed per entry, but Advance goes by list
    // order. With times 2 and 1, the call at 1 switches the first object.
    for (int i = 0; i < a_.count; ++i) Invoke(kAdvanceAMethod, a_.times[static_cast<std::size_t>(i)]);
    for (int i = 0; i < b_.count; ++i) Invoke(kAdvanceBMethod, b_.times[static_cast<std::size_t>(i)]);
    triggered_.Invoke(*this, args);
    if (mode == 0) {
        // Further triggers neither add a second finish nor postpone the first; Reset opens the way
        // again.
        if (!finishScheduled_) {
            finishScheduled_ = true;
            Invoke(kFinishMethod, invokeDelay);
        }
    } else if (mode == 1) {
        platform::Object::Destroy(&gameObject(), destroyDelay);
    }
}

void TimedEffectScript::Advance(List& list, bool activate) {
    if (list.count <= 0) return;
    // An empty entry still uses up its step, so that the later ones keep their place.
    if (const platform::Ref<platform::GameObject>& object = list.objects[static_cast<std::size_t>(list.index)])
        object->SetActive(activate);
    // With a count of 3 the index runs 0, 1, 2 and back to 0, ready for another trigger.
    list.index = list.index + 1 >= list.count ? 0 : list.index + 1;
}

void TimedEffectScript::AdvanceA() { Advance(a_, false); }

void TimedEffectScript::AdvanceB() { Advance(b_, true); }

void TimedEffectScript::Finish() {
    finished_.Invoke(*this);
    gameObject().SetActive(false);
}

void TimedEffectScript::Reset() {
    for (int i = 0; i < a_.count; ++i) {
        if (const platform::Ref<platform::GameObject>& object = a_.objects[static_cast<std::size_t>(i)])
            object->SetActive(true);
    }
    for (int i = 0; i < b_.count; ++i) {
        if (const platform::Ref<platform::GameObject>& object = b_.objects[static_cast<std::size_t>(i)])
            object->SetActive(false);
    }
    finishScheduled_ = false;
}

void TimedEffectScript::Start() {
    if (mode == 2) platform::Object::Destroy(&gameObject(), destroyDelay);
}

void TimedEffectScript::OnDeactivated() {
    BaseBehaviour::OnDeactivated();
    CancelInvoke(kAdvanceAMethod);
    CancelInvoke(kAdvanceBMethod);
    CancelInvoke(kFinishMethod);
    // Cancelled steps can leave the index midway; without the rewind the next trigger would begin
    // there.
    a_.index = 0;
    b_.index = 0;
}
