/*
 * Drives the arc list, the detail item and the chapter slots from one StoryProgress. RefreshArcs
 * fills the arc list; RefreshActiveArc fills the detail item and the slots. A tapped arc is first
 * made active in the progress and then shown in the detail item, whose TierSelected callback turns
 * the slot list to the same tier. Awake installs these links and OnDestroy clears them.
 */
#include "game/screens/story/story_chapter_page.h"

#include <utility>

#include "game/backend/services/story_service.h"
#include "game/data/master_data_store.h"
#include "platform/core/game_object.h"

void StoryChapterPage::Awake() {
    BaseBehaviour::Awake();
    if (SlotList) SlotList->ItemClicked = [this](StoryNodeItemView& item) { OnSlotItemClicked(item); };
    if (DetailItem) DetailItem->TierSelected = [this](int tier) { ApplyTier(tier); };
    for (const platform::Ref<StoryArcItemView>& item : ArcItems) {
        if (item) item->Clicked = [this](StoryArcItemView& clicked) { OnArcItemClicked(clicked); };
    }
}

void StoryChapterPage::OnDestroy() {
    // The handlers capture a bare this, so the views must not keep them once the page is gone.
    if (SlotList) SlotList->ItemClicked = nullptr;
    if (DetailItem) DetailItem->TierSelected = nullptr;
    for (const platform::Ref<StoryArcItemView>& item : ArcItems) {
        if (item) item->Clicked = nullptr;
    }
    BaseBehaviour::OnDestroy();
}

// Returns a borrowed pointer that a shared_ptr elsewhere keeps alive. It is null when neither
// source exists, so callers test it and use it only within the call.
StoryProgress* StoryChapterPage::progress() const {
    if (Progress) return Progress.get();
    const StoryService* service = StoryService::Instance();
    return service ? service->get_Progress().get() : nullptr;
}

void StoryChapterPage::RefreshArcs() {
    const StoryProgress* story = progress();
    const std::size_t count = story ? story->get_Arcs().size() : 0;
    for (std::size_t i = 0; i < ArcItems.size(); ++i) {
        const platform::Ref<StoryArcItemView>& item = ArcItems[i];
        if (!item) continue;
        item->gameObject().SetActive(i < count);
        // A valid index implies a non-null story, since count is 0 without one.
        if (i < count) item->SetArc(story->get_Arcs()[i]);
    }
}

void StoryChapterPage::RefreshActiveArc() {
    StoryProgress* story = progress();
    if (!story) return;
    SetActiveArc(story->get_ActiveArc());
    if (!SlotList) return;
    // One slot per chapter group of the arc: its chapters in tier order.
    const StoryProgress::ChapterGroups& groups = story->get_ActiveArcGroups();
    if (SlotTemplate) {
        // The list only grows: going from 5 groups to 2 keeps five slots and hides three for later
        // use.
        while (SlotList->Items.size() < groups.size())
            SlotList->Items.push_back(
                platform::Object::Instantiate(SlotTemplate, SlotTemplate->transform().parent()));
    }
    for (std::size_t i = 0; i < SlotList->Items.size(); ++i) {
        const platform::Ref<StoryNodeItemView>& slot = SlotList->Items[i];
        if (!slot) continue;
        slot->gameObject().SetActive(i < groups.size());
        // A tap on the slot is the carousel's item click.
        slot->ClickCallback = [this](ListItemView& clicked) {
            if (SlotList && SlotList->ItemClicked)
                SlotList->ItemClicked(static_cast<StoryNodeItemView&>(clicked));
        };
        // Hidden slots are still walked by RefreshSlotItems and SelectCurrentSlot, so they must
        // drop the previous arc's chapters.
        if (i < groups.size())
            slot->SetGroup(groups[i]);
        else
            slot->Chapters.clear();
    }
    SlotList->SetItems(SlotList->Items);
    RefreshSlotItems();
}

void StoryChapterPage::SetActiveArc(std::shared_ptr<StoryArc> arc) {
    activeArc_ = std::move(arc);
    if (DetailItem) DetailItem->SetArc(activeArc_);
}

void StoryChapterPage::RefreshSlotItems() {
    if (!SlotList) return;
    for (const platform::Ref<StoryNodeItemView>& slot : SlotList->Items) {
        if (slot) slot->RefreshState();
    }
}

void StoryChapterPage::OnArcItemClicked(StoryArcItemView& item) {
    const std::shared_ptr<StoryArc>& arc = item.get_Arc();
    StoryProgress* story = progress();
    if (!arc || arc->get_IsLocked() || !story) return;
    story->SetActiveArc(arc);
    SetActiveArc(story->get_ActiveArc());
    if (arcSelected_) arcSelected_(item);
    // Comes after SetActiveArc, which has reselected the detail item's own tier; this then turns
    // on the tier chosen in the tapped list item.
    if (DetailItem) DetailItem->CheckTierToggle(item.get_SelectedTier());
}

void StoryChapterPage::OnSlotItemClicked(StoryNodeItemView& item) {
    // Recorded before the lock check, so a locked slot also becomes the selected one.
    selectedSlot_ = &item;
    const std::shared_ptr<StoryChapter>& chapter = item.get_Chapter();
    if (!chapter || chapter->get_IsLocked()) return;
    // The slot's chapters in the other tiers are initialised too, before the callback can use
    // them.
    for (const std::shared_ptr<StoryChapter>& each : item.Chapters) {
        if (each && each->get_Definition()) each->Init(MasterDataStore::Instance());
    }
    if (slotClicked_) slotClicked_(item);
}

// Finds the last open slot before the first locked or chapterless one: open, open, locked, open
// selects index 1. The loop continues past the lock only to clear the other selections. If the
// first slot is already locked, nothing is selected or scrolled to.
void StoryChapterPage::SelectCurrentSlot() {
    if (!SlotList) return;
    int current = -1;
    bool lockedSeen = false;
    const int count = static_cast<int>(SlotList->Items.size());
    for (int i = 0; i < count; ++i) {
        const platform::Ref<StoryNodeItemView>& slot = SlotList->Items[static_cast<std::size_t>(i)];
        if (!slot) continue;
        slot->Selected().set_Value(false);
        if (lockedSeen) continue;
        const std::shared_ptr<StoryChapter>& chapter = slot->get_Chapter();
        if (!chapter || chapter->get_IsLocked())
            lockedSeen = true;
        else
            current = i;
    }
    if (current < 0) return;
    SlotList->ScrollTo(current);
    SlotList->Items[static_cast<std::size_t>(current)]->Selected().set_Value(true);
}

void StoryChapterPage::SelectCurrentSlotAndTier() {
    SelectCurrentSlot();
    if (DetailItem) ApplyTier(DetailItem->get_SelectedTier());
}

void StoryChapterPage::ApplyTier(int tier) {
    if (SlotList) SlotList->SelectTier(tier);
}

void StoryChapterPage::ShowTier(int tier) {
    if (DetailItem) DetailItem->CheckTierToggle(tier);
}

void StoryChapterPage::Forward(int value) {
    if (forwarded_) forwarded_(value);
}
