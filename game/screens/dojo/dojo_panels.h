#pragma once
// The panels the dojo screens lead to: the linked panel, the inventory (opened as from a fight's result,
// so it shows the new rewards) and the store (after a failed opponent load).
namespace dojo_panels {

void ShowLinkedPanel();
// Hides the other panels.
void OpenInventory();
// The two-button store offer; yes shows the store on its premium header state.
void OfferStore();

}  // namespace dojo_panels
