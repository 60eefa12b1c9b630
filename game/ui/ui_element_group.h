#pragma once

// A group of UI elements behind one interface, visited in the order they were added.

#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/framework/component_lookup.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/type_name_key.h"
#include "game/ui/animated_panel.h"
#include "game/ui/ui_group_element.h"
#include "platform/core/component.h"
#include "platform/ui/rect_transform.h"

class UiElementGroup : public BaseBehaviour {
public:
    // A new instance of the prefab under the parent (local values kept), added with the parent as its
    // anchor.
    template <class T>
    platform::Ref<T> Spawn(const platform::Ref<T>& prefab, platform::Transform& parent, int mode) {
        platform::Ref<T> instance = GameObjectUtil::InstantiateUnder(prefab, parent);
        if (instance) Add(*instance, parent, mode);
        return instance;
    }

    // Registers the element, then initialises it, gives it the mode and the anchor's rect transform and
    // re-applies its panel's settings. An element without the element interface is a prefab fault: logged,
    // not added.
    template <class T>
    void Add(T& element, const platform::Component& anchor, int mode) {
        UiGroupElement* member = ComponentLookup::Find<UiGroupElement>(element.gameObject());
        if (!member) {
            DebugLog::LogError("UiElementGroup: " + TypeNameKey<T>() + " on '{0}' is no group element",
                               element.gameObject().name());
            return;
        }
        elements_.push_back({dynamic_cast<platform::Component*>(member), member});
        member->InitializeElement();
        member->SetMode(mode);
        member->SetAnchor(anchor.GetComponent<platform::RectTransform>().get());
        if (AnimatedPanel* panel = member->GetPanel()) panel->set_Settings(panel->get_Settings());
    }

    // The mode for every element in order; destroyed elements are skipped.
    void ApplyMode(int mode) {
        for (const Entry& entry : elements_) {
            if (entry.component) entry.element->SetMode(mode);
        }
    }
    // The state for every element in order (each shows itself when the state matches its mode).
    void ApplyToAll(int state) {
        for (const Entry& entry : elements_) {
            if (entry.component) entry.element->ApplyState(state);
        }
    }
    std::size_t size() const { return elements_.size(); }

private:
    struct Entry {
        platform::Ref<platform::Component> component;  // the element's own component, to notice its end
        UiGroupElement* element;
    };
    std::vector<Entry> elements_;
};
