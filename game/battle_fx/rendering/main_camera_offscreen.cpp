/*
 * Owns the off-screen target and the steps that lead a frame through it. SetUp builds the texture
 * and material and hooks the camera; OnPreRender then requests the shadow map and redirects the
 * camera. BeginOffscreen takes the camera as a parameter, so other cameras can be sent into the
 * same texture, and EndOffscreenAndBlit closes the sequence. Without a camera SetUp creates
 * nothing, and both steps return early because GetSceneTexture yields null.
 */
#include "game/battle_fx/rendering/main_camera_offscreen.h"

#include <string>

#include "game/battle/battle_render_names.h"
#include "game/battle_fx/rendering/character_render_camera.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/render/gl.h"
#include "platform/render/graphics.h"

void MainCameraOffscreen::SetUp() {
    using platform::RenderTextureFormat;
    camera_ = GetComponent<platform::Camera>();
    if (!camera_) return;
    // The size is read once here; the texture and texel size are not adjusted if the camera's
    // pixel size changes later.
    width_ = camera_->pixelWidth();
    height_ = camera_->pixelHeight();
    textureFormat_ = platform::RenderTexture::SupportsFormat(RenderTextureFormat::ARGB32) ? RenderTextureFormat::ARGB32
                                                                                           : RenderTextureFormat::Default;
    sceneTexture_ = std::make_unique<platform::RenderTexture>(width_, height_, kDepthBits, textureFormat_);
    sceneTexture_->Create();
    // Guards the divisions: 1920 by 1080 gives about (0.00052, 0.00093, 1920, 1080), and a zero
    // size leaves all four at 0.
    if (width_ > 0 && height_ > 0)
        texelSize_ = {1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_), static_cast<float>(width_),
                      static_cast<float>(height_)};
    fullscreenMesh_ = BuildFullscreenTriangle();
    blitMaterial_ = platform::Material::Create(blitShader ? blitShader : platform::Shader::Find(kDefaultBlitShader));
    if (const auto shadow = platform::GameObject::Find(BattleRenderNames::kShadowObject))
        shadowCaster_ = shadow->GetComponent<CharacterRenderCamera>();
    // Hooked last, so the texture, mesh and material are in place before the first OnPreRender.
    camera_->AddRenderHook(this);
}

void MainCameraOffscreen::OnDestroy() {
    if (camera_) {
        camera_->RemoveRenderHook(this);
        // The camera and the active target let go of the texture before it is released, but only
        // if they still point at it, so a target set by other code stays.
        if (camera_->targetTexture() == sceneTexture_.get()) camera_->setTargetTexture(nullptr);
    }
    if (platform::RenderTexture::active() == sceneTexture_.get()) platform::RenderTexture::setActive(nullptr);
    if (sceneTexture_) sceneTexture_->Release();
    sceneTexture_.reset();
    if (blitMaterial_) platform::Object::Destroy(blitMaterial_);
}

platform::RenderTexture* MainCameraOffscreen::GetSceneTexture() const {
    return sceneTexture_ && sceneTexture_->IsCreated() ? sceneTexture_.get() : nullptr;
}

void MainCameraOffscreen::OnPreRender() {
    if (shadowCaster_) shadowCaster_->RenderShadowMap();
    if (camera_) BeginOffscreen(*camera_);
}

void MainCameraOffscreen::BeginOffscreen(platform::Camera& cam) {
    if (platform::Camera::current() != &cam) return;
    platform::RenderTexture* const texture = GetSceneTexture();
    if (!texture) return;
    cam.setTargetTexture(texture);
    platform::RenderTexture::setActive(texture);
}

void MainCameraOffscreen::EndOffscreenAndBlit(platform::Camera& cam) {
    platform::RenderTexture* const texture = GetSceneTexture();
    if (!texture || !blitMaterial_) return;
    // The texture must stop being the render target before the material samples it; reading and
    // writing it in one draw is undefined.
    cam.setTargetTexture(nullptr);
    platform::RenderTexture::setActive(nullptr);
    blitMaterial_->setMainTexture(texture);
    platform::GL::SetPass(*blitMaterial_, 0);
    platform::Graphics::DrawMeshNow(fullscreenMesh_, {}, platform::Quaternion::identity(), *blitMaterial_);
}

platform::Mesh MainCameraOffscreen::BuildFullscreenTriangle() {
    // The long edge runs along x + y = 2 and touches the corner (1, 1), so one triangle covers the
    // whole -1 to 1 square and the rest is clipped.
    return {{{-1.0f, 3.0f, 0.0f}, {-1.0f, -1.0f, 0.0f}, {3.0f, -1.0f, 0.0f}}, {0, 1, 2}};
}

platform::Mesh MainCameraOffscreen::BuildFullscreenQuad() {
    return {{{-1.0f, 1.0f, 0.0f}, {-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}}, {0, 1, 2, 0, 2, 3}};
}

void MainCameraOffscreen::RegisterType(platform::TypeRegistry& registry) {
    registry.add<MainCameraOffscreen>("MainCameraOffscreen")
        .base<platform::Behaviour>()
        .field("blitShader", &MainCameraOffscreen::blitShader);
}
