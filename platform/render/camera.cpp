#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/player_loop_hooks.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"

namespace platform {
namespace {

// Enabled cameras in the order they became enabled. Main thread only, as the runtime. Never freed, so a
// camera that outlives static destruction (a runtime held in a static) can still leave it.
std::vector<Camera*>& Enabled() {
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

void Forget(const Camera* camera) {
    auto& cameras = Enabled();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}

std::vector<Camera::RenderReceiver*>& Receivers() {
    static auto* receivers = new std::vector<Camera::RenderReceiver*>;
    return *receivers;
}

Camera* rendering = nullptr;

const int kRenderHook =
    PlayerLoopHooks::Add(PlayerLoopStage::AfterLateUpdate, [](float) { Camera::RenderAll(); });

}  // namespace

void Camera::AddRenderReceiver(RenderReceiver* receiver) {
    auto& receivers = Receivers();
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
    if (Receivers().empty()) return;
    // Snapshots in reused storage: receivers may come and go while they are told.
    static auto* cameras = new std::vector<Camera*>;
    static auto* receivers = new std::vector<RenderReceiver*>;
    *cameras = Enabled();
    for (Camera* camera : *cameras) {
        *receivers = Receivers();
        rendering = camera;
        for (RenderReceiver* receiver : *receivers) {
            const auto& live = Receivers();
            if (std::find(live.begin(), live.end(), receiver) != live.end()) receiver->OnRenderObject();
        }
    }
    rendering = nullptr;
}

Camera::~Camera() {
    // A camera freed without OnDisable (a shutdown that frees objects without notice) must not linger.
    Forget(this);
}

void Camera::OnEnable() {
    Forget(this);
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    Forget(this);
}

float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    const Rect pixels = pixelRect();
    return pixels.width / pixels.height;
}

Rect Camera::pixelRect() const {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    return {rect_.x * width, rect_.y * height, rect_.width * width, rect_.height * height};
}

int Camera::pixelWidth() const {
    return static_cast<int>(pixelRect().width);
}

int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

float Camera::halfHeight() const {
    if (orthographic_) return orthographicSize_;
    return std::tan(fieldOfView_ * Quaternion::kDegToRad * 0.5f);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Transform& t = transform();
    const Vector3 view = t.rotation().inverse() * (world - t.position());
    const float halfH = halfHeight();
    const float halfW = halfH * aspect();
    // Perspective divides by the depth; a point on the camera plane lands at infinity, as it would.
    const float depth = orthographic_ ? 1.0f : view.z;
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
    const float scale = orthographic_ ? 1.0f : screen.z;
    const Vector3 view{ndcX * halfW * scale, ndcY * halfH * scale, screen.z};
    return t.position() + t.rotation() * view;
}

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
        if (camera->gameObject().CompareTag(kMainCameraTag)) return camera;
    }
    return nullptr;
}

}  // namespace platform
