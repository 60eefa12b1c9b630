#pragma once

// The common base of the game's components. It turns the runtime's enable and disable notifications
// into two hooks that derived components extend (calling the base first), and tells an optional
// callback when the component is destroyed.

#include <functional>
#include <vector>

#include "game/framework/component_lookup.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class BaseBehaviour : public platform::Behaviour {
public:
    using DestroyedCallback = std::function<void(BaseBehaviour&)>;

    // For every loaded game component, its object's first T (T may be an interface); an object carrying
    // several game components contributes its T once for each.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (const platform::Ref<BaseBehaviour>& behaviour :
             platform::Object::FindObjectsOfType<BaseBehaviour>()) {
            if (T* match = ComponentLookup::Find<T>(behaviour->gameObject())) found.push_back(match);
        }
        return found;
    }

    const DestroyedCallback& get_OnDestroyed() const { return onDestroyed_; }
    void set_OnDestroyed(DestroyedCallback callback) { onDestroyed_ = std::move(callback); }

protected:
    // Closed to derived components, so the hooks' base bodies always run.
    void OnEnable() final { OnActivated(); }
    void OnDisable() final { OnDeactivated(); }

    // Runs at every activation: one-time set-up needs a flag of its own.
    virtual void OnActivated();
    virtual void OnDeactivated() {}
    void OnDestroy() override;

private:
    DestroyedCallback onDestroyed_;
};
