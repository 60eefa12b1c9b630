#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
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

}  // namespace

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
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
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
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), view.z};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Transform& t = transform();
    const Quaternion rotation = t.rotation();
    const float halfH = halfHeight();
    const float halfW = halfH * aspect();
    const float ndcX = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    if (orthographic_) {
        const Vector3 onPlane{ndcX * halfW, ndcY * halfH, nearClipPlane_};
        return Ray(t.position() + rotation * onPlane, rotation * Vector3{0.0f, 0.0f, 1.0f});
    }
    const Vector3 direction = rotation * Vector3{ndcX * halfW, ndcY * halfH, 1.0f};
    // Through the near plane: the view direction at depth 1 scaled to the near distance.
    return Ray(t.position() + direction * nearClipPlane_, direction);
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
