#pragma once

// The game objects of the enabled view controllers, in registration order, searched by name or by
// component type. Controllers register through the hub's controller events; a destroyed object counts
// as missing.

#include <string_view>
#include <vector>

#include "game/framework/component_lookup.h"
#include "game/framework/singleton_behaviour.h"
#include "game/ui/view_list_state.h"
#include "platform/core/game_object.h"

class ViewControllerRegistry : public SingletonBehaviour<ViewControllerRegistry> {
public:
    // Clears the list the first time only.
    void EnsureInitialized();

    // Appends the object unless it is listed already.
    void Register(platform::GameObject& object);
    // Removes the object while the registry is alive.
    void Remove(const platform::GameObject& object);

    // The first listed object with that name (exact comparison), else null.
    platform::GameObject* FindByName(std::string_view name) const;

    // The T of the first registered object that has one; null when none has.
    template <class T>
    T* Find() const {
        return ComponentLookup::FindIn<T>(state_.Entries);
    }
    // The T of every registered object that has one, in registration order.
    template <class T>
    std::vector<T*> FindAll() const {
        return ComponentLookup::FindAllIn<T>(state_.Entries);
    }

    const ViewListState& State() const { return state_; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnControllerEnabled(platform::GameObject* const& object);
    void OnControllerDisabled(platform::GameObject* const& object);

    ViewListState state_;
};
