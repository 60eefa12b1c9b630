#pragma once
// The store page's two lists: the store items of the current tab and the player's owned items.
#include "game/ui/list_item_view.h"
#include "game/ui/store/store_item_view.h"
#include "game/ui/store/tab_list_view.h"

class StoreListView : public TabListView<StoreItemView> {};
class OwnedItemsListView : public TabListView<ListItemView> {};
