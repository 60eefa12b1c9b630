#pragma once
// A camera: a perspective or orthographic projection onto the screen from its object's pose, looking
// along the object's +z with +y up. It covers its viewport rectangle of the screen (the whole screen
// unless set). Cameras that are enabled and active
// make up the list of all cameras, in the order they became so.
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/ray.h"
#include "platform/math/rect.h"
#include "platform/math/vector3.h"

namespace platform {

class RenderTexture;
class Shader;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Components told around a camera's render (on its object or elsewhere); they add themselves to the
// camera with AddRenderHook and leave with RemoveRenderHook.
class CameraRenderHook {
public:
    virtual ~CameraRenderHook() = default;
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
};

// A render draws into the target texture, or into the frame buffer (Graphics::FrameBuffer) while that
// is on: first the clear, then every enabled renderer on an active object of a layer in the culling
// mask that reports itself visible, as the flat rectangle (pixel centres inside) its world bounds'
// eight corners project to, in the material's colour (a "_Color" of the property block first). A
// replacement-shader render writes depth instead: (d, d, d, 1) with d the nearest corner's clip depth
// mapped from [-1, 1] to [0, 1]. A renderer with a corner behind a perspective camera is skipped.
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

    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const Color& colour) { backgroundColor_ = colour; }
    // Cameras render in ascending depth (ties in the order of allCameras).
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    RenderTexture* targetTexture() const { return targetTexture_; }
    void setTargetTexture(RenderTexture* texture) { targetTexture_ = texture; }
    bool useOcclusionCulling() const { return useOcclusionCulling_; }
    void setUseOcclusionCulling(bool use) { useOcclusionCulling_ = use; }
    int renderingPath() const { return renderingPath_; }
    void setRenderingPath(int path) { renderingPath_ = path; }
    // The viewport in pixels of the target (the screen without one).
    void setPixelRect(const Rect& pixels);

    // World to view space (the camera looks along -z there), from the pose unless set.
    Matrix4x4 worldToCameraMatrix() const;
    void setWorldToCameraMatrix(const Matrix4x4& matrix) {
        worldToCamera_ = matrix;
        explicitView_ = true;
    }
    void ResetWorldToCameraMatrix() { explicitView_ = false; }
    // View to clip space, from the lens settings unless set.
    Matrix4x4 projectionMatrix() const;
    void setProjectionMatrix(const Matrix4x4& matrix) {
        projection_ = matrix;
        explicitProjection_ = true;
    }
    void ResetProjectionMatrix() { explicitProjection_ = false; }

    // Every setting of the other camera (not the object's pose, enabled state or hooks).
    void CopyFrom(const Camera& other);
    // Renders once now, enabled or not: pre-render hooks, draw, render receivers, post-render hooks.
    void Render();
    // Renders once with every renderer drawn by the replacement shader (depth output).
    void RenderWithShader(const Shader* shader, std::string_view replacementTag);
    void AddRenderHook(CameraRenderHook* hook);
    void RemoveRenderHook(CameraRenderHook* hook);
    // Renders this frame so far (tests).
    int renderCount() const { return renderCount_; }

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
    // Renders every enabled camera in depth order: what the runtime does after LateUpdate.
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
    void renderNow(bool replacement);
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
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 0.0f};
    float depth_ = 0.0f;
    RenderTexture* targetTexture_ = nullptr;
    bool useOcclusionCulling_ = true;
    int renderingPath_ = -1;
    bool explicitView_ = false;
    bool explicitProjection_ = false;
    Matrix4x4 worldToCamera_{};
    Matrix4x4 projection_{};
    std::vector<CameraRenderHook*> hooks_;
    std::vector<CameraRenderHook*> hookScratch_;
    int renderCount_ = 0;
};

}  // namespace platform
