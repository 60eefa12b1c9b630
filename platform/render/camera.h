#pragma once
// A camera: a perspective or orthographic projection onto the screen from its object's pose, looking
// along the object's +z with +y up. It covers its viewport rectangle of the screen (the whole screen
// unless set). Cameras that are enabled and active
// make up the list of all cameras, in the order they became so.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/ray.h"
#include "platform/math/rect.h"
#include "platform/math/vector3.h"

namespace platform {

class Camera final : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    ~Camera() override;

    // Vertical field of view in degrees, for the perspective projection.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return nearClipPlane_; }
    void setNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void setFarClipPlane(float distance) { farClipPlane_ = distance; }
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the height of the orthographic view volume, in world units.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    // Width over height: the screen's unless set.
    float aspect() const;
    void setAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.0f; }

    // The viewport in screen fractions from the bottom-left: (0, 0, 1, 1) unless set.
    const Rect& rect() const { return rect_; }
    void setRect(const Rect& viewport) { rect_ = viewport; }
    // The viewport in pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Screen pixels (x, y from the bottom-left) and, in z, the distance in front of the camera along its
    // view direction (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The ray from the near plane through a screen point (z is ignored): from the camera's position
    // outwards with a perspective projection, along the view direction with an orthographic one.
    Ray ScreenPointToRay(const Vector3& screen) const;
    // The world point at the screen point (x, y in pixels) and, in z, the distance in front of the
    // camera along its view direction: the inverse of WorldToScreenPoint.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Screen pixels of a viewport point ((0, 0) bottom-left, (1, 1) top-right of this camera's
    // viewport); z passes through.
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // The same through the viewport: (0, 0) bottom-left, (1, 1) top-right, z the distance in front of
    // the camera (negative behind it, where x and y come out mirrored as a projection gives them).
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;

    // The layers this camera renders, one bit per layer: all unless set.
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }

    // Told after each camera has rendered the scene, once per camera and frame (after LateUpdate), in
    // the order of allCameras.
    class RenderReceiver {
    public:
        virtual ~RenderReceiver() = default;
        virtual void OnRenderObject() = 0;
    };
    static void AddRenderReceiver(RenderReceiver* receiver);
    static void RemoveRenderReceiver(RenderReceiver* receiver);
    // The camera rendering now; null outside the render notification.
    static Camera* current();
    // Renders every camera: what the runtime does after LateUpdate.
    static void RenderAll();

    // Enabled cameras on active objects.
    static std::vector<Ref<Camera>> allCameras();
    static int allCamerasCount();
    // The first of allCameras whose object carries the main-camera tag; null when none does.
    static Ref<Camera> main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view height: at distance 1 (perspective) or in world units (orthographic).
    float halfHeight() const;

    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float aspect_ = 0.0f;  // 0: follow the screen
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    int cullingMask_ = ~0;
};

}  // namespace platform
