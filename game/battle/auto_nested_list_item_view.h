#pragma once
// A list item that shows its data's sub-list in a list of its own (a clip and its samples): new data
// becomes the nested list's context and refills it.
#include "game/battle/auto_play_list_view.h"
#include "game/ui/list_item_view.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

class AutoNestedListItemView : public ListItemView {
public:
    // Under the list item base (RegisterUiTypes), so prefabs copy its references.
    static void RegisterType(platform::TypeRegistry& registry);

    platform::Ref<AutoPlayListView<ListItemView>> Nested;

    void OnDataChanged() override;
};
