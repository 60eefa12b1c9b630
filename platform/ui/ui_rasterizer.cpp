/*
 * Turns laid-out UI elements into pixel spans and blends their colours into a CPU image. Draw
 * takes the elements in draw order, converts each one's screen bounds to a span with Cover,
 * narrows it by the MaskClip of its ancestors and passes the rest to Fill, or to an outline loop
 * for texts. Spans count rows from the bottom, and Blend alone turns them into the image's
 * top-first rows. Capture has to paint its backdrop before Draw, because blending reads the pixel
 * underneath.
 */
#include "platform/ui/ui_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/render/png_writer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_draw_order.h"

namespace platform {

namespace {

// A pixel span [x0, x1) x [y0, y1) in screen rows (0 at the bottom).
struct Span {
    int x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// The pixels whose centres lie in the rectangle, clipped to the image. Doubles: a huge rectangle
// must not overflow the int conversion.
Span Cover(double xMin, double yMin, double xMax, double yMax, int width, int height) {
    // ceil(v - 0.5) is the first pixel whose centre is at or past v, so 10.4 to 12.6 becomes 10 to
    // 13: pixels 10, 11 and 12. One rule for both ends lets rectangles that share an edge meet
    // without a gap or a pixel blended twice. The clamp must come before the cast.
    const auto edge = [](double v, int limit) {
        return static_cast<int>(std::clamp(std::ceil(v - 0.5), 0.0, static_cast<double>(limit)));
    };
    return {edge(xMin, width), edge(yMin, height), edge(xMax, width), edge(yMax, height)};
}

Span Intersect(const Span& a, const Span& b) {
    // Spans that do not overlap give an inverted result, such as x0 = 8 and x1 = 5. It needs no
    // normalising: empty() and the `<` tests of the pixel loops both take it as no pixels.
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

void Blend(RenderTexture& image, int x, int screenY, const Color& colour) {
    const int y = image.height() - 1 - screenY;
    const Color& below = image.GetPixel(x, y);
    const float a = colour.a;
    // Red 1 at alpha 0.25 over opaque black gives red 0.25 and alpha 0.25 + 1 * 0.75 = 1, so an
    // opaque backdrop stays opaque.
    image.SetPixel(x, y,
                   {colour.r * a + below.r * (1.0f - a), colour.g * a + below.g * (1.0f - a),
                    colour.b * a + below.b * (1.0f - a), a + below.a * (1.0f - a)});
}

void Fill(RenderTexture& image, const Span& span, const Color& colour) {
    for (int y = span.y0; y < span.y1; ++y)
        for (int x = span.x0; x < span.x1; ++x) Blend(image, x, y, colour);
}

// The clip of the rect masks above the element, as a pixel span (the whole image without one).
Span MaskClip(const GameObject& object, const Camera* camera, int width, int height) {
    Span clip{0, 0, width, height};
    // The walk starts at the parent, so a mask does not clip graphics on its own object. Nested
    // masks each narrow the clip further.
    for (const Transform* at = object.transform().parent(); at; at = at->parent()) {
        const Ref<RectMask2D> mask = at->gameObject().GetComponent<RectMask2D>();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        const auto* rect = at->As<RectTransform>();
        const std::optional<Rect> bounds = rect ? UiScreenBounds(*rect, camera) : std::nullopt;
        // A mask without bounds hides what is below it instead of letting it draw unclipped.
        if (!bounds) return {0, 0, 0, 0};
        clip = Intersect(clip,
                         Cover(bounds->xMin(), bounds->yMin(), static_cast<double>(bounds->x) + bounds->width,
                               static_cast<double>(bounds->y) + bounds->height, width, height));
    }
    return clip;
}

}  // namespace

void UiRasterizer::Draw(RenderTexture& image) {
    const int width = image.width(), height = image.height();
    if (width == 0 || height == 0) return;
    for (const UiElement& element : UiElementsInDrawOrder()) {
        const Camera* camera = element.canvas->eventCamera();
        const std::optional<Rect> bounds = UiScreenBounds(*element.rect, camera);
        if (!bounds) continue;
        const double xMin = bounds->x, yMin = bounds->y;
        const double xMax = xMin + bounds->width, yMax = yMin + bounds->height;
        std::optional<Span> clip;
        for (const Ref<Graphic>& graphic : element.object->GetComponents<Graphic>()) {
            if (!graphic->isActiveAndEnabled()) continue;
            // Worked out at the first enabled graphic and reused for the element's others, so
            // elements with nothing to draw skip the walk up the parents.
            if (!clip) clip = MaskClip(*element.object, camera, width, height);
            Color colour = graphic->color();
            colour.a = std::clamp(colour.a * CanvasGroup::GroupAlpha(*element.object), 0.0f, 1.0f);
            if (colour.a <= 0.0f || !std::isfinite(colour.r + colour.g + colour.b)) continue;
            const Span whole = Intersect(Cover(xMin, yMin, xMax, yMax, width, height), *clip);
            if (graphic->As<Text>()) {
                // The box: its outline, one pixel wide.
                const Span inner =
                    Intersect(Cover(xMin + 1, yMin + 1, xMax - 1, yMax - 1, width, height), *clip);
                for (int y = whole.y0; y < whole.y1; ++y)
                    for (int x = whole.x0; x < whole.x1; ++x)
                        if (inner.empty() || x < inner.x0 || x >= inner.x1 || y < inner.y0 || y >= inner.y1)
                            Blend(image, x, y, colour);
                continue;
            }
            const auto* filled = graphic->As<Image>();
            if (filled && filled->type() == Image::Type::Filled) {
                // Bounds of 100 to 300 with a fill amount of 0.25 end at 150; an amount of 0 puts
                // both edges on the same pixel and paints nothing.
                const double right = xMin + (xMax - xMin) * filled->fillAmount();
                Fill(image, Intersect(Cover(xMin, yMin, right, yMax, width, height), *clip), colour);
                continue;
            }
            Fill(image, whole, colour);
        }
    }
}

std::unique_ptr<RenderTexture> UiRasterizer::Capture() {
    auto image = std::make_unique<RenderTexture>(Screen::width(), Screen::height());
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) image->SetPixel(x, y, {0.0f, 0.0f, 0.0f, 1.0f});
    Draw(*image);
    return image;
}

bool UiRasterizer::CapturePng(const std::filesystem::path& path, std::string* error) {
    return PngWriter::Write(*Capture(), path, error);
}

}  // namespace platform
