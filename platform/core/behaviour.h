#pragma once
// A script component: lifecycle notifications from the player loop, an enabled flag and coroutines.
//
// Order for one behaviour: Awake (when its object is first active), OnEnable (each time it becomes
// enabled and active), Start (once, before its first Update), Update and LateUpdate every frame while
// enabled and active, OnDisable (each time it stops being enabled and active, and before destruction),
// OnDestroy (when destroyed, if it ever woke). FixedUpdate runs before Update, once per fixed step.
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"

namespace platform {

struct CoroutineEntry;
struct PendingInvoke;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and woken.
    bool isActiveAndEnabled() const { return live_; }

    // The immediate-mode GUI layout pass of this component (on by default).
    bool useGUILayout() const { return useGUILayout_; }
    void setUseGUILayout(bool use) { useGUILayout_ = use; }

    // Runs the routine at once up to its first wait. On an inactive object the routine is dropped with
    // an error and the handle is invalid. Coroutines stop when the object is deactivated or the
    // behaviour destroyed; disabling the behaviour alone does not stop them.
    Coroutine StartCoroutine(Routine routine);
    // The same, under a name that StopCoroutine(name) finds.
    Coroutine StartCoroutine(std::string name, Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    // Stops every coroutine of this behaviour started under that name.
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Calls the registered method `method` after `delaySeconds` of scaled time (and then every
    // `repeatSeconds`); pending calls are dropped with the behaviour.
    void Invoke(std::string method, float delaySeconds);
    void InvokeRepeating(std::string method, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Once per fixed step of the frame (see Time::fixedDeltaTime), before Update.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Runtime;
    friend class CoroutineScheduler;
    // The first of the runtime's entries for this behaviour, so they are found without a search.
    mutable CoroutineEntry* coroutines_ = nullptr;
    mutable PendingInvoke* invokes_ = nullptr;
    bool enabled_ = true;
    bool useGUILayout_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
    int executionOrder_ = 0;
};

}  // namespace platform
