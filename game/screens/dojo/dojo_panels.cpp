/*
 * Leads from the dojo to other panels through the view stack, and to the store through a confirm
 * dialog. The functions keep no state, and the two that use the stack do nothing when there is
 * none.
 */
#include "game/screens/dojo/dojo_panels.h"

#include "game/screens/dojo/dojo_names.h"
#include "game/screens/inventory/inventory_slots_view.h"
#include "game/screens/inventory/inventory_state.h"
#include "game/ui/store/filtered_list_page.h"
#include "game/ui/system_dialog.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"

namespace dojo_panels {

void ShowLinkedPanel() {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->Show(DojoNames::kLinkedPanel, true, nullptr);
}

void OpenInventory() {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return;
    // The origin is set in the callback because the inventory view is only at hand there. The view
    // may be null or lack the component or its state, and then the panel opens without the mark.
    stack->Show(DojoNames::kInventoryPanel, true, [](platform::GameObject* view) {
        const platform::Ref<InventorySlotsView> inventory = view ? view->GetComponent<InventorySlotsView>() : nullptr;
        if (inventory && inventory->State()) inventory->State()->Origin = InventoryState::kFromBattleResult;
    });
}

void OfferStore() {
    SystemDialog::ShowConfirm(DojoNames::kReloadTitle, DojoNames::kStoreMessage, DojoNames::kStoreYesLabel,
                              DojoNames::kStoreNoLabel, [](bool yes) {
                                  // Answering no just leaves the dialog.
                                  if (yes) FilteredListPage::ShowStore(DojoNames::kStorePanel, DojoNames::kStoreHeaderState);
                              });
}

}  // namespace dojo_panels
