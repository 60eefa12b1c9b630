#pragma once
// One page of a tabbed list view: found by its id, shown or hidden with the tab, filled from a screen
// model. Pages that show data override Bind; the base keeps its items as they are.
#include <cstdint>
#include <memory>

#include "game/ui/bound_view.h"
#include "game/ui/list_item_view.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class ItemPageList : public UIListView<ListItemView> {
public:
    // Switched on and off with the page; optional.
    platform::Ref<platform::Behaviour> Visibility;
    std::int32_t Id = 0;

    // The page's object active and its visibility behaviour enabled, both as `shown`.
    virtual void SetShown(bool shown);
    // Fills the page from the data, then calls onDone; this base only calls onDone.
    virtual void Bind(const std::shared_ptr<ScreenModel>& data, const DoneCallback& onDone);
    virtual void Refresh() { RefreshItems(); }
};
