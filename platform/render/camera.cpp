/*
 * Keeps a process-wide list of enabled cameras and, once a frame after LateUpdate, draws each into
 * its target on the CPU as flat rectangles. OnEnable and OnDisable maintain the list. RenderAll
 * walks a depth-sorted copy of it and Render leads into renderNow, which tells hooks, calls
 * Rasterize, then tells the shared receivers. The same pose and lens settings also drive the
 * conversions between world, viewport and screen points, which all go through pixelRect, aspect
 * and halfHeight.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/player_loop_hooks.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/math/bounds.h"
#include "platform/math/quaternion.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"

namespace platform {
namespace {

// Enabled cameras in the order they became enabled. Main thread only, as the runtime. Never freed, so a
// camera that outlives static destruction (a runtime held in a static) can still leave it.
std::vector<Camera*>& Enabled() {
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

// Does nothing when the camera is not listed, so enabling, disabling and destruction can all call
// it without checking first.
void Forget(const Camera* camera) {
    auto& cameras = Enabled();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}

// One list for all cameras, in the order of registration; like the camera list it is never freed.
std::vector<Camera::RenderReceiver*>& Receivers() {
    static auto* receivers = new std::vector<Camera::RenderReceiver*>;
    return *receivers;
}

// The camera whose renderNow is running, null between renders. Nested renders save and restore it.
Camera* rendering = nullptr;

// A clip-space point before the perspective divide; w is kept because Rasterize must test it
// before dividing.
struct Clip {
    float x, y, z, w;
};

Clip toClip(const Matrix4x4& m, const Vector3& p) {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3),
            m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3)};
}

void Rasterize(const Camera& camera, RenderTexture& target, bool replacement) {
    const CameraClearFlags flags = camera.clearFlags();
    const bool depthTarget = target.format() == RenderTextureFormat::Depth;
    // With Depth flags a colour target is not filled, so a later camera draws over what an earlier
    // one left there. Nothing skips the fill for both kinds of target.
    if (flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox ||
        (flags == CameraClearFlags::Depth && depthTarget))
        target.Fill(depthTarget ? Color(0.0f, 0.0f, 0.0f, 1.0f) : camera.backgroundColor());
    const Matrix4x4 toClipSpace = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const float width = static_cast<float>(target.width());
    const float height = static_cast<float>(target.height());
    for (const Renderer* renderer : Renderer::allRenderers()) {
        const GameObject& object = renderer->gameObject();
        if (!renderer->isVisible() || !object.activeInHierarchy()) continue;
        // One bit per layer: with a mask of 5 (binary 101), layers 0 and 2 are drawn and layer 1
        // is skipped.
        if (((camera.cullingMask() >> object.layer()) & 1) == 0) continue;
        const Bounds box = renderer->bounds();
        const Vector3 lo = box.min();
        const Vector3 hi = box.max();
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f, nearest = -1e30f;
        bool behind = false;
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of the index pick the corner: bit 0 chooses x, bit 1 y and bit 2 z, so
            // corner 5 is (hi.x, lo.y, hi.z).
            const Clip c = toClip(toClipSpace, {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                                                corner & 4 ? hi.z : lo.z});
            // Must come before the divides below: a w of zero has no quotient and a negative one
            // would mirror the corner to the other side. The built-in orthographic projection has
            // w = 1, so it never gets here.
            if (c.w <= 1e-6f) {
                behind = true;
                break;
            }
            minX = std::min(minX, c.x / c.w);
            maxX = std::max(maxX, c.x / c.w);
            minY = std::min(minY, c.y / c.w);
            maxY = std::max(maxY, c.y / c.w);
            nearest = std::max(nearest, c.z / c.w);
        }
        if (behind) continue;
        Color colour;
        if (replacement) {
            const float d = std::clamp((nearest + 1.0f) * 0.5f, 0.0f, 1.0f);
            colour = {d, d, d, 1.0f};
        } else if (renderer->propertyBlock().Has(Material::kColorProperty)) {
            colour = renderer->propertyBlock().GetColor(Material::kColorProperty);
        } else {
            colour = renderer->sharedMaterial() ? renderer->sharedMaterial()->color() : Color(1, 1, 1, 1);
        }
        // Clip x, y in [-1, 1] to pixels; row 0 of the image is the top (clip y = +1).
        const float left = (minX + 1.0f) * 0.5f * width;
        const float right = (maxX + 1.0f) * 0.5f * width;
        const float top = (1.0f - maxY) * 0.5f * height;
        const float bottom = (1.0f - minY) * 0.5f * height;
        // A pixel is covered when its centre (x + 0.5) lies at or after the left edge and before
        // the right one. Edges 2.0 and 5.0 give x0 = ceil(1.5) = 2 and x1 = ceil(4.5) - 1 = 4.
        // Because the right edge is exclusive, rectangles that share an edge don't both paint the
        // pixels along it. The clamps keep SetPixel inside the target; a rectangle wholly outside
        // ends with x0 > x1 and draws nothing.
        const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(target.width() - 1, static_cast<int>(std::ceil(right - 0.5f)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
        const int y1 = std::min(target.height() - 1, static_cast<int>(std::ceil(bottom - 0.5f)) - 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) target.SetPixel(x, y, colour);
    }
}

// Initialising this constant is what ties cameras to the frame loop: it registers RenderAll to run
// after LateUpdate.
const int kRenderHook =
    PlayerLoopHooks::Add(PlayerLoopStage::AfterLateUpdate, [](float) { Camera::RenderAll(); });

}  // namespace

void Camera::AddRenderReceiver(RenderReceiver* receiver) {
    auto& receivers = Receivers();
    // Adding a receiver twice has no effect, so it is told once per camera render.
    if (std::find(receivers.begin(), receivers.end(), receiver) == receivers.end())
        receivers.push_back(receiver);
}

void Camera::RemoveRenderReceiver(RenderReceiver* receiver) {
    auto& receivers = Receivers();
    receivers.erase(std::remove(receivers.begin(), receivers.end(), receiver), receivers.end());
}

Camera* Camera::current() {
    return rendering;
}

void Camera::RenderAll() {
    // A snapshot in reused storage: cameras may come and go while they render.
    static auto* cameras = new std::vector<Camera*>;
    *cameras = Enabled();
    // The sort must be stable so that equal depths keep the order of enabling: A, B, C with depths
    // 1, 0, 1 render as B, A, C.
    std::stable_sort(cameras->begin(), cameras->end(),
                     [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    for (std::size_t i = 0; i < cameras->size(); ++i) {
        Camera* camera = (*cameras)[i];
        const auto& live = Enabled();
        // An earlier camera's hooks may have disabled or destroyed this one, so the pointer is
        // only compared until it is found in the live list. A camera enabled during the pass waits
        // for the next one.
        if (std::find(live.begin(), live.end(), camera) != live.end()) camera->Render();
    }
}

void Camera::Render() { renderNow(false); }

void Camera::RenderWithShader(const Shader*, std::string_view) { renderNow(true); }

// The shared path of both public render calls. The steps have a fixed order: current() is set
// before the first hook runs and put back after the last.
void Camera::renderNow(bool replacement) {
    // A hook may render another camera; saving the outer one lets current() name it again when the
    // inner render returns.
    Camera* const outer = rendering;
    rendering = this;
    ++renderCount_;
    // A copy in the camera's own storage: hooks may leave while they are told, and a hook may render
    // another camera.
    std::vector<CameraRenderHook*>* const hooks = &hookScratch_;
    *hooks = hooks_;
    // Indexed rather than iterated, since a hook that renders this same camera refills the vector
    // during the loop.
    for (std::size_t i = 0; i < hooks->size(); ++i) (*hooks)[i]->OnPreRender();
    RenderTexture* const target = targetTexture_ ? targetTexture_ : Graphics::FrameBufferTarget();
    // Without a target nothing is drawn, but hooks and receivers are still told and the render
    // still counts.
    if (target) Rasterize(*this, *target, replacement);
    if (!Receivers().empty()) {
        // Receivers may come and go while they are told.
        static auto* receivers = new std::vector<RenderReceiver*>;
        *receivers = Receivers();
        for (RenderReceiver* receiver : *receivers) {
            const auto& live = Receivers();
            // Looks the receiver up again because one told earlier may have removed it.
            if (std::find(live.begin(), live.end(), receiver) != live.end()) receiver->OnRenderObject();
        }
    }
    *hooks = hooks_;
    // The list was copied anew after drawing, so a hook added in OnPreRender gets OnPostRender in
    // this same render, and one removed since then gets none.
    for (std::size_t i = 0; i < hooks->size(); ++i) (*hooks)[i]->OnPostRender();
    rendering = outer;
}

void Camera::AddRenderHook(CameraRenderHook* hook) {
    if (std::find(hooks_.begin(), hooks_.end(), hook) == hooks_.end()) hooks_.push_back(hook);
}

void Camera::RemoveRenderHook(CameraRenderHook* hook) {
    hooks_.erase(std::remove(hooks_.begin(), hooks_.end(), hook), hooks_.end());
}

// Copies field by field, so a new setting has to be added here too. The explicit matrices travel
// with their flags, and the target texture is shared by pointer, not duplicated.
void Camera::CopyFrom(const Camera& other) {
    fieldOfView_ = other.fieldOfView_;
    nearClipPlane_ = other.nearClipPlane_;
    farClipPlane_ = other.farClipPlane_;
    orthographic_ = other.orthographic_;
    orthographicSize_ = other.orthographicSize_;
    aspect_ = other.aspect_;
    rect_ = other.rect_;
    cullingMask_ = other.cullingMask_;
    clearFlags_ = other.clearFlags_;
    backgroundColor_ = other.backgroundColor_;
    depth_ = other.depth_;
    targetTexture_ = other.targetTexture_;
    useOcclusionCulling_ = other.useOcclusionCulling_;
    renderingPath_ = other.renderingPath_;
    explicitView_ = other.explicitView_;
    explicitProjection_ = other.explicitProjection_;
    worldToCamera_ = other.worldToCamera_;
    projection_ = other.projection_;
}

// The inverse of pixelRect. The result is stored as fractions, so the viewport scales with a
// target that changes size: x = 100 and width = 200 on an 800-pixel target become 0.125 and 0.25.
void Camera::setPixelRect(const Rect& pixels) {
    const float width = targetTexture_ ? static_cast<float>(targetTexture_->width()) : static_cast<float>(Screen::width());
    const float height =
        targetTexture_ ? static_cast<float>(targetTexture_->height()) : static_cast<float>(Screen::height());
    // A target without area would divide by zero; the previous viewport stays.
    if (width <= 0.0f || height <= 0.0f) return;
    rect_ = {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (explicitView_) return worldToCamera_;
    const Transform& t = transform();
    // Read from right to left: move the camera to the origin, undo its rotation, then flip z. A
    // point 5 units ahead ends at z = -5, the sign projectionMatrix expects. The object's scale
    // takes no part.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::Rotate(t.rotation().inverse()) *
           Matrix4x4::Translate(-t.position());
}

Matrix4x4 Camera::projectionMatrix() const {
    if (explicitProjection_) return projection_;
    Matrix4x4 p;
    const float n = nearClipPlane_;
    const float f = farClipPlane_;
    const float halfH = halfHeight();
    const float halfW = halfH * aspect();
    if (orthographic_) {
        // Maps view depths -n to -1 and -f to +1. With n = 1 and f = 3 the z row is -z - 2, giving
        // -1 at z = -1 and 1 at z = -3.
        p(0, 0) = 1.0f / halfW;
        p(1, 1) = 1.0f / halfH;
        p(2, 2) = -2.0f / (f - n);
        p(2, 3) = -(f + n) / (f - n);
        return p;
    }
    p(0, 0) = 1.0f / halfW;
    p(1, 1) = 1.0f / halfH;
    p(2, 2) = (f + n) / (n - f);
    p(2, 3) = 2.0f * f * n / (n - f);
    // Puts the distance in front of the camera (-z) into w, so the later divide shrinks far
    // things. With n = 1 and f = 3, z = -3 gives clip z 6 - 3 = 3 and w = 3, hence depth 1.
    p(3, 2) = -1.0f;
    p(3, 3) = 0.0f;
    return p;
}

Camera::~Camera() {
    // A camera freed without OnDisable (a shutdown that frees objects without notice) must not linger.
    Forget(this);
}

void Camera::OnEnable() {
    // Leaving first prevents a duplicate entry and puts the camera at the end of the order.
    Forget(this);
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    Forget(this);
}

float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    const Rect pixels = pixelRect();
    // Follows the viewport, not the whole target: the left half of 1600 x 900 gives 800 / 900,
    // about 0.89.
    return pixels.width / pixels.height;
}

Rect Camera::pixelRect() const {
    const float width = targetTexture_ ? static_cast<float>(targetTexture_->width()) : static_cast<float>(Screen::width());
    const float height =
        targetTexture_ ? static_cast<float>(targetTexture_->height()) : static_cast<float>(Screen::height());
    return {rect_.x * width, rect_.y * height, rect_.width * width, rect_.height * height};
}

int Camera::pixelWidth() const {
    // Drops the fraction: a viewport 683.5 pixels wide reports 683.
    return static_cast<int>(pixelRect().width);
}

int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

float Camera::halfHeight() const {
    if (orthographic_) return orthographicSize_;
    // The half angle's tangent is the half height at distance 1: a 90 degree field gives 1.
    return std::tan(fieldOfView_ * Quaternion::kDegToRad * 0.5f);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Transform& t = transform();
    // Here z stays positive in front of the camera, unlike in worldToCameraMatrix.
    const Vector3 view = t.rotation().inverse() * (world - t.position());
    const float halfH = halfHeight();
    const float halfW = halfH * aspect();
    // Perspective divides by the depth; a point on the camera plane lands at infinity, as it would.
    const float depth = orthographic_ ? 1.0f : view.z;
    // With a 90 degree field and aspect 1, a view point (1, 0, 2) gives 1 / (2 * 1) = 0.5, which
    // lands at x = 75 in a viewport 100 pixels wide starting at 0.
    const float ndcX = view.x / (depth * halfW);
    const float ndcY = view.y / (depth * halfH);
    const Rect pixels = pixelRect();
    return {pixels.x + (ndcX + 1.0f) * 0.5f * pixels.width,
            pixels.y + (ndcY + 1.0f) * 0.5f * pixels.height, view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 screen = WorldToScreenPoint(world);
    const Rect pixels = pixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Transform& t = transform();
    const Quaternion rotation = t.rotation();
    const float halfH = halfHeight();
    const float halfW = halfH * aspect();
    const Rect pixels = pixelRect();
    const float ndcX = (screen.x - pixels.x) / pixels.width * 2.0f - 1.0f;
    const float ndcY = (screen.y - pixels.y) / pixels.height * 2.0f - 1.0f;
    if (orthographic_) {
        // Orthographic rays are parallel, so the screen point shifts the origin and leaves the
        // direction alone.
        const Vector3 onPlane{ndcX * halfW, ndcY * halfH, nearClipPlane_};
        return Ray(t.position() + rotation * onPlane, rotation * Vector3{0.0f, 0.0f, 1.0f});
    }
    const Vector3 direction = rotation * Vector3{ndcX * halfW, ndcY * halfH, 1.0f};
    // Through the near plane: the view direction at depth 1 scaled to the near distance.
    return Ray(t.position() + direction * nearClipPlane_, direction);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Transform& t = transform();
    const Rect pixels = pixelRect();
    const float halfH = halfHeight();
    const float halfW = halfH * aspect();
    const float ndcX = (screen.x - pixels.x) / pixels.width * 2.0f - 1.0f;
    const float ndcY = (screen.y - pixels.y) / pixels.height * 2.0f - 1.0f;
    // Undoes the perspective divide: x = 75 of 100 pixels at z = 2 gives 0.5 * 1 * 2 = 1 with a 90
    // degree field and aspect 1. At z = 0 every perspective screen point yields the camera's
    // position.
    const float scale = orthographic_ ? 1.0f : screen.z;
    const Vector3 view{ndcX * halfW * scale, ndcY * halfH * scale, screen.z};
    return t.position() + t.rotation() * view;
}

// Builds a new vector on each call; allCamerasCount gives the number without that.
std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Ref<Camera>> cameras;
    for (Camera* camera : Enabled()) cameras.emplace_back(camera);
    return cameras;
}

int Camera::allCamerasCount() {
    return static_cast<int>(Enabled().size());
}

Ref<Camera> Camera::main() {
    for (Camera* camera : Enabled()) {
        // When several cameras carry the tag, the one enabled earliest wins.
        if (camera->gameObject().CompareTag(kMainCameraTag)) return camera;
    }
    return nullptr;
}

}  // namespace platform
