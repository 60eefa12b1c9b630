/*
 * Adds the inventory screen's views, widgets and panel to a type registry under their class names,
 * each with the parent type it derives from. It runs as one block guarded by a single lookup, so a
 * second call with the same registry adds nothing.
 */
#include "game/screens/inventory/inventory_types.h"

#include "game/screens/inventory/chest_detail_panel.h"
#include "game/screens/inventory/chest_slot_item_view.h"
#include "game/screens/inventory/chest_timer_widget.h"
#include "game/screens/inventory/consumable_item_view.h"
#include "game/screens/inventory/inventory_slots_view.h"
#include "game/screens/inventory/item_count_widget.h"
#include "game/screens/inventory/key_item_view.h"
#include "game/screens/inventory/reward_notice_panel.h"
#include "platform/core/type_registry.h"

void RegisterInventoryTypes(platform::TypeRegistry& registry) {
    // InventorySlotsView stands for the whole set: it is added first, so finding it means an
    // earlier call ran. A new type belongs below this guard.
    if (registry.find<InventorySlotsView>()) return;
    registry.add<InventorySlotsView>("InventorySlotsView").base<ViewController>();
    registry.add<ChestDetailPanel>("ChestDetailPanel").base<ViewController>();
    registry.add<ChestSlotItemView>("ChestSlotItemView").base<ListItemView>();
    registry.add<KeyItemView>("KeyItemView").base<ListItemView>();
    registry.add<ConsumableItemView>("ConsumableItemView").base<ListItemView>();
    registry.add<ChestTimerWidget>("ChestTimerWidget").base<BaseBehaviour>();
    registry.add<ItemCountWidget>("ItemCountWidget").base<BaseBehaviour>();
    registry.add<RewardNoticePanel>("RewardNoticePanel").base<BaseBehaviour>();
}
