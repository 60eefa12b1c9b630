#pragma once
// The lists of the auto-play panel: a typed list view whose item event also reaches an optional item
// callback, and which may carry the object it lists for (the context, set by an owning item).
#include <functional>

#include "game/ui/list_item_view.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/object.h"

template <class T>
class AutoPlayListView : public UIListView<T> {
public:
    // Called with the item as a T, or null for an item of another kind.
    using ItemCallback = std::function<void(T* item)>;

    ItemCallback OnItem;
    platform::Ref<platform::Object> Context;

    void OnItemEvent(ListItemView& item) override {
        UIListView<T>::OnItemEvent(item);
        if (OnItem) OnItem(dynamic_cast<T*>(&item));
    }
};
