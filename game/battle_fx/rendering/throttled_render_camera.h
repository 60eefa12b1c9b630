#pragma once
// Renders a copy of the main camera's view into a render texture at a limited rate and publishes the
// texture to every shader: 40 renders a second while the main camera moves, 20 once it has stood still
// for 50 frames. The copy camera is enabled only on the frames a render is due.
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"

namespace platform {
class TypeRegistry;
class Transform;
}  // namespace platform

class ThrottledRenderCamera : public platform::Behaviour {
public:
    static constexpr int kEveryLayerButFour = -17;
    static constexpr int kStillFramesBeforeSlow = 50;
    static constexpr float kStillDistance = 0.00001f;
    static constexpr float kSameRotationDot = 0.999999f;

    float resolutionScale = 1.0f;
    platform::RenderTextureFormat textureFormat = platform::RenderTextureFormat::ARGB32;
    platform::FilterMode filterMode = platform::FilterMode::Point;
    int cullingMask = kEveryLayerButFour;
    int renderingPath = 0;
    int movingRate = 40;
    int stillRate = 20;

    const platform::Ref<platform::Camera>& copyCamera() const { return copyCamera_; }
    platform::RenderTexture* renderTexture() const { return renderTexture_.get(); }
    bool created() const { return created_; }
    bool still() const { return still_; }
    int stillFrames() const { return stillFrames_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Create();
    platform::Routine MovingLoop();
    platform::Routine StillLoop();

    std::unique_ptr<platform::RenderTexture> renderTexture_;
    platform::Ref<platform::Camera> copyCamera_;
    platform::Ref<platform::GameObject> cameraObject_;
    platform::Vector3 lastPosition_{};
    platform::Quaternion lastRotation_{0.0f, 0.0f, 0.0f, 0.0f};
    platform::Transform* cameraTransform_ = nullptr;
    int stillFrames_ = 0;
    bool renderDue_ = false;
    bool still_ = false;
    float movingWait_ = 0.025f;
    float stillWait_ = 0.05f;
    bool created_ = false;
};
