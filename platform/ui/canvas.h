#pragma once

// The surface UI graphics draw on. A root canvas (none enabled above it) covers the screen: in overlay
// mode on top of everything in screen pixels, in camera mode on a plane at a distance in front of its
// world camera, in world mode wherever its rectangle is. A nested canvas draws with its parent's sort
// order unless it overrides sorting. Between canvases, a higher sort order draws on top; within one
// order, later in the hierarchy draws on top.
//
// The canvas pass (every frame after LateUpdate, before drawing, and on demand) places each
// screen-space root canvas: its rectangle is the screen (the camera's viewport in camera mode) divided
// by the scale factor that a canvas scaler on its object sets, centred there and scaled back up; then
// the layout groups and fitters below are resolved and the rectangles' changed flags set.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"
#include "platform/render/camera.h"

namespace platform {

class Transform;

class Canvas final : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    RenderMode renderMode() const { return renderMode_; }
    // An unknown mode (a bad number in a document) is taken as overlay.
    void setRenderMode(RenderMode mode);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* camera);
    // How far in front of the world camera a camera-mode root canvas stands.
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float distance) { planeDistance_ = distance; }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool override) { overrideSorting_ = override; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    // Canvas units to screen pixels of a screen-space root (a canvas scaler sets it).
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float factor);

    bool isRootCanvas() const;
    // The root canvas this one is part of (itself when it is one).
    Canvas* rootCanvas();
    // The canvas whose sort order this one draws with: itself when root or overriding.
    Canvas* sortingCanvas();
    // The camera pointer positions over this canvas are seen through; null when screen pixels are world
    // units (overlay, or camera mode without a camera).
    Camera* eventCamera();

    // The nearest enabled canvas at or above the transform, on an active object; null when none. An
    // object carries one canvas: its first.
    static Canvas* Of(const Transform& transform);

    // The active, enabled canvases, in the order they became so.
    static const std::vector<Canvas*>& Live();

    // Runs the canvas pass now. A root canvas lays out only when something that can move a rectangle
    // changed since its previous pass (see Transform::layoutEpoch, LayoutRebuilder::SettingsChanged),
    // the screen was resized or the canvas itself moved; else the pass leaves it and its changed
    // flags alone.
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Sizes and places the rectangle of a screen-space root.
    void PlaceRoot();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    // What the previous layout of this root saw: the layout epoch before it ran, and the world corners.
    std::uint64_t laidOutEpoch_ = UINT64_MAX;
    std::array<Vector3, 4> laidOutCorners_{};
};

}  // namespace platform
