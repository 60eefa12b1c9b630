/*
 * Exercises a horizontally paged scroll view: the spread of its pages, jumps and steps, snapping
 * after a drag, the timed advance, and touches that go through the event system. Positions are
 * normalized, so with four pages they lie at thirds from 0 to 1. Some tests imitate a drag by
 * setting the position between OnBeginDrag and OnEndDrag; the last one sends real touches, one per
 * frame. Timing is counted in whole frames of the fixture's step, and the automatic advance is
 * switched off where it could move the page by itself.
 */
#include "game/ui/paged_scroll_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_toolkit_types.h"
#include "tests/game/ui/touch_screen_fixture.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Ref;

// A 100 x 100 masked viewport in the middle of a 1280 x 720 screen over a row of four 100-wide pages.
class PagedScrollViewTest : public TouchScreenTest {
protected:
    PagedScrollViewTest() {
        platform::RegisterUiToolkitTypes(platform::TypeRegistry::instance());  // the indicators are copies
        const Ref<RectTransform> viewport = MakeRect("Viewport", *root, {100.0f, 100.0f});
        viewport->gameObject().AddComponent<platform::RectMask2D>();
        content = MakeRect("Content", *viewport, {400.0f, 100.0f});
        // With anchors and pivot on the left edge, an x of 0 puts the content's left side on the
        // viewport's left side. Scrolling towards later pages makes x negative.
        content->setAnchorMin({0.0f, 0.5f});
        content->setAnchorMax({0.0f, 0.5f});
        content->setPivot({0.0f, 0.5f});
        content->setAnchoredPosition({0.0f, 0.0f});
        for (int i = 0; i < 4; ++i) {
            const Ref<RectTransform> page = MakeRect("Page" + std::to_string(i), *content, {100.0f, 100.0f});
            page->setAnchorMin({0.0f, 0.5f});
            page->setAnchorMax({0.0f, 0.5f});
            // The pages' centres are at x = 50, 150, 250 and 350, so they fill the 400-wide
            // content without gaps.
            page->setAnchoredPosition({50.0f + 100.0f * static_cast<float>(i), 0.0f});
            // The graphic lets the page be hit by a pointer. Only page 1 also gets a button, so
            // the click counter speaks for that page alone.
            page->gameObject().AddComponent<platform::Graphic>();
            if (i == 1)
                page->gameObject().AddComponent<platform::Button>()->AddListener([this] { ++clicks; });
        }
        const Ref<GameObject> prefab = GameObject::Create("Dot");
        prefab->SetActive(false);
        dotPrefab = prefab->AddComponent<platform::Toggle>();
        dots = GameObject::Create("Dots")->AddComponent<RectTransform>();

        view = viewport->gameObject().AddComponent<PagedScrollView>();
        view->content = content;
        view->IndicatorParent = dots;
        view->IndicatorPrefab = dotPrefab;
        // Logs the reported page numbers in order, so a test can look at the last one or clear the
        // list first.
        view->PageChanged = [this](int page) { pages.push_back(page); };
    }
    // Whole frames of the fixture's step covering the seconds.
    static int Frames(float seconds) { return static_cast<int>(seconds / kFrame); }

    Ref<RectTransform> content;
    Ref<RectTransform> dots;
    Ref<platform::Toggle> dotPrefab;
    Ref<PagedScrollView> view;
    std::vector<int> pages;
    int clicks = 0;
};

TEST_F(PagedScrollViewTest, RebuildSpreadsThePagesAndShowsTheFirstAtOnce) {
    view->Rebuild(4);
    // The content is 400 wide and the viewport 100, leaving 300 to scroll. Page i needs 100 * i of
    // that, which is i / 3.
    const std::vector<float> expected{0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    ASSERT_EQ(view->get_Positions().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(view->get_Positions()[i], expected[i]);
    EXPECT_EQ(view->get_Indicators().size(), 4u);
    EXPECT_EQ(dots->childCount(), 4);
    EXPECT_EQ(view->get_CurrentPage(), 0);
    EXPECT_EQ(view->horizontalNormalizedPosition(), 0.0f);

    // Counting the content's children, minus one taken away.
    platform::Object::DestroyImmediate(&content->GetChild(3).gameObject());
    // A count of 0 makes the view count the content's children itself. The page has to be
    // destroyed immediately, or it could still be among them.
    view->Rebuild(0);
    EXPECT_EQ(view->get_PageCount(), 3);
}

TEST_F(PagedScrollViewTest, JumpsOutOfRangeOrWithSnappingOffChangeNothingAndStepsStopAtTheEnds) {
    view->Rebuild(4);
    view->JumpToPage(2);
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 2.0f / 3.0f);
    // Valid pages are 0 to 3. Both 4 and -1 are ignored rather than clamped, so the view stays on
    // page 2.
    view->JumpToPage(4);
    view->JumpToPage(-1);
    EXPECT_EQ(view->get_CurrentPage(), 2);
    view->Snapping = false;
    view->JumpToPage(0);
    EXPECT_EQ(view->get_CurrentPage(), 2);
    view->Snapping = true;

    view->JumpToPage(3);
    view->StepForward();
    EXPECT_EQ(view->get_CurrentPage(), 3);
    view->JumpToPage(0);
    view->StepBack();
    EXPECT_EQ(view->get_CurrentPage(), 0);
}

TEST_F(PagedScrollViewTest, ADropBetweenTwoPagesPicksTheNearerOrTheLowerOnATie) {
    view->Rebuild(4);
    view->AutoAdvance = false;
    // The position 0.5 is 1/6 away from both page 1 and page 2, and the lower index wins. At 0.9
    // the distances are about 0.23 to page 2 and 0.1 to page 3, so 3 is picked.
    view->setHorizontalNormalizedPosition(0.5f);  // halfway between 1/3 and 2/3
    EXPECT_EQ(view->NearestPage(), 1);
    view->setHorizontalNormalizedPosition(0.9f);
    EXPECT_EQ(view->NearestPage(), 3);
    platform::PointerEventData data;
    view->OnBeginDrag(data);
    view->setHorizontalNormalizedPosition(0.5f);
    view->OnEndDrag(data);
    EXPECT_EQ(view->get_CurrentPage(), 1);
    // The page number changes as soon as the drag ends, but the content glides there over
    // SnapTime. Frames rounds down, so one more frame makes sure the glide has ended.
    tick(Frames(view->SnapTime) + 1);
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 1.0f / 3.0f);
    EXPECT_TRUE(view->get_Indicators()[1]->isOn());
    EXPECT_FALSE(view->get_Indicators()[0]->isOn());
    EXPECT_EQ(pages.back(), 1);
}

TEST_F(PagedScrollViewTest, AfterADragTheAdvanceWaitsNineAndAHalfSecondsThenEveryThreeAndAHalfAndWraps) {
    view->Rebuild(4);
    platform::PointerEventData data;
    view->OnBeginDrag(data);
    view->setHorizontalNormalizedPosition(2.0f / 3.0f);
    view->OnEndDrag(data);
    EXPECT_EQ(view->get_CurrentPage(), 2);
    // Stops at the last whole frame within 9.5 seconds, when the page must not have moved yet; the
    // two frames after it cross the limit. The 3.5 second interval is bracketed the same way, one
    // frame short and then two more.
    tick(Frames(9.5f));
    EXPECT_EQ(view->get_CurrentPage(), 2);
    tick(2);
    EXPECT_EQ(view->get_CurrentPage(), 3);
    tick(Frames(3.5f) - 1);
    EXPECT_EQ(view->get_CurrentPage(), 3);
    tick(2);
    EXPECT_EQ(view->get_CurrentPage(), 0);  // the last page wraps
}

TEST_F(PagedScrollViewTest, ASinglePageKeepsAdvancingToItself) {
    view->Rebuild(1);
    // Spreading by i / (count - 1) would divide by zero for one page, so its position has to come
    // out as plain 0.
    EXPECT_EQ(view->get_Positions(), std::vector<float>{0.0f});
    // Drops what Rebuild may have reported, so the entries checked below come from the timed
    // advance.
    pages.clear();
    tick(Frames(3.5f * 3));
    EXPECT_EQ(view->get_CurrentPage(), 0);
    EXPECT_FALSE(pages.empty());
    for (const int page : pages) EXPECT_EQ(page, 0);
}

TEST_F(PagedScrollViewTest, TheEventSystemsDragsMoveTheContentAndAHiddenItemGetsNoClick) {
    view->Rebuild(4);
    view->AutoAdvance = false;
    // The viewport covers x from 590 to 690. Page 1's centre is at 590 + 150 = 740, so the tap
    // would hit its button if the mask did not cut it off. After the jump the same page is centred
    // at 640.
    tap(740.0f, 360.0f);  // page 1 lies right of the viewport, under the mask
    EXPECT_EQ(clicks, 0);
    view->JumpToPage(1);
    tap(640.0f, 360.0f);
    EXPECT_EQ(clicks, 1);

    view->JumpToPage(0);
    platform::InputInjection::TouchDown(0, 680.0f, 360.0f);
    tick();
    // The finger moves from 680 to 600 in steps of 10, with a frame for each so that every move is
    // processed. Dragging 80 of the 300 gives about 0.27, past the 1/6 where page 1 becomes nearer
    // than page 0.
    for (float x = 670.0f; x >= 600.0f; x -= 10.0f) {
        platform::InputInjection::TouchMove(0, x, 360.0f);
        tick();
    }
    EXPECT_LT(content->anchoredPosition().x, -30.0f);
    platform::InputInjection::TouchUp(0, 600.0f, 360.0f);
    tick();
    EXPECT_EQ(view->get_CurrentPage(), 1);  // about a quarter of the way moved: page 1 is nearest
}

}  // namespace
