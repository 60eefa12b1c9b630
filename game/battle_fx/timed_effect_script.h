#pragma once
// The container of a timed battle effect. Its members register in two lists with a time each: on a
// trigger, list A's objects are switched off and list B's on, one per scheduled step at their times.
// By its mode the effect then finishes after the invoke delay (0), is destroyed after the destroy
// delay (1), or was set to be destroyed from its start (2). Triggered tells the followers where to
// look; Finished that the effect is over.
#include <cstddef>
#include <vector>

#include "game/battle_fx/timed_effect_event_args.h"
#include "game/framework/base_behaviour.h"
#include "game/framework/delegate.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

class TimedEffectScript : public BaseBehaviour {
public:
    using TriggeredHandler = Delegate<TimedEffectScript&, const TimedEffectEventArgs&>;
    using FinishedHandler = Delegate<TimedEffectScript&>;

    static constexpr std::size_t kDefaultCapacity = 100;
    static constexpr const char* kAdvanceAMethod = "AdvanceA";
    static constexpr const char* kAdvanceBMethod = "AdvanceB";
    static constexpr const char* kFinishMethod = "Finish";
    static constexpr const char* kListFull = "TimedEffectScript: the list is full, not added: ";

    static void RegisterType(platform::TypeRegistry& registry);
    // The script of the nearest ancestor that has one (the object itself not included), or null.
    static platform::Ref<TimedEffectScript> NearestAbove(const platform::Transform& transform);

    TimedEffectScript() { SetCapacity(kDefaultCapacity); }

    // The homing mover's settings, kept with the effect; read by the mover only.
    float arrivalRadius = 0.2f;
    float spreadRadius = 0.0f;
    platform::Ref<platform::GameObject> target;
    platform::Vector3 direction{0.0f, 0.0f, 1.0f};
    float speed = 1.0f;
    bool straightLine = false;
    float travelDistance = 20.0f;
    bool followTarget = true;

    int mode = 3;
    float invokeDelay = 4.0f;
    float destroyDelay = 10.0f;
    int layerMask = -1;
    // Followers in follow mode fade in while it is set and out while it is not.
    bool active = true;

    // Empties both lists (tests and tools; the effect holds 100 a list).
    void SetCapacity(std::size_t capacity);
    // A full list refuses the pair with a logged error and stays as it was.
    void AddA(const platform::Ref<platform::GameObject>& object, float time);
    void AddB(const platform::Ref<platform::GameObject>& object, float time);
    int countA() const { return a_.count; }
    int countB() const { return b_.count; }
    int indexA() const { return a_.index; }
    int indexB() const { return b_.index; }
    bool finishScheduled() const { return finishScheduled_; }

    void add_Triggered(const TriggeredHandler& handler) { triggered_.Add(handler); }
    void remove_Triggered(const TriggeredHandler& handler) { triggered_.Remove(handler); }
    void add_Finished(const FinishedHandler& handler) { finished_.Add(handler); }
    void remove_Finished(const FinishedHandler& handler) { finished_.Remove(handler); }

    void Trigger(const TimedEffectEventArgs& args);
    void Trigger(const platform::Vector3& offset) { Trigger(TimedEffectEventArgs(offset)); }
    // The scheduled steps, callable by name.
    void AdvanceA();
    void AdvanceB();
    void Finish();
    // A on, B off, and the next trigger in mode 0 schedules its finish again.
    void Reset();

protected:
    void Start() override;
    void OnDeactivated() override;

private:
    struct List {
        std::vector<platform::Ref<platform::GameObject>> objects;
        std::vector<float> times;
        int count = 0;
        int index = 0;
    };
    static void Append(List& list, const platform::Ref<platform::GameObject>& object, float time);
    static void Advance(List& list, bool activate);
    void EnsureRegistered() const;

    List a_;
    List b_;
    bool finishScheduled_ = false;
    MulticastDelegate<TimedEffectScript&, const TimedEffectEventArgs&> triggered_;
    MulticastDelegate<TimedEffectScript&> finished_;
};
