#include "game/screens/story/chapter_slot_pager.h"

#include <algorithm>

void ChapterSlotPager::PageTo(int index) {
    if (Items.empty()) return;
    page_ = std::clamp(index, 0, static_cast<int>(Items.size()) - 1);
}

void ChapterSlotPager::ApplyTier(int tier) {
    for (const platform::Ref<StoryNodeItemView>& item : Items) {
        if (item) item->ApplyTier(tier);
    }
}
