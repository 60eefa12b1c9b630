#pragma once
// A reflection plane held in front of the battle camera: its plane child follows the camera at a fixed
// distance, its ground child stands under a fighter's bone, and the renderers under it that use the
// scene-sampling shader read the main camera's scene texture.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace platform {
class TypeRegistry;
}

class OffscreenOverlayCamera;

class ScreenReflectionPlane : public platform::Behaviour {
public:
    static constexpr float kPlaneTurnDegrees = 270.0f;

    float distance = 1.0f;
    std::string boneName;
    std::string cameraObjectName;
    std::string overlayObjectName;
    std::string shaderName;
    std::string layerName;

    ScreenReflectionPlane();
    static void RegisterType(platform::TypeRegistry& registry);

    void set_Player(int player) { player_ = player; }
    int get_Player() const { return player_; }
    int get_BoneIndex() const { return boneIndex_; }
    const platform::Ref<platform::GameObject>& get_PlaneObject() const { return plane_; }
    const platform::Ref<platform::GameObject>& get_GroundObject() const { return ground_; }
    const platform::Ref<platform::Camera>& get_Camera() const { return camera_; }
    const platform::Ref<OffscreenOverlayCamera>& get_Overlay() const { return overlay_; }

    void PlacePlane();

protected:
    void Start() override;
    void Update() override { PlacePlane(); }

private:
    platform::Ref<platform::GameObject> Child(std::string_view name);

    int boneIndex_ = 0;
    int player_ = 0;
    platform::Ref<platform::GameObject> plane_;
    platform::Ref<platform::GameObject> ground_;
    platform::Ref<platform::Camera> camera_;
    platform::Ref<OffscreenOverlayCamera> overlay_;
};
