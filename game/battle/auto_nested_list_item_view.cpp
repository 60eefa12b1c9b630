/*
 * Passes an item's data on to the list nested inside it.
 */
#include "game/battle/auto_nested_list_item_view.h"

#include "game/battle/auto_clip_entry.h"
#include "platform/core/type_registry.h"

void AutoNestedListItemView::RegisterType(platform::TypeRegistry& registry) {
    // A repeated call finds the type and does nothing.
    if (registry.find<AutoNestedListItemView>()) return;
    registry.add<AutoNestedListItemView>("AutoNestedListItemView")
        .base<ListItemView>()
        .field("Nested", &AutoNestedListItemView::Nested);
}

void AutoNestedListItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    if (!Nested) return;
    // The context is set before the refill, so code running during it already finds the new data
    // there.
    Nested->Context = Data();
    const platform::Ref<AutoClipEntry> entry = Data().as<AutoClipEntry>();
    Nested->SetItems(entry ? entry->SubList : UIListViewBase::DataList(), nullptr, 0, true);
}
