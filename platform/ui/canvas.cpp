#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/player_loop_hooks.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

// In the order they were enabled.
std::vector<Canvas*>& enabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

const int kCanvasPass =
    PlayerLoopHooks::Add(PlayerLoopStage::AfterLateUpdate, [](float) { Canvas::ForceUpdateCanvases(); });

}  // namespace

const std::vector<Canvas*>& Canvas::Live() {
    return enabledCanvases();
}

void Canvas::OnEnable() {
    (void)kCanvasPass;
    enabledCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases(), this);
}

void Canvas::ForceUpdateCanvases() {
    // A copy: layout may enable or disable canvases. Checked again before each is placed.
    // One list kept for every pass (a pass runs every frame); a nested pass takes its own.
    thread_local std::vector<Ref<Canvas>> kept;
    thread_local bool keptInUse = false;
    std::vector<Ref<Canvas>> nested;
    const bool useKept = !keptInUse;
    std::vector<Ref<Canvas>>& canvases = useKept ? kept : nested;
    keptInUse = true;
    canvases.assign(enabledCanvases().begin(), enabledCanvases().end());
    // Every holder is asked, so that each change is seen once.
    const bool settingsChanged = LayoutRebuilder::SettingsChanged();
    static int screenWidth = -1, screenHeight = -1;
    const bool resized = screenWidth != Screen::width() || screenHeight != Screen::height();
    screenWidth = Screen::width();
    screenHeight = Screen::height();
    for (const Ref<Canvas>& canvas : canvases) {
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        auto* rect = canvas->transform().As<RectTransform>();
        if (!rect) continue;
        canvas->PlaceRoot();
        const std::array<Vector3, 4> corners = rect->GetWorldCorners();
        if (!settingsChanged && !resized && canvas->laidOutEpoch_ == Transform::layoutEpoch() &&
            canvas->laidOutCorners_ == corners)
            continue;
        // Taken before the layout: one that changes something runs again at the next pass, until it
        // settles.
        canvas->laidOutEpoch_ = Transform::layoutEpoch();
        LayoutRebuilder::ForceUpdate(*rect);
        canvas->laidOutCorners_ = rect->GetWorldCorners();
    }
    canvases.clear();
    if (useKept) keptInUse = false;
}

void Canvas::PlaceRoot() {
    auto& rect = static_cast<RectTransform&>(transform());
    if (renderMode_ == RenderMode::WorldSpace) return;
    Camera* camera = eventCamera();
    const Rect area =
        camera ? camera->pixelRect()
               : Rect{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const Ref<CanvasScaler> scaler = gameObject().GetComponent<CanvasScaler>();
    if (scaler && scaler->enabled()) setScaleFactor(scaler->ScaleFor(area.size()));
    rect.setAnchorMin({0.5f, 0.5f});
    rect.setAnchorMax({0.5f, 0.5f});
    rect.setPivot({0.5f, 0.5f});
    rect.setSizeDelta(area.size() / scaleFactor_);
    if (!camera) {
        // On the screen: world units are pixels.
        rect.setRotation(Quaternion::identity());
        rect.setPosition({area.x + area.width * 0.5f, area.y + area.height * 0.5f, 0.0f});
        rect.setLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
        return;
    }
    // On a plane in front of the camera that its view just covers.
    const Transform& eye = camera->transform();
    const float viewHeight =
        camera->orthographic()
            ? 2.0f * camera->orthographicSize()
            : 2.0f * planeDistance_ *
                  std::tan(camera->fieldOfView() * 0.5f * std::numbers::pi_v<float> / 180.0f);
    const float scale = viewHeight * scaleFactor_ / std::max(area.height, 1.0f);
    rect.setRotation(eye.rotation());
    rect.setPosition(eye.position() + eye.forward() * planeDistance_);
    rect.setLocalScale({scale, scale, scale});
}

void Canvas::setRenderMode(RenderMode mode) {
    const bool known = mode == RenderMode::ScreenSpaceOverlay || mode == RenderMode::ScreenSpaceCamera ||
                       mode == RenderMode::WorldSpace;
    renderMode_ = known ? mode : RenderMode::ScreenSpaceOverlay;
}

void Canvas::setWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

void Canvas::setScaleFactor(float factor) {
    // A zero or negative scale would fold the canvas onto a point or mirror it.
    if (factor > 0.0f) scaleFactor_ = factor;
}

Canvas* Canvas::Of(const Transform& transform) {
    // One canvas per object: the first one counts.
    for (const Transform* at = &transform; at; at = at->parent()) {
        const Ref<Canvas> canvas = at->gameObject().GetComponent<Canvas>();
        if (canvas && canvas->isActiveAndEnabled()) return canvas.get();
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    return !parent || !Of(*parent);
}

Canvas* Canvas::rootCanvas() {
    Canvas* at = this;
    while (const Transform* parent = at->transform().parent()) {
        Canvas* above = Of(*parent);
        if (!above) break;
        at = above;
    }
    return at;
}

Canvas* Canvas::sortingCanvas() {
    Canvas* at = this;
    while (!at->overrideSorting_) {
        const Transform* parent = at->transform().parent();
        Canvas* above = parent ? Of(*parent) : nullptr;
        if (!above) break;
        at = above;
    }
    return at;
}

Camera* Canvas::eventCamera() {
    Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* camera = root->worldCamera();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

}  // namespace platform
