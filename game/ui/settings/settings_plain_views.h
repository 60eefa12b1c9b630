#pragma once
// The menu prefabs' components without behaviour of their own: they mark objects and carry values for
// the prefab's author. Kept together: none does anything.
#include "game/framework/base_behaviour.h"
#include "game/ui/list_item_view.h"
#include "game/ui/tracked_view.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/object.h"

// A followed view of a menu page.
class MenuPageView : public TrackedView {};

// A plain list of a menu page.
class MenuPageListView : public UIListView<ListItemView> {};

// A menu page's hint bubble: its target and two tuning values that only the prefab's author reads.
class MenuHintBubble : public BaseBehaviour {
public:
    platform::Ref<platform::Component> Target;
    float Seconds = 2.8f;
    float Distance = 70.0f;

    // Kept for the prefab's event bindings.
    void OnHint() {}
};
