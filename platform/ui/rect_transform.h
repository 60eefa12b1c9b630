#pragma once
// A transform that also places a rectangle. An object gets one through AddComponent<RectTransform>(),
// which replaces its plain transform.
//
// The rectangle is laid out in its parent's rectangle: the anchors are fractions of the parent rectangle
// (min and max; equal anchors pin a point, different ones stretch), the size delta is added to the
// stretched size, the pivot is the rectangle's own origin as a fraction of its size, and the anchored
// position is the pivot's offset from the anchor point. A root, or a rectangle under an object without
// one, is laid out on the screen: world x and y are screen pixels, (0, 0) at the bottom-left.
//
// The local position stays what the transform math uses; the anchored position is read from it. One
// made by a document starts at anchored position 0, a root as well as a child; one added in code keeps
// the local values of the transform it replaced. Changing anchors, pivot or size keeps the anchored
// positions of this rectangle and of the rectangles below it, as does re-parenting without keeping the
// world position.
//
// The changed flag is set by the setters that change something and by a layout pass that finds the
// world corners moved since the previous pass (a parent resized or moved); readers clear it.
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

class RectTransform final : public Transform {
public:
    RectTransform() { laysOut_ = true; }

    const Vector2& anchorMin() const { return anchorMin_; }
    void setAnchorMin(const Vector2& anchor);
    const Vector2& anchorMax() const { return anchorMax_; }
    void setAnchorMax(const Vector2& anchor);
    const Vector2& pivot() const { return pivot_; }
    void setPivot(const Vector2& pivot);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(const Vector2& sizeDelta);

    Vector2 anchoredPosition() const;
    void setAnchoredPosition(const Vector2& position);

    // In local space: x, y is the bottom-left corner relative to the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    bool hasChanged() const { return hasChanged_; }
    void setHasChanged(bool changed) { hasChanged_ = changed; }
    // Called by a layout pass once the rectangles are resolved: sets the changed flag here and below
    // wherever the world corners differ from those at the previous pass.
    void NoteLayout();

    // Anchored at 0 (where a document that gives no anchored position places it).
    void OnCreatedByDocument() override { setAnchoredPosition(Vector2::zero()); }

protected:
    void OnTransformParentChanged(Transform* previous, bool worldPositionStays) override;

private:
    // The rectangle this one is laid out in, in the parent's local space (the screen for a root).
    static Rect ParentRect(const Transform* parent);
    // Where the pivot sits in the parent's space, for an anchored position of zero, in that area.
    Vector2 anchorReference(const Rect& area) const;
    // The rectangle as laid out in that area.
    Rect rectIn(const Rect& area) const;
    // Runs a change of the layout, keeping every anchored position from here down.
    template <class Change>
    void reshape(Change&& change);
    // The anchored positions from here down (parents first) as laid out in that area.
    void collectPlacements(const Rect& area, std::vector<std::pair<RectTransform*, Vector2>>& out);
    static void Place(const std::vector<std::pair<RectTransform*, Vector2>>& placements);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // One step of NoteLayout: the rectangle as laid out in that area (its parent's rectangle), and
    // whether something above it moved.
    void noteLayout(const Rect& area, bool movedAbove);

    // What placed the rectangle at the previous pass: its rectangle and local pose (with the parent's
    // placement they give the world corners), and its world corners when it was a pass's top.
    struct Placement {
        Rect rect;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        bool operator==(const Placement&) const = default;
    };
    std::optional<Placement> laidOut_;
    std::optional<std::array<Vector3, 4>> laidOutCorners_;
    bool hasChanged_ = true;
};

}  // namespace platform
