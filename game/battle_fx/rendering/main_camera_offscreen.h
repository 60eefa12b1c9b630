#pragma once
// The battle's main camera renders into a screen-sized texture of its own instead of the screen:
// further cameras join that texture, and the last one (an OffscreenOverlayCamera) copies it to the
// screen through a material with a full-screen triangle. Before the main camera renders, the
// character shadow map is drawn, so receivers sample a texture of the same frame.
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector4.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"
#include "platform/render/shader.h"

namespace platform {
class TypeRegistry;
}

class CharacterRenderCamera;

class MainCameraOffscreen : public platform::Behaviour, public platform::CameraRenderHook {
public:
    static constexpr int kDepthBits = 24;
    static constexpr const char* kDefaultBlitShader = "Hidden/OffscreenBlit";

    platform::Ref<platform::Shader> blitShader;

    void SetUp();
    // The scene texture while it exists and is created, else null.
    platform::RenderTexture* GetSceneTexture() const;
    // (1/width, 1/height, width, height) of the start-up size.
    const platform::Vector4& GetTexelSize() const { return texelSize_; }
    // Redirects the camera into the scene texture, only while it is the camera rendering.
    void BeginOffscreen(platform::Camera& cam);
    // Back to the screen, then the scene texture copied onto it.
    void EndOffscreenAndBlit(platform::Camera& cam);
    void OnPreRender() override;

    static platform::Mesh BuildFullscreenTriangle();
    static platform::Mesh BuildFullscreenQuad();

    const platform::Ref<CharacterRenderCamera>& shadowCaster() const { return shadowCaster_; }
    const platform::Mesh& fullscreenMesh() const { return fullscreenMesh_; }
    const platform::Ref<platform::Material>& blitMaterial() const { return blitMaterial_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override { SetUp(); }
    void OnDestroy() override;

private:
    platform::Ref<CharacterRenderCamera> shadowCaster_;
    platform::Mesh fullscreenMesh_;
    std::unique_ptr<platform::RenderTexture> sceneTexture_;
    platform::RenderTextureFormat textureFormat_ = platform::RenderTextureFormat::Default;
    platform::Vector4 texelSize_{};
    platform::Ref<platform::Camera> camera_;
    int width_ = 0;
    int height_ = 0;
    platform::Ref<platform::Material> blitMaterial_;
};
