// The reward overlay's detail and list panels.
#include "game/framework/game_object_util.h"
#include "game/ui/reward_cell_view.h"
#include "game/ui/reward_detail_panel.h"
#include "game/ui/reward_item_display.h"
#include "game/ui/reward_list_panel.h"
#include "game/ui/reward_popup_view.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

// Can alternate with ShowText on the same panel: that one switches the details object off, so it
// is switched on again here before the popup is filled. A part whose reference is not assigned is
// skipped, and the others still update.
void RewardDetailPanel::ShowItem(const RewardItem& item, const bool highlighted, const bool flag) {
    Highlighted = highlighted;
    SecondFlag = flag;
    if (HighlightPart) HighlightPart->SetActive(highlighted);
    if (LabelText) LabelText->setText(highlighted ? kHighlightedLabel : kPlainLabel);
    if (TextRoot) TextRoot->SetActive(true);
    if (Details) {
        Details->gameObject().SetActive(true);
        reward_item_display::ShowInPopup(item, *Details);
    }
}

// The text-only state. It changes what is visible but not Highlighted or SecondFlag, which keep
// the values of the last ShowItem.
void RewardDetailPanel::ShowText(const std::string& text) {
    if (HighlightPart) HighlightPart->SetActive(false);
    if (CounterText) CounterText->gameObject().SetActive(false);
    if (Details) Details->gameObject().SetActive(false);
    if (TextRoot) TextRoot->SetActive(true);
    if (LabelText) LabelText->setText(text);
}

// Entries are appended to what the container already holds, so a list that replaces another needs
// Clear first. Without a prefab nothing is added.
void RewardListPanel::Fill(const std::vector<RewardItem>& items) {
    if (!EntryPrefab) return;
    for (const RewardItem& item : items) {
        const platform::Ref<RewardCellView> entry = platform::Object::Instantiate(EntryPrefab);
        if (!entry) continue;
        entry->transform().SetParent(Container.get(), false);
        // The result is not used: an item of a kind without a cell display still has its entry,
        // which this call then leaves as the prefab made it.
        reward_item_display::ShowInCell(item, *entry);
    }
}

void RewardListPanel::Clear() {
    if (Container) GameObjectUtil::DestroyChildren(*Container);
}
