#include "game/debug/components/snap_page_scroll_rect.h"

#include <gtest/gtest.h>

#include "game/debug/components/component_names.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

constexpr float kCell = 90.0f;
constexpr float kSpacing = 10.0f;
constexpr float kPage = kCell + kSpacing;

class SnapPageScrollRectTest : public platform::testing::RuntimeTest {
protected:
    // A view of that name over a grid content starting at anchored x `start`, after its Start.
    Ref<SnapPageScrollRect> MakeView(const char* name, float start) {
        const Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<platform::RectTransform>();
        const Ref<GameObject> content = GameObject::Create("Content");
        const Ref<platform::RectTransform> rect = content->AddComponent<platform::RectTransform>();
        content->transform().SetParent(&object->transform());
        const Ref<platform::GridLayoutGroup> grid = content->AddComponent<platform::GridLayoutGroup>();
        grid->cellSize = {kCell, 200.0f};
        grid->spacing = {kSpacing, 0.0f};
        rect->setAnchoredPosition({start, 0.0f});
        const Ref<SnapPageScrollRect> view = object->AddComponent<SnapPageScrollRect>();
        view->content = rect;
        tick();
        return view;
    }
    // A drag that ends with the content at `x` and the last move `deltaX`.
    static void EndDragAt(SnapPageScrollRect& view, float x, float deltaX) {
        platform::PointerEventData data;
        view.OnBeginDrag(data);
        view.content->setAnchoredPosition({x, 0.0f});
        data.delta = {deltaX, 0.0f};
        view.OnEndDrag(data);
    }
};

TEST_F(SnapPageScrollRectTest, TheStartPositionGivesThePage) {
    const Ref<SnapPageScrollRect> second = MakeView("A", -189.0f);
    EXPECT_EQ(second->pageWidth(), kPage);
    EXPECT_EQ(second->currentPage(), -2);
    EXPECT_EQ(second->DisplayPage(), 3);
    const Ref<SnapPageScrollRect> first = MakeView("B", 0.0f);
    EXPECT_EQ(first->currentPage(), 0);
    EXPECT_EQ(first->DisplayPage(), 1);
    EXPECT_EQ(MakeView("C", -50.0f)->currentPage(), 0);  // any other start keeps the page
}

TEST_F(SnapPageScrollRectTest, ADragEndSnapsToTheNearestPageOrOneOnWhenQuick) {
    struct Case {
        float startX;
        float endX;
        float deltaX;
        int page;
    };
    const Case cases[] = {
        {0.0f, 0.6f * kPage, -7.0f, 1},   // the nearest page differs: the delta is not applied
        {kPage, 0.6f * kPage, -7.0f, 0},  // the nearest is the current page: one on in the drag's sense
        {kPage, 0.6f * kPage, 4.0f, 1},   // a slow drag stays
        {0.0f, -0.3f * kPage, 5.0f, 1},   // exactly 5 pixels is quick
        {0.0f, -0.5f * kPage, 0.0f, 0},   // a half goes to the even page
        {0.0f, -1.5f * kPage, 0.0f, -2},
    };
    for (const Case& c : cases) {
        const Ref<SnapPageScrollRect> view = MakeView("Pages", 0.0f);
        if (c.startX != 0.0f) EndDragAt(*view, c.startX, 0.0f);
        EndDragAt(*view, c.endX, c.deltaX);
        EXPECT_EQ(view->currentPage(), c.page) << c.startX << " -> " << c.endX << " delta " << c.deltaX;
        EXPECT_EQ(view->content->anchoredPosition().x, static_cast<float>(c.page) * kPage);
    }
}

TEST_F(SnapPageScrollRectTest, TheConfiguredViewHidesTheBackdropLeftOfTheFirstPage) {
    const Ref<GameObject> backdrop = GameObject::Create(component_names::kSnapHiddenObject);
    backdrop->transform().setLocalPosition({3.0f, 4.0f, 5.0f});
    const Ref<SnapPageScrollRect> other = MakeView("OtherPages", 0.0f);
    EndDragAt(*other, -kPage, 0.0f);
    EXPECT_EQ(backdrop->transform().localPosition(), (Vector3{3.0f, 4.0f, 5.0f}));  // never by another view

    const Ref<SnapPageScrollRect> view = MakeView(component_names::kSnapPageViewName, 0.0f);
    EndDragAt(*view, -kPage, 0.0f);
    EXPECT_EQ(backdrop->transform().localPosition(), SnapPageScrollRect::kHiddenPosition);
    EndDragAt(*view, -2.0f * kPage, 0.0f);  // hidden already: the saved place is kept
    EndDragAt(*view, 0.0f, 0.0f);
    EXPECT_EQ(backdrop->transform().localPosition(), (Vector3{3.0f, 4.0f, 5.0f}));
    // Disabling while hidden brings it back too.
    EndDragAt(*view, -kPage, 0.0f);
    view->setEnabled(false);
    EXPECT_EQ(backdrop->transform().localPosition(), (Vector3{3.0f, 4.0f, 5.0f}));
}

}  // namespace
