/*
 * Checks where layout groups, fitters and anchors put rectangles on a 1280 x 720 screen. The
 * fixture stretches a canvas over that screen and child() hangs sized rectangles under it; a test
 * then adds groups or layout elements and calls LayoutRebuilder::ForceUpdate, which has to come
 * after the whole tree is built and before positions are read. Results are read as world corners,
 * in the order bottom-left, top-left, top-right, bottom-right, or as the rectangle's own size.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform {
namespace {

class LayoutTest : public testing::RuntimeTest {
protected:
    // Runs before the test body, so the resolution is set before any rectangle is laid out.
    // Anchors at 0 and 1 with a zero size delta make the canvas exactly as large as the screen.
    LayoutTest() {
        Screen::SetResolution(1280, 720);
        canvas = GameObject::Create("Canvas")->AddComponent<RectTransform>();
        canvas->setAnchorMin({0.0f, 0.0f});
        canvas->setAnchorMax({1.0f, 1.0f});
        canvas->setSizeDelta({0.0f, 0.0f});
        canvas->setAnchoredPosition({0.0f, 0.0f});
    }
    Ref<RectTransform> child(RectTransform& parent, const std::string& name, Vector2 size) {
        Ref<RectTransform> rect = GameObject::Create(name)->AddComponent<RectTransform>();
        // With false the rectangle keeps its anchored values under the new parent instead of its
        // world position.
        rect->SetParent(&parent, false);
        rect->setSizeDelta(size);
        return rect;
    }
    // Left edge of a child in its parent's rectangle, measured from the parent's left edge.
    static float leftIn(const RectTransform& rect, const RectTransform& parent) {
        return rect.GetWorldCorners()[0].x - parent.GetWorldCorners()[0].x;
    }
    Ref<RectTransform> canvas;
};

TEST_F(LayoutTest, AnchorsPlaceChildrenInTheCanvas) {
    Ref<RectTransform> centred = child(*canvas, "Centred", {200.0f, 100.0f});
    centred->setAnchoredPosition({0.0f, 0.0f});
    const auto corners = centred->GetWorldCorners();
    // The default anchors and pivot are central: the centre (640, 360) less half of 200 x 100
    // gives (540, 310), and plus half gives (740, 410).
    EXPECT_FLOAT_EQ(corners[0].x, 540.0f);
    EXPECT_FLOAT_EQ(corners[2].x, 740.0f);
    EXPECT_FLOAT_EQ(corners[0].y, 310.0f);
    EXPECT_FLOAT_EQ(corners[2].y, 410.0f);

    Ref<RectTransform> inset = child(*canvas, "Inset", {-20.0f, -20.0f});
    inset->setAnchorMin({0.0f, 0.0f});
    inset->setAnchorMax({1.0f, 1.0f});
    // With stretched anchors the size delta is added to the parent's size: 1280 - 20 = 1260 wide
    // and 720 - 20 = 700 high, which leaves 10 on each side.
    inset->setSizeDelta({-20.0f, -20.0f});
    inset->setAnchoredPosition({0.0f, 0.0f});
    const auto stretched = inset->GetWorldCorners();
    EXPECT_FLOAT_EQ(stretched[0].x, 10.0f);
    EXPECT_FLOAT_EQ(stretched[2].x, 1270.0f);
    EXPECT_FLOAT_EQ(stretched[0].y, 10.0f);
    EXPECT_FLOAT_EQ(stretched[2].y, 710.0f);
}

TEST_F(LayoutTest, AHorizontalGroupPlacesChildrenAfterPaddingWithSpacing) {
    Ref<RectTransform> row = child(*canvas, "Row", {600.0f, 100.0f});
    Ref<HorizontalLayoutGroup> group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->padding = {5, 5, 5, 5};
    group->spacing = 10.0f;
    Ref<RectTransform> cells[3];
    for (int i = 0; i < 3; ++i) cells[i] = child(*row, "Cell" + std::to_string(i), {100.0f, 50.0f});
    LayoutRebuilder::ForceUpdate(*row);
    // Each cell starts 100 + 10 after the one before, from the padding of 5: 5, 115, 225. The
    // row's 600 pixels do not spread the cells out.
    EXPECT_FLOAT_EQ(leftIn(*cells[0], *row), 5.0f);
    EXPECT_FLOAT_EQ(leftIn(*cells[1], *row), 115.0f);
    EXPECT_FLOAT_EQ(leftIn(*cells[2], *row), 225.0f);
    // Preferred width counts both paddings and the two gaps between three cells, 330 in all,
    // whatever the row's current width is.
    EXPECT_FLOAT_EQ(LayoutRebuilder::PreferredWidth(*row), 5.0f + 300.0f + 20.0f + 5.0f);
}

TEST_F(LayoutTest, AFitterSizesAGroupToItsNestedContent) {
    Ref<RectTransform> row = child(*canvas, "Row", {300.0f, 10.0f});
    row->gameObject().AddComponent<HorizontalLayoutGroup>();
    Ref<ContentSizeFitter> fitter = row->gameObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Ref<RectTransform> column = child(*row, "Column", {100.0f, 100.0f});
    Ref<VerticalLayoutGroup> stack = column->gameObject().AddComponent<VerticalLayoutGroup>();
    stack->spacing = 10.0f;
    Ref<RectTransform> top = child(*column, "Top", {80.0f, 40.0f});
    Ref<RectTransform> bottom = child(*column, "Bottom", {80.0f, 40.0f});
    LayoutRebuilder::ForceUpdate(*row);
    // The row starts 10 high and its column 100 high, but the fitter uses the column's preferred
    // height: 40 + 10 + 40 = 90. The nested content therefore has to be measured before the row is
    // sized.
    EXPECT_FLOAT_EQ(row->rect().height, 90.0f);
    // The lower edge of the top cell minus the upper edge of the bottom one is the group's
    // spacing.
    EXPECT_FLOAT_EQ(top->GetWorldCorners()[0].y - bottom->GetWorldCorners()[1].y, 10.0f);
}

// With both sizes controlled, the child's own 10 x 10 is overridden: the height comes from its
// LayoutElement and the width is expanded to the column's 200. Height is not force-expanded, so
// the rest of the 400 stays empty.
TEST_F(LayoutTest, ControlledChildrenTakeTheirPreferredOrExpandedSize) {
    Ref<RectTransform> column = child(*canvas, "Column", {200.0f, 400.0f});
    Ref<VerticalLayoutGroup> group = column->gameObject().AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = true;
    Ref<RectTransform> a = child(*column, "A", {10.0f, 10.0f});
    Ref<LayoutElement> element = a->gameObject().AddComponent<LayoutElement>();
    element->preferredHeight = 60.0f;
    Ref<RectTransform> hidden = child(*column, "Hidden", {10.0f, 10.0f});
    hidden->gameObject().SetActive(false);
    LayoutRebuilder::ForceUpdate(*column);
    EXPECT_FLOAT_EQ(a->rect().height, 60.0f);
    EXPECT_FLOAT_EQ(a->rect().width, 200.0f);
    EXPECT_FLOAT_EQ(LayoutRebuilder::PreferredHeight(*column), 60.0f);  // inactive children take no room
}

// The UI root's panels hang under its camera, an object without a rectangle, and a group the parent's
// own group leaves out still places its children: a pass from the root reaches both.
TEST_F(LayoutTest, APassFromTheRootReachesGroupsUnderAnObjectWithoutARectangleAndUnderIgnoredOnes) {
    const Ref<GameObject> camera = GameObject::Create("Camera");
    camera->transform().SetParent(&canvas->transform(), false);
    struct Case {
        const char* name;
        bool underCamera;
    };
    for (const Case c : {Case{"under the camera", true}, Case{"left out by its parent's group", false}}) {
        Ref<RectTransform> holder = child(*canvas, std::string("Holder ") + c.name, {400.0f, 400.0f});
        if (c.underCamera) {
            holder->SetParent(&camera->transform(), false);
        } else {
            holder->gameObject().AddComponent<VerticalLayoutGroup>();
            holder->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
            // From here holder is the inner rectangle. It ignores layout as its parent does, so
            // the list can be reached only by a pass that goes on through ignored children.
            holder = child(*holder, std::string("Left out ") + c.name, {400.0f, 400.0f});
            holder->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
        }
        Ref<RectTransform> list = child(*holder, "List", {300.0f, 360.0f});
        list->gameObject().AddComponent<VerticalLayoutGroup>()->spacing = 8.0f;
        Ref<RectTransform> items[3];
        for (int i = 0; i < 3; ++i) items[i] = child(*list, "Item" + std::to_string(i), {300.0f, 100.0f});
        LayoutRebuilder::ForceUpdate(*canvas);
        const float top = list->GetWorldCorners()[1].y;
        for (int i = 0; i < 3; ++i) {
            const auto corners = items[i]->GetWorldCorners();
            // Items step down by their height of 100 plus the spacing of 8, so their top edges lie
            // 0, 108 and 216 below the list's top.
            EXPECT_FLOAT_EQ(corners[1].y, top - 108.0f * static_cast<float>(i)) << c.name << ", item " << i;
            EXPECT_FLOAT_EQ(corners[0].y, top - 108.0f * static_cast<float>(i) - 100.0f)
                << c.name << ", item " << i;
        }
    }
}

}  // namespace
}  // namespace platform
