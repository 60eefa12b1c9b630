#pragma once

// The stack of screen panels: the loaded panel objects in the manager's order, and lookups by component
// type over them. A destroyed panel counts as missing.

#include <vector>

#include "game/framework/component_lookup.h"
#include "game/framework/singleton_behaviour.h"
#include "platform/core/game_object.h"

class ViewStackManager : public SingletonBehaviour<ViewStackManager> {
public:
    // A panel once it is loaded.
    void AddLoadedPanel(platform::GameObject& panel) { panels_.emplace_back(&panel); }

    template <class T>
    T* FindPanelComponent() const {
        return ComponentLookup::FindIn<T>(panels_);
    }

    template <class T>
    std::vector<T*> FindPanelComponents() const {
        return ComponentLookup::FindAllIn<T>(panels_);
    }

    bool get_BackEnabled() const { return backEnabled_; }
    void set_BackEnabled(bool enabled) { backEnabled_ = enabled; }

private:
    std::vector<platform::Ref<platform::GameObject>> panels_;
    bool backEnabled_ = true;
};
