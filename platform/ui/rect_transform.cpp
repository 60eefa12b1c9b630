#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/core/screen.h"

namespace platform {

Rect RectTransform::ParentRect(const Transform* parent) {
    if (const auto* rectParent = parent ? parent->As<RectTransform>() : nullptr) return rectParent->rect();
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    if (!parent) return {0.0f, 0.0f, width, height};
    // Under an object without a rectangle (the UI root's camera) a rectangle is still laid out on the
    // screen, as that object's space sees it: the object may sit away from the origin, scaled.
    const Vector3 low = parent->InverseTransformPoint(Vector3{0.0f, 0.0f, 0.0f});
    const Vector3 high = parent->InverseTransformPoint(Vector3{width, height, 0.0f});
    const float x = std::min(low.x, high.x);
    const float y = std::min(low.y, high.y);
    return {x, y, std::max(low.x, high.x) - x, std::max(low.y, high.y) - y};
}

Vector2 RectTransform::anchorReference(const Rect& area) const {
    const Vector2 low = area.position() + Vector2::Scale(anchorMin_, area.size());
    const Vector2 high = area.position() + Vector2::Scale(anchorMax_, area.size());
    return Vector2::Lerp(low, high, pivot_);
}

Rect RectTransform::rectIn(const Rect& area) const {
    const Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, area.size()) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(localPosition()) - anchorReference(ParentRect(parent()));
}

void RectTransform::setAnchoredPosition(const Vector2& position) {
    const Vector2 local = anchorReference(ParentRect(parent())) + position;
    const Vector3 placed{local.x, local.y, localPosition().z};
    if (placed == localPosition()) return;
    setLocalPosition(placed);
    hasChanged_ = true;
}

void RectTransform::NoteLayout() {
    // World corners at the top only: below it, a rectangle moved when its own placement or anything
    // above it did, which costs no walk up the hierarchy per rectangle.
    const std::array<Vector3, 4> corners = GetWorldCorners();
    const bool moved = laidOutCorners_ != corners;
    laidOutCorners_ = corners;
    noteLayout(ParentRect(parent()), moved);
}

void RectTransform::noteLayout(const Rect& area, bool movedAbove) {
    const Placement placement{rectIn(area), localPosition(), localRotation(), localScale()};
    const bool moved = movedAbove || laidOut_ != placement;
    laidOut_ = placement;
    if (moved) hasChanged_ = true;
    for (int i = 0; i < childCount(); ++i) {
        if (auto* child = GetChild(i).As<RectTransform>()) child->noteLayout(placement.rect, moved);
    }
}

Rect RectTransform::rect() const {
    return rectIn(ParentRect(parent()));
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

void RectTransform::collectPlacements(const Rect& area,
                                      std::vector<std::pair<RectTransform*, Vector2>>& out) {
    out.emplace_back(this, Vector2(localPosition()) - anchorReference(area));
    const Rect own = rectIn(area);
    for (int i = 0; i < childCount(); ++i) {
        if (auto* child = GetChild(i).As<RectTransform>()) child->collectPlacements(own, out);
    }
}

void RectTransform::Place(const std::vector<std::pair<RectTransform*, Vector2>>& placements) {
    // Parents come first, so each rectangle is placed in its parent's final layout.
    for (const auto& [rect, anchored] : placements) rect->setAnchoredPosition(anchored);
}

template <class Change>
void RectTransform::reshape(Change&& change) {
    // Animations reshape every frame: reuse one buffer (a nested reshape takes its own).
    thread_local std::vector<std::pair<RectTransform*, Vector2>> spare;
    thread_local bool spareInUse = false;
    std::vector<std::pair<RectTransform*, Vector2>> nested;
    const bool useSpare = !spareInUse;
    auto& placements = useSpare ? spare : nested;
    spareInUse = true;
    placements.clear();
    collectPlacements(ParentRect(parent()), placements);
    change();
    Place(placements);
    placements.clear();
    if (useSpare) spareInUse = false;
}

void RectTransform::setAnchorMin(const Vector2& anchor) {
    // Layout passes set every value each frame: an unchanged one costs nothing.
    if (anchor == anchorMin_) return;
    reshape([&] { anchorMin_ = anchor; });
    NoteLayoutChange();
    hasChanged_ = true;
}

void RectTransform::setAnchorMax(const Vector2& anchor) {
    if (anchor == anchorMax_) return;
    reshape([&] { anchorMax_ = anchor; });
    NoteLayoutChange();
    hasChanged_ = true;
}

void RectTransform::setPivot(const Vector2& pivot) {
    if (pivot == pivot_) return;
    reshape([&] { pivot_ = pivot; });
    NoteLayoutChange();
    hasChanged_ = true;
}

void RectTransform::setSizeDelta(const Vector2& sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    reshape([&] { sizeDelta_ = sizeDelta; });
    NoteLayoutChange();
    hasChanged_ = true;
}

void RectTransform::OnTransformParentChanged(Transform* previous, bool worldPositionStays) {
    // The anchored positions as they were laid out under the old parent (local values are unchanged
    // below this one, and here too unless the world position was kept, in which case it holds).
    std::vector<std::pair<RectTransform*, Vector2>> placements;
    collectPlacements(ParentRect(previous), placements);
    if (worldPositionStays) placements.erase(placements.begin());
    Place(placements);
}

}  // namespace platform
