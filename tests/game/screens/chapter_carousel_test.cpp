// The chapter item's choice of chapter and look, and the carousel's paging.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/chapter_definition.h"
#include "game/framework/service_locator.h"
#include "game/screens/story/chapter_carousel.h"
#include "game/screens/story/story_names.h"
#include "game/screens/story/story_node_item_view.h"
#include "game/ui/paged_scroll_view.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Builds chapter items and a carousel by hand, without a story screen, and checks which chapter an
// item shows, how a locked item looks and how paging behaves at its limits. A chapter is made from
// an id, a tier and two flags; a group of them goes to an item through SetGroup, which makes the
// first choice, and SelectTier can change it later. The carousel passes tier and marker changes on
// to its items and reports its page to the pager.
std::shared_ptr<StoryChapter> Chapter(int id, int tier, bool locked, bool completed) {
    ChapterRow row;
    row.id = id;
    row.tier = tier;
    auto chapter = std::make_shared<StoryChapter>();
    chapter->Definition = std::make_shared<ChapterDefinition>(row);
    chapter->ChapterId = id;
    chapter->set_IsLocked(locked);
    chapter->set_IsCompleted(completed);
    return chapter;
}

class ChapterCarouselTest : public platform::testing::RuntimeTest {
protected:
    // The service locator is shared by the whole process, so it is emptied before and after each
    // test. TearDown shuts the runtime down first, so objects that end there can still look up
    // their services.
    ChapterCarouselTest() { ServiceLocator::Clear(); }
    void TearDown() override {
        RuntimeTest::TearDown();
        ServiceLocator::Clear();
    }
    // Fills in the parts that the locked look changes: the locked object and the boss art to be
    // tinted. The selection marker is left to the test that needs it.
    Ref<StoryNodeItemView> Item() {
        const Ref<StoryNodeItemView> item = GameObject::Create("Chapter")->AddComponent<StoryNodeItemView>();
        item->LockedObjectA = GameObject::Create("LockedA");
        item->BossView = GameObject::Create("Boss")->AddComponent<UnitDetailView>();
        item->BossView->ArtImage = GameObject::Create("Art")->AddComponent<platform::Image>();
        return item;
    }
};

TEST_F(ChapterCarouselTest, TheItemChoosesTheNextPlayableElseTheLastUnlockedElseTheFirst) {
    // chapters (locked, completed), the index chosen
    struct Case {
        std::vector<std::pair<bool, bool>> chapters;
        std::size_t chosen;
    };
    const std::vector<Case> cases = {
        {{{false, true}, {false, false}, {true, false}}, 1},  // the next playable
        {{{false, true}, {false, true}, {true, false}}, 1},   // every unlocked one completed: the last unlocked
        {{{true, false}, {true, false}}, 0},                  // all locked: the first
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<StoryChapter>> group;
        // Ids count from 1 and tiers from 0, so the chapter at index 1 has id 2 and tier 1.
        for (std::size_t i = 0; i < c.chapters.size(); ++i)
            group.push_back(Chapter(static_cast<int>(i) + 1, static_cast<int>(i), c.chapters[i].first,
                                    c.chapters[i].second));
        const Ref<StoryNodeItemView> item = Item();
        item->SetGroup(group);
        // The subtraction gives the case's index for the message. It works only because c is a
        // reference into the vector and not a copy.
        EXPECT_EQ(item->get_Chapter(), group[c.chosen]) << "case " << (&c - cases.data());
    }
}

TEST_F(ChapterCarouselTest, AnAllLockedGroupShowsItsFirstChapterDimmedAndNotClickable) {
    const Ref<StoryNodeItemView> item = Item();
    // With no unlocked chapter to choose, the item falls back to the first one, and that chapter's
    // lock decides the look of the whole item.
    item->SetGroup({Chapter(1, 0, true, false), Chapter(2, 1, true, false)});
    EXPECT_EQ(item->get_State(), StoryNodeItemView::NodeState::Locked);
    EXPECT_TRUE(item->LockedObjectA->activeSelf());
    EXPECT_EQ(item->BossView->ArtImage->color(), item->LockedTint);
    EXPECT_FALSE(item->Clickable);
}

TEST_F(ChapterCarouselTest, SelectingATierTheGroupLacksChangesNothing) {
    const Ref<StoryNodeItemView> item = Item();
    const auto normal = Chapter(1, 0, false, false);
    const auto hard = Chapter(2, 1, false, false);
    item->SetGroup({normal, hard});
    item->SelectTier(1);
    EXPECT_EQ(item->get_Chapter(), hard);
    // The tier 1 chapter was selected first so that the result is telling: an unknown tier must
    // keep it and not fall back to the tier 0 chapter.
    item->SelectTier(3);
    EXPECT_EQ(item->get_Chapter(), hard);
}

TEST_F(ChapterCarouselTest, AnEmptyGroupLogsItsErrorAndLeavesTheItemEmpty) {
    const Ref<StoryNodeItemView> item = Item();
    // The capture has to exist before SetGroup, or the error would be logged unseen.
    platform::testing::LogCapture log;
    item->SetGroup({});
    EXPECT_TRUE(log.contains(StoryNames::kEmptyChapterGroup));
    EXPECT_EQ(item->get_Chapter(), nullptr);
}

TEST_F(ChapterCarouselTest, ScrollingClampsToTheItemsAndTheStepNeverDividesByZero) {
    const Ref<ChapterCarousel> carousel = GameObject::Create("Carousel")->AddComponent<ChapterCarousel>();
    carousel->Pager = GameObject::Create("Pager")->AddComponent<PagedScrollView>();
    std::vector<Ref<StoryNodeItemView>> items;
    for (int i = 0; i < 5; ++i) items.push_back(Item());
    carousel->SetItems(items);
    // The step is one divided by the gaps between items: five items have four gaps, so 1 / 4 =
    // 0.25.
    EXPECT_FLOAT_EQ(carousel->get_PageStep(), 0.25f);
    // Pages run from 0 to 4 here, so -3 ends at 0 and 99 at 4. The pager must agree with the
    // clamped page, not with the requested one.
    carousel->ScrollTo(-3);
    EXPECT_EQ(carousel->get_Page(), 0);
    carousel->ScrollTo(99);
    EXPECT_EQ(carousel->get_Page(), 4);
    EXPECT_EQ(carousel->Pager->get_PageCount(), 5);
    EXPECT_EQ(carousel->Pager->get_CurrentPage(), 4);

    // One item has no gaps and an empty carousel has not even a first page, so both use a step of
    // 1. Going from 1 to 0 means resize only drops items and adds no null ones.
    for (const std::size_t count : {std::size_t{1}, std::size_t{0}}) {
        items.resize(count);
        carousel->SetItems(items);
        EXPECT_FLOAT_EQ(carousel->get_PageStep(), 1.0f) << count << " items";
    }
}

TEST_F(ChapterCarouselTest, TheCarouselSwitchesEveryItemsTierAndMarkers) {
    // This carousel is given no pager, so setting items and switching tiers must work without one.
    const Ref<ChapterCarousel> carousel = GameObject::Create("Carousel")->AddComponent<ChapterCarousel>();
    std::vector<Ref<StoryNodeItemView>> items{Item(), Item()};
    const auto hardA = Chapter(2, 1, false, false);
    const auto hardB = Chapter(4, 1, false, false);
    items[0]->SetGroup({Chapter(1, 0, false, false), hardA});
    items[1]->SetGroup({Chapter(3, 0, false, false), hardB});
    for (const auto& item : items) item->SelectionMarker = GameObject::Create("Marker")->AddComponent<platform::Image>();
    carousel->SetItems(items);
    carousel->SelectTier(1);
    EXPECT_EQ(items[0]->get_Chapter(), hardA);
    EXPECT_EQ(items[1]->get_Chapter(), hardB);
    // The second item is checked because a change that reached only the first would otherwise go
    // unnoticed.
    carousel->SetMarkersVisible(false);
    EXPECT_FALSE(items[1]->SelectionMarker->gameObject().activeSelf());
}

}  // namespace
