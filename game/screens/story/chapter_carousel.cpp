#include "game/screens/story/chapter_carousel.h"

#include <algorithm>

#include "game/ui/paged_scroll_view.h"
#include "platform/core/game_object.h"

void ChapterCarousel::SetItems(std::vector<platform::Ref<StoryNodeItemView>> items) {
    Items = std::move(items);
    OnItemsSet();
}

void ChapterCarousel::OnItemsSet() {
    // One item or none leaves nothing to divide: the step stays a whole page.
    const int count = static_cast<int>(Items.size());
    pageStep_ = count >= 2 ? 1.0f / static_cast<float>(count - 1) : 1.0f;
}

void ChapterCarousel::ScrollTo(int index) {
    if (Items.empty()) return;
    const int count = static_cast<int>(Items.size());
    page_ = std::clamp(index, 0, count - 1);
    if (Pager) {
        Pager->Rebuild(count);
        Pager->JumpToPage(page_);
    }
}

void ChapterCarousel::SelectTier(int tier) {
    for (const platform::Ref<StoryNodeItemView>& item : Items) {
        if (item) item->SelectTier(tier);
    }
}

void ChapterCarousel::SetMarkersVisible(bool visible) {
    for (const platform::Ref<StoryNodeItemView>& item : Items) {
        if (item && item->SelectionMarker) item->SelectionMarker->gameObject().SetActive(visible);
    }
}
