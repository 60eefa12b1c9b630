#pragma once
// The story page: the player's arcs in one list, the active arc in a detail item with its four tiers,
// and the active arc's chapter slots in a paged list that shows the selected tier and pages to the
// player's current slot.
#include <functional>
#include <memory>
#include <vector>

#include "game/backend/services/story_progress.h"
#include "game/framework/base_behaviour.h"
#include "game/screens/story/chapter_carousel.h"
#include "game/screens/story/story_arc_item_view.h"
#include "game/screens/story/story_node_item_view.h"
#include "platform/core/object.h"

class StoryChapterPage : public BaseBehaviour {
public:
    using ArcCallback = std::function<void(StoryArcItemView&)>;
    using SlotCallback = std::function<void(StoryNodeItemView&)>;

    // The arc list's item views, filled in order; items past the arcs are hidden.
    std::vector<platform::Ref<StoryArcItemView>> ArcItems;
    platform::Ref<ChapterCarousel> SlotList;
    platform::Ref<StoryArcItemView> DetailItem;
    // The story service's progress unless set.
    std::shared_ptr<StoryProgress> Progress;
    // The slot views that RefreshActiveArc fills, one per chapter group of the active arc.
    platform::Ref<StoryNodeItemView> SlotTemplate;

    const std::shared_ptr<StoryArc>& get_ActiveArc() const { return activeArc_; }
    const platform::Ref<StoryNodeItemView>& get_SelectedSlotItem() const { return selectedSlot_; }
    const ArcCallback& get_ArcSelected() const { return arcSelected_; }
    void set_ArcSelected(ArcCallback callback) { arcSelected_ = std::move(callback); }
    const SlotCallback& get_SlotClicked() const { return slotClicked_; }
    void set_SlotClicked(SlotCallback callback) { slotClicked_ = std::move(callback); }
    const std::function<void(int)>& get_Forwarded() const { return forwarded_; }
    void set_Forwarded(std::function<void(int)> callback) { forwarded_ = std::move(callback); }

    void RefreshArcs();
    void RefreshActiveArc();
    void SetActiveArc(std::shared_ptr<StoryArc> arc);
    void RefreshSlotItems();
    void OnArcItemClicked(StoryArcItemView& item);
    void OnSlotItemClicked(StoryNodeItemView& item);
    void SelectCurrentSlot();
    void SelectCurrentSlotAndTier();
    void ApplyTier(int tier);
    // The tier tabs show that tier: its toggle is turned on.
    void ShowTier(int tier);
    void Forward(int value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    StoryProgress* progress() const;

    std::shared_ptr<StoryArc> activeArc_;
    platform::Ref<StoryNodeItemView> selectedSlot_;
    ArcCallback arcSelected_;
    SlotCallback slotClicked_;
    std::function<void(int)> forwarded_;
};
