/*
 * Lists the UI elements in the order they are painted and measures their rectangles on screen.
 * Each active root canvas is walked depth first, and every element found gets a sort key made of
 * overlay flag, sort order and position in the hierarchy. One sort over the elements of all
 * canvases then gives the final order, so a nested canvas with its own sort order can leave its
 * parent's place.
 */
#include "platform/ui/ui_draw_order.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

struct Keyed {
    bool overlay;
    int order;
    std::vector<int> hierarchy;
    UiElement element;
};

// `key` holds the sibling indexes from the scene root down to `at`; it is shared by the whole
// recursion, so each push needs its pop. An inactive object ends the walk for its whole subtree.
void Walk(Transform& at, Canvas* canvas, std::vector<int>& key,
          const std::unordered_map<const GameObject*, Canvas*>& canvasOn, std::vector<Keyed>& out) {
    GameObject& object = at.gameObject();
    if (!object.activeInHierarchy()) return;
    // From here down the object's own canvas replaces the inherited one, which makes `canvas` the
    // nearest at or above each element.
    if (const auto own = canvasOn.find(&object); own != canvasOn.end()) canvas = own->second;
    if (auto* rect = at.As<RectTransform>()) {
        const bool overlay = canvas->rootCanvas()->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
        out.push_back({overlay, canvas->sortingCanvas()->sortingOrder(), key, {&object, rect, canvas}});
    }
    for (int i = 0; i < at.childCount(); ++i) {
        key.push_back(i);
        Walk(at.GetChild(i), canvas, key, canvasOn, out);
        key.pop_back();
    }
}

}  // namespace

std::vector<UiElement> UiElementsInDrawOrder() {
    std::unordered_map<const GameObject*, Canvas*> canvasOn;
    for (Canvas* canvas : Canvas::Live()) canvasOn.emplace(&canvas->gameObject(), canvas);
    std::vector<Keyed> keyed;
    for (Canvas* canvas : Canvas::Live()) {
        // Nested canvases are skipped because the walk from their root reaches them; starting at
        // them too would list their elements twice.
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        std::vector<int> key;
        for (const Transform* at = &canvas->transform(); at; at = at->parent())
            key.push_back(at->GetSiblingIndex());
        // The indexes were collected from the canvas upwards, but the comparison needs the
        // outermost first.
        std::reverse(key.begin(), key.end());
        Walk(canvas->transform(), canvas, key, canvasOn, keyed);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // False sorts before true, so overlay elements come last, on top. Keys compare index by
        // index and a prefix comes first: {2}, {2,0}, {2,0,1}, {2,1} puts a parent below its
        // children and an earlier sibling's subtree below a later sibling.
        return std::tie(a.overlay, a.order, a.hierarchy) < std::tie(b.overlay, b.order, b.hierarchy);
    });
    std::vector<UiElement> elements;
    elements.reserve(keyed.size());
    for (const Keyed& k : keyed) elements.push_back(k.element);
    return elements;
}

std::optional<Rect> UiScreenBounds(const RectTransform& rect, const Camera* camera) {
    const std::array<Vector3, 4> corners = rect.GetWorldCorners();
    const auto onScreen = [camera](const Vector3& world) {
        return camera ? camera->WorldToScreenPoint(world) : world;
    };
    const Vector3 low = onScreen(corners[0]);
    const Vector3 high = onScreen(corners[2]);
    const float width = high.x - low.x, height = high.y - low.y;
    // Testing the width and height also catches a high corner that is not finite.
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(width) || !std::isfinite(height))
        return std::nullopt;
    return Rect{low.x, low.y, width, height};
}

}  // namespace platform
