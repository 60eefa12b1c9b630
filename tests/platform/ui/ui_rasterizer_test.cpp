/*
 * Paints coloured rectangles on a tiny screen, writes the result to a PNG, reads it back and
 * checks single pixels. A test sets up its graphics with place and paint, then calls capture,
 * which ticks once before drawing so that the changes take effect, and finally looks at pixels
 * with expectPixel. Coordinates count from the bottom-left corner throughout. Where nothing is
 * painted the image is opaque black.
 */
#include "platform/ui/ui_rasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/support/png_reader.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

// A 64 x 48 screen with an overlay canvas; elements are placed by their bottom-left corner in their
// parent, in pixels.
class UiRasterizerTest : public testing::RuntimeTest {
protected:
    UiRasterizerTest() {
        Screen::SetResolution(64, 48);
        root = GameObject::Create("Canvas")->AddComponent<RectTransform>();
        root->gameObject().AddComponent<Canvas>();
    }
    // The resolution is static state, so it is put back for the tests that follow.
    ~UiRasterizerTest() override { Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // With both anchors and the pivot at zero, the anchored position is the bottom-left corner and
    // the size delta is the plain size. A 20 x 10 box at (40, 30) thus covers pixels 40 to 59
    // across and 30 to 39 up.
    Ref<RectTransform> place(const std::string& name, Transform& parent, float x, float y, float w, float h) {
        Ref<RectTransform> rect = GameObject::Create(name)->AddComponent<RectTransform>();
        rect->SetParent(&parent, false);
        rect->setAnchorMin({0.0f, 0.0f});
        rect->setAnchorMax({0.0f, 0.0f});
        rect->setPivot({0.0f, 0.0f});
        rect->setSizeDelta({w, h});
        rect->setAnchoredPosition({x, y});
        return rect;
    }
    // Makes an Image unless another graphic type is named, as the test does for Text.
    template <class G = Image>
    Ref<G> paint(const std::string& name, Transform& parent, float x, float y, float w, float h,
                 Color colour) {
        Ref<G> graphic = place(name, parent, x, y, w, h)->gameObject().template AddComponent<G>();
        graphic->setColor(colour);
        return graphic;
    }
    // The pixel at screen (x, y), y from the bottom, in 0-255.
    static void expectPixel(const testing::PngImage& image, int x, int y, int r, int g, int b) {
        // Rows of the image run from the top down: on a 48 pixel screen, y = 0 is row 47.
        const std::uint8_t* p = image.at(x, image.height - 1 - y);
        // A difference of 1 is allowed for rounding in blends: half of 255 is 127.5, which may end
        // up as 127 or 128. Alpha is compared exactly.
        EXPECT_NEAR(p[0], r, 1) << x << "," << y;
        EXPECT_NEAR(p[1], g, 1) << x << "," << y;
        EXPECT_NEAR(p[2], b, 1) << x << "," << y;
        EXPECT_EQ(p[3], 255) << x << "," << y;
    }
    testing::PngImage capture() {
        tick();
        const std::filesystem::path file = dir.path() / "ui.png";
        std::string error;
        EXPECT_TRUE(UiRasterizer::CapturePng(file, &error)) << error;
        std::optional<testing::PngImage> image = testing::ReadPng(file, &error);
        EXPECT_TRUE(image) << error;
        // The EXPECT above records a failed read but does not stop the function, so an empty
        // optional must not be dereferenced here.
        return image ? *image : testing::PngImage{};
    }

    testing::TempDir dir;
    Ref<RectTransform> root;
};

TEST_F(UiRasterizerTest, GraphicsFillTheirRectanglesInDrawOrder) {
    paint("Back", *root, 0, 0, 64, 48, {1, 0, 0, 1});
    // Painted after Back, so its half-transparent blue mixes with the red already there.
    paint("Glass", *root, 8, 8, 8, 8, {0, 0, 1, 0.5f});
    Ref<Image> fill = paint("Fill", *root, 32, 8, 16, 8, {0, 1, 0, 1});
    fill->setType(Image::Type::Filled);
    fill->setFillAmount(0.25f);
    paint<Text>("Label", *root, 4, 30, 10, 10, {1, 1, 1, 1});
    Ref<RectTransform> window = place("Window", *root, 40, 30, 20, 10);
    window->gameObject().AddComponent<RectMask2D>();
    // Given in the window's coordinates, this covers x from 30 to 63 and y from 25 to 44 on the
    // screen. It sticks out of the window on all four sides, so each edge of the mask has
    // something to cut.
    paint("Clipped", *window, -10, -5, 34, 20, {1, 1, 0, 1});
    Ref<Image> faded = paint("Faded", *root, 0, 0, 4, 4, {1, 1, 1, 1});
    faded->gameObject().AddComponent<CanvasGroup>()->alpha = 0.0f;
    const testing::PngImage image = capture();
    // Checked with ASSERT because the pixel lookups below depend on the size.
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 48);
    expectPixel(image, 0, 0, 255, 0, 0);
    expectPixel(image, 63, 47, 255, 0, 0);
    // Half blue over red; the edges are the rectangle's, half-open.
    expectPixel(image, 8, 8, 128, 0, 128);
    expectPixel(image, 15, 15, 128, 0, 128);
    expectPixel(image, 16, 15, 255, 0, 0);
    expectPixel(image, 7, 8, 255, 0, 0);
    // A quarter of 16 pixels filled from the left.
    expectPixel(image, 35, 10, 0, 255, 0);
    expectPixel(image, 36, 10, 255, 0, 0);
    // A text's box is its outline.
    expectPixel(image, 4, 30, 255, 255, 255);
    expectPixel(image, 13, 39, 255, 255, 255);
    expectPixel(image, 8, 34, 255, 0, 0);
    // The mask keeps the yellow inside the window.
    expectPixel(image, 40, 30, 255, 255, 0);
    expectPixel(image, 59, 39, 255, 255, 0);
    expectPixel(image, 39, 30, 255, 0, 0);
    expectPixel(image, 60, 35, 255, 0, 0);
    expectPixel(image, 45, 40, 255, 0, 0);
    // A group at alpha 0 hides its graphic.
    expectPixel(image, 1, 1, 255, 0, 0);
}

TEST_F(UiRasterizerTest, AnInactiveElementOrDisabledGraphicDrawsNothing) {
    Ref<Image> off = paint("Off", *root, 0, 0, 10, 10, {1, 1, 1, 1});
    // Turns off only the component while its object stays active; the next element is the opposite
    // case.
    off->setEnabled(false);
    paint("Hidden", *root, 10, 0, 10, 10, {1, 1, 1, 1})->gameObject().SetActive(false);
    const testing::PngImage image = capture();
    expectPixel(image, 5, 5, 0, 0, 0);
    expectPixel(image, 15, 5, 0, 0, 0);
}

TEST_F(UiRasterizerTest, DegenerateRectanglesGiveAnImageNeverACrash) {
    // Negative runs from 40 back to 20 and from 30 back to 10, so it would cover the middle if its
    // corners were swapped; it must paint nothing instead. Huge and Wide reach far beyond the
    // screen on both sides and still have to fill the middle.
    const struct {
        const char* name;
        Vector2 at;
        Vector2 size;
        bool covers;  // whether the screen's middle is painted
    } rows[] = {
        {"Zero", {32, 24}, {0, 0}, false},
        {"Negative", {40, 30}, {-20, -20}, false},
        {"Huge", {-1e30f, -1e30f}, {3e30f, 3e30f}, true},
        {"Wide", {-2e9f, 0}, {4e9f, 48}, true},
        {"NotFinite", {0, 0}, {INFINITY, NAN}, false},
    };
    for (const auto& row : rows) {
        Ref<Image> image = paint(row.name, *root, row.at.x, row.at.y, row.size.x, row.size.y, {0, 1, 0, 1});
        const testing::PngImage png = capture();
        ASSERT_EQ(png.width, 64) << row.name;
        expectPixel(png, 32, 24, 0, row.covers ? 255 : 0, 0);
        // The rows share one canvas: without this, the green of Huge and Wide would still be there
        // when NotFinite is checked.
        image->gameObject().SetActive(false);
    }
}

TEST_F(UiRasterizerTest, ACaptureIsTheScreensSize) {
    // The canvas was set up at 64 x 48 in the constructor; the capture has to follow the size in
    // force when it is taken.
    Screen::SetResolution(1280, 720);
    const testing::PngImage image = capture();
    EXPECT_EQ(image.width, 1280);
    EXPECT_EQ(image.height, 720);
    expectPixel(image, 640, 360, 0, 0, 0);
}

}  // namespace
}  // namespace platform
