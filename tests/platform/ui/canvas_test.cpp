/*
 * Checks how canvases are sized and placed, how layout groups arrange their children and when the
 * canvas pass has work to do. A scaler turns the screen and reference sizes into one factor; the
 * pass then places root canvases, resolves the layout below them and flags the rectangles that
 * moved. Tests build a small tree, run a frame and read world corners, since setters alone do not
 * lay anything out. The parameterised pass test makes one change at a time and checks that the
 * pass is idle before it, works because of it and is idle again afterwards.
 */
#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform {
namespace {

// One row of the scaling table: the inputs of a scaler and the factor expected from them. The name
// becomes part of the test's name, so it must be unique and made of letters and digits.
struct Scaling {
    const char* name;
    CanvasScaler::ScaleMode mode;
    Vector2 screen;
    Vector2 reference;
    float match;
    float scale;
};

class CanvasScalerTest : public ::testing::TestWithParam<Scaling> {};

TEST_P(CanvasScalerTest, FitsTheReferenceToTheScreen) {
    CanvasScaler scaler;
    scaler.uiScaleMode = GetParam().mode;
    // Set for every row, though only the constant mode uses it. A fitting row that returned 1.5
    // would have taken the wrong branch.
    scaler.scaleFactor = 1.5f;
    scaler.referenceResolution = GetParam().reference;
    scaler.matchWidthOrHeight = GetParam().match;
    EXPECT_NEAR(scaler.ScaleFor(GetParam().screen), GetParam().scale, 1e-5f);
}

constexpr auto kConstant = CanvasScaler::ScaleMode::ConstantPixelSize;
constexpr auto kFit = CanvasScaler::ScaleMode::ScaleWithScreenSize;

// The factor is screen over reference, by width at match 0 and by height at match 1. Between them
// the two ratios are blended on a log scale: with 2 and 1 at a match of 0.5 that is √2 = 1.414,
// where a plain average would give 1.5. A match of 7 counts as 1, and a zero size gives a factor
// of 1 instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Scalings, CanvasScalerTest,
    ::testing::Values(Scaling{"ConstantPixelSize", kConstant, {1280, 720}, {1920, 1080}, 0.0f, 1.5f},
                      Scaling{"ByWidth", kFit, {1280, 720}, {1920, 1080}, 0.0f, 2.0f / 3.0f},
                      Scaling{"ByWidthUp", kFit, {2560, 1440}, {1280, 720}, 0.0f, 2.0f},
                      Scaling{"ByWidthOfAWideScreen", kFit, {1280, 720}, {640, 720}, 0.0f, 2.0f},
                      Scaling{"ByHeight", kFit, {1280, 720}, {640, 720}, 1.0f, 1.0f},
                      Scaling{"HalfWayOnALogScale", kFit, {1280, 720}, {640, 720}, 0.5f, 1.41421356f},
                      Scaling{"AMatchOutOfRangeIsClamped", kFit, {1280, 720}, {640, 720}, 7.0f, 1.0f},
                      Scaling{"ADegenerateReference", kFit, {1280, 720}, {0, 720}, 0.0f, 1.0f},
                      Scaling{"ADegenerateScreen", kFit, {0, 0}, {1920, 1080}, 0.0f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// A root canvas on a 1280 x 720 screen, placed by the canvas pass of each frame.
class CanvasTest : public testing::RuntimeTest {
protected:
    // The screen size is set before the canvas exists, so the first frame already places it at
    // 1280 x 720.
    CanvasTest() {
        Screen::SetResolution(1280, 720);
        root = GameObject::Create("Canvas")->AddComponent<RectTransform>();
        canvas = root->gameObject().AddComponent<Canvas>();
    }
    // The resolution is global and outlives the fixture. Tests here also switch to 1920 x 1080, so
    // the default is put back for whatever runs next.
    ~CanvasTest() override { Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight); }
    // Parented without keeping the world pose, then given a size and a zero offset. With the
    // default anchors that centres it in its parent.
    Ref<RectTransform> child(RectTransform& parent, const std::string& name, Vector2 size) {
        Ref<RectTransform> rect = GameObject::Create(name)->AddComponent<RectTransform>();
        rect->SetParent(&parent, false);
        rect->setSizeDelta(size);
        rect->setAnchoredPosition({0.0f, 0.0f});
        return rect;
    }
    // With the anchors on the parent's corners the size delta is the difference from the parent's
    // size: -20 leaves a margin of 10 on each side. Size and position are written again after the
    // anchors, so that they hold for the new ones.
    Ref<RectTransform> stretched(RectTransform& parent, const std::string& name, Vector2 inset) {
        Ref<RectTransform> rect = child(parent, name, inset);
        rect->setAnchorMin({0.0f, 0.0f});
        rect->setAnchorMax({1.0f, 1.0f});
        rect->setSizeDelta(inset);
        rect->setAnchoredPosition({0.0f, 0.0f});
        return rect;
    }
    // Corner 0 is the lower left and corner 2 the upper right, so these two fix the whole span of
    // an upright rectangle.
    static void expectSpan(const RectTransform& rect, float x0, float y0, float x1, float y1) {
        const auto corners = rect.GetWorldCorners();
        EXPECT_NEAR(corners[0].x, x0, 1e-3f);
        EXPECT_NEAR(corners[0].y, y0, 1e-3f);
        EXPECT_NEAR(corners[2].x, x1, 1e-3f);
        EXPECT_NEAR(corners[2].y, y1, 1e-3f);
    }
    Ref<RectTransform> root;
    Ref<Canvas> canvas;
};

TEST_F(CanvasTest, ARootCanvasCoversTheScreen) {
    Ref<RectTransform> centred = child(*root, "Centred", {200.0f, 100.0f});
    Ref<RectTransform> inset = stretched(*root, "Inset", {-20.0f, -20.0f});
    tick();
    expectSpan(*root, 0.0f, 0.0f, 1280.0f, 720.0f);
    // The middle of the screen is (640, 360); half of 200 x 100 to either side gives 540 to 740
    // and 310 to 410.
    expectSpan(*centred, 540.0f, 310.0f, 740.0f, 410.0f);
    expectSpan(*inset, 10.0f, 10.0f, 1270.0f, 710.0f);
    // The screen changes: the next frame follows it.
    Screen::SetResolution(1920, 1080);
    tick();
    // Around the new middle (960, 540). The size stays 200 x 100 because no scaler is present.
    expectSpan(*centred, 860.0f, 490.0f, 1060.0f, 590.0f);
    expectSpan(*inset, 10.0f, 10.0f, 1910.0f, 1070.0f);
}

TEST_F(CanvasTest, AScalerSizesTheCanvasInReferenceUnits) {
    Ref<CanvasScaler> scaler = root->gameObject().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920.0f, 1080.0f};
    Ref<RectTransform> centred = child(*root, "Centred", {300.0f, 150.0f});
    tick();
    // 1280 / 1920 = 2/3. The canvas measures 1920 x 1080 in its own units while its world corners
    // still match the 1280 x 720 pixels.
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(root->rect().width, 1920.0f, 1e-3f);
    EXPECT_NEAR(root->rect().height, 1080.0f, 1e-3f);
    expectSpan(*root, 0.0f, 0.0f, 1280.0f, 720.0f);
    // 300 x 150 units shrink by 2/3 to 200 x 100 pixels, the same span as in the test without a
    // scaler.
    expectSpan(*centred, 540.0f, 310.0f, 740.0f, 410.0f);
}

TEST_F(CanvasTest, ACameraCanvasStandsInFrontOfItsCamera) {
    Ref<Camera> camera = GameObject::Create("UiCamera")->AddComponent<Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(3.6f);  // 7.2 units high: a hundredth of the pixels
    camera->transform().setPosition({5.0f, 0.0f, -10.0f});
    canvas->setRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(camera.get());
    canvas->setPlaneDistance(20.0f);
    Ref<RectTransform> centred = child(*root, "Centred", {200.0f, 100.0f});
    tick();
    // The camera stands at z = -10 and the plane lies 20 in front of it.
    EXPECT_NEAR(root->position().z, 10.0f, 1e-4f);
    EXPECT_NEAR(root->lossyScale().x, 0.01f, 1e-6f);
    const auto corners = centred->GetWorldCorners();
    // 200 units at 0.01 are 2 wide, centred on the camera's x of 5.
    EXPECT_NEAR(corners[0].x, 4.0f, 1e-4f);
    EXPECT_NEAR(corners[2].x, 6.0f, 1e-4f);
    // Seen through its camera, the rectangle covers the same pixels as it would on an overlay
    // canvas.
    const Vector3 onScreen = camera->WorldToScreenPoint(corners[0]);
    EXPECT_NEAR(onScreen.x, 540.0f, 1e-2f);
    EXPECT_NEAR(onScreen.y, 310.0f, 1e-2f);
}

TEST_F(CanvasTest, ANestedCanvasIsNotPlaced) {
    Ref<RectTransform> holder = child(*root, "Holder", {200.0f, 100.0f});
    Ref<Canvas> nested = holder->gameObject().AddComponent<Canvas>();
    tick();
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), canvas.get());
    // The holder keeps the size and place its parent gives it. If the pass treated the nested
    // canvas as a root, it would be stretched over the whole screen.
    expectSpan(*holder, 540.0f, 310.0f, 740.0f, 410.0f);
}

TEST_F(CanvasTest, LayoutGroupsAreResolvedEveryFrame) {
    Ref<RectTransform> row = child(*root, "Row", {600.0f, 100.0f});
    Ref<HorizontalLayoutGroup> group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10.0f;
    group->padding = {5, 5, 5, 5};
    Ref<RectTransform> cells[3];
    for (int i = 0; i < 3; ++i) cells[i] = child(*row, "Cell" + std::to_string(i), {100.0f, 40.0f});
    tick();
    // The row itself does not move in this test, so its left edge can be measured once and used
    // for both frames.
    const float left = row->GetWorldCorners()[0].x;
    // The padding of 5 comes first, then steps of 110, a cell's width plus the spacing: 5, 115 and
    // 225.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(cells[i]->GetWorldCorners()[0].x - left, 5.0f + 110.0f * i);
    // An inactive cell gives up its place along with its spacing, so the others move up by 110.
    cells[0]->gameObject().SetActive(false);
    tick();
    EXPECT_FLOAT_EQ(cells[1]->GetWorldCorners()[0].x - left, 5.0f);
    EXPECT_FLOAT_EQ(cells[2]->GetWorldCorners()[0].x - left, 115.0f);
}

TEST_F(CanvasTest, ThePassFlagsWhatMovedAndNothingElse) {
    Ref<RectTransform> panel = child(*root, "Panel", {400.0f, 200.0f});
    Ref<RectTransform> inner = stretched(*panel, "Inner", {0.0f, 0.0f});
    Ref<RectTransform> fixed = child(*root, "Fixed", {50.0f, 50.0f});
    tick();
    for (RectTransform* rect : {root.get(), panel.get(), inner.get(), fixed.get()}) {
        EXPECT_TRUE(rect->hasChanged());  // new rectangles start changed
        rect->setHasChanged(false);
    }
    tick();
    for (RectTransform* rect : {root.get(), panel.get(), inner.get(), fixed.get()})
        EXPECT_FALSE(rect->hasChanged());
    // Resizing the panel moves the stretched child without a call on it.
    panel->setSizeDelta({500.0f, 200.0f});
    // A setter flags its own rectangle immediately, but the child whose size depends on it is
    // flagged only when the pass finds that it moved.
    EXPECT_TRUE(panel->hasChanged());
    EXPECT_FALSE(inner->hasChanged());
    tick();
    EXPECT_TRUE(inner->hasChanged());
    // A sibling with fixed anchors does not depend on the panel and must stay unflagged.
    EXPECT_FALSE(fixed->hasChanged());
    // Setting a value it already has changes nothing.
    panel->setHasChanged(false);
    panel->setSizeDelta({500.0f, 200.0f});
    panel->setAnchoredPosition(panel->anchoredPosition());
    EXPECT_FALSE(panel->hasChanged());
}

// A row laid out by a group (padding 5, spacing 10) of three 100-wide cells; the first fits its text.
struct PassChange {
    const char* name;
    // The fixture is named here ahead of its definition, because it derives from a template over
    // this struct and so has to come after it.
    std::function<void(struct CanvasPassTest&)> change;
    // Where the third cell starts in the row once the change is laid out.
    float thirdLeft;
    // Run before the row settles, when the change needs a start of its own.
    std::function<void(struct CanvasPassTest&)> prepare = nullptr;
};

// A struct, and child is brought in again as public, so that the free functions and lambdas of the
// table can reach the fixture's members.
struct CanvasPassTest : CanvasTest, ::testing::WithParamInterface<PassChange> {
    using CanvasTest::child;
    CanvasPassTest() {
        row = child(*root, "Row", {600.0f, 100.0f});
        group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
        group->spacing = 10.0f;
        group->padding = {5, 5, 5, 5};
        for (int i = 0; i < 3; ++i) cells[i] = child(*row, "Cell" + std::to_string(i), {100.0f, 40.0f});
    }
    // Measured from the row's own left edge, so the result does not depend on where the row stands
    // on the screen.
    float thirdLeft() const { return cells[2]->GetWorldCorners()[0].x - row->GetWorldCorners()[0].x; }
    // Three frames let a layout that triggers another one come to rest. The flags are cleared
    // afterwards, so that any flag seen later stems from the tested change.
    void settle() {
        tick(3);
        for (RectTransform* rect : {root.get(), row.get(), cells[0].get(), cells[1].get(), cells[2].get()})
            rect->setHasChanged(false);
    }
    Ref<RectTransform> row;
    Ref<HorizontalLayoutGroup> group;
    Ref<RectTransform> cells[3];
};

TEST_P(CanvasPassTest, APassWithNothingChangedDoesNoLayoutWorkAndAChangeIsLaidOut) {
    Ref<Text> label = cells[0]->gameObject().AddComponent<Text>();
    label->setFontSize(20);
    if (GetParam().prepare) GetParam().prepare(*this);
    settle();
    // 5 + 2 · 110 = 225 is the untouched layout. A case with a preparation starts elsewhere and
    // skips this check.
    if (!GetParam().prepare) ASSERT_FLOAT_EQ(thirdLeft(), 225.0f);
    // The count is a running total, so the test compares it before and after a frame and never
    // with a fixed number.
    std::uint64_t before = LayoutRebuilder::updateCount();
    tick();
    EXPECT_EQ(LayoutRebuilder::updateCount(), before);
    for (RectTransform* rect : {root.get(), row.get(), cells[0].get(), cells[1].get(), cells[2].get()})
        EXPECT_FALSE(rect->hasChanged());
    GetParam().change(*this);
    before = LayoutRebuilder::updateCount();
    tick(3);
    // The end position alone would not be enough: for the screen size the third cell stays at 225,
    // and the count is what shows that the pass ran.
    EXPECT_GT(LayoutRebuilder::updateCount(), before);
    EXPECT_FLOAT_EQ(thirdLeft(), GetParam().thirdLeft);
    // And it settles: the pass is idle again.
    before = LayoutRebuilder::updateCount();
    tick();
    EXPECT_EQ(LayoutRebuilder::updateCount(), before);
}

// Makes the first cell take the width its content prefers in place of its 100.
void FitFirstCell(CanvasPassTest& t) {
    Ref<ContentSizeFitter> fitter = t.cells[0]->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
}

// The third cell starts at 5 + first + 10 + 100 + 10. A first cell of 150 gives 275, one of 60
// gives 185 and one of 30 gives 155. Hiding the first cell leaves 5 + 110 = 115, a cell inserted
// in front adds 110 for 335, and a spacing of 20 gives 5 + 200 + 40 = 245.
INSTANTIATE_TEST_SUITE_P(
    Changes, CanvasPassTest,
    ::testing::Values(
        PassChange{"RectValue",
                   [](CanvasPassTest& t) {
                       t.cells[0]->setSizeDelta({150.0f, 40.0f});
                   },
                   275.0f},
        PassChange{"Activation", [](CanvasPassTest& t) { t.cells[0]->gameObject().SetActive(false); },
                   115.0f},
        PassChange{"Child",
                   [](CanvasPassTest& t) {
                       t.child(*t.row, "First", {100.0f, 40.0f})->SetAsFirstSibling();
                   },
                   335.0f},
        PassChange{"GroupSetting", [](CanvasPassTest& t) { t.group->spacing = 20.0f; }, 245.0f},
        PassChange{"LayoutComponent",
                   [](CanvasPassTest& t) {
                       FitFirstCell(t);
                       // The explicit width of 60 takes precedence over what the cell's empty text
                       // would ask for.
                       t.cells[0]->gameObject().AddComponent<LayoutElement>()->preferredWidth = 60.0f;
                   },
                   185.0f},
        // Three characters of half the font size: 30 wide, not the 40 of its four bytes.
        PassChange{
            "Text",
            [](CanvasPassTest& t) { t.cells[0]->gameObject().GetComponent<Text>()->setText("Zo\xC3\xAB"); },
            155.0f,
            [](CanvasPassTest& t) {
                // Six characters at half of font size 20 are 60 wide, so the row settles with the
                // third cell at 185 before the text gets shorter.
                FitFirstCell(t);
                t.cells[0]->gameObject().GetComponent<Text>()->setText("abcdef");
            }},
        PassChange{"ScreenSize", [](CanvasPassTest&) { Screen::SetResolution(1920, 1080); }, 225.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, ATextsPreferredWidthCountsCharactersNotBytes) {
    // At font size 20 a character is 10 wide. Valid sequences of two, three or four bytes count
    // once. The last row ends in a sequence that is cut short, so both of its bytes count
    // separately: three characters, 30.
    const struct {
        const char* text;
        float width;
    } rows[] = {{"", 0.0f},
                {"abc", 30.0f},
                {"Zo\xC3\xAB", 30.0f},
                {"\xE6\x97\xA5\xE6\x9C\xAC", 20.0f},
                {"\xF0\x9F\x98\x80!", 20.0f},
                // Each byte that starts no valid sequence is one character.
                {"\xFF\xFE", 20.0f},
                {"a\xE6\x97", 30.0f}};
    Ref<Text> text = child(*root, "Label", {10.0f, 10.0f})->gameObject().AddComponent<Text>();
    text->setFontSize(20);
    for (const auto& row : rows) {
        text->setText(row.text);
        EXPECT_FLOAT_EQ(text->preferredWidth(), row.width) << row.text;
    }
}

TEST_F(CanvasTest, ForceUpdateCanvasesRunsThePassAtOnce) {
    Ref<RectTransform> centred = child(*root, "Centred", {200.0f, 100.0f});
    // No tick here: the call places the canvas and its child by itself, for code that needs
    // positions within the same frame.
    Canvas::ForceUpdateCanvases();
    expectSpan(*centred, 540.0f, 310.0f, 740.0f, 410.0f);
}

}  // namespace
}  // namespace platform
