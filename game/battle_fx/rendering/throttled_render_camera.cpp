/*
 * Keeps a second camera under the main one and decides frame by frame whether it renders. Update
 * first retries Create until a main camera exists, then compares the camera's pose with the last
 * frame's to set still_. Two endless coroutines tick at the moving and the still rate, and the one
 * that fits still_ raises renderDue_. Update turns that flag into one enabled frame and clears it,
 * so ticks that pile up between two updates cost a single render.
 */
#include "game/battle_fx/rendering/throttled_render_camera.h"

#include <cmath>
#include <string>

#include "game/battle/battle_render_names.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/shader.h"

void ThrottledRenderCamera::Awake() {
    // Rates become seconds between ticks: 40 gives 0.025, 20 gives 0.05. A rate of zero or less
    // falls back to one second, which avoids a division by zero. Rates changed after Awake have no
    // effect.
    movingWait_ = movingRate > 0 ? 1.0f / static_cast<float>(movingRate) : 1.0f;
    stillWait_ = stillRate > 0 ? 1.0f / static_cast<float>(stillRate) : 1.0f;
}

bool ThrottledRenderCamera::Create() {
    const platform::Ref<platform::Camera> main = platform::Camera::main();
    if (!main) return false;
    cameraObject_ = platform::GameObject::Create(std::string(BattleRenderNames::kThrottledCameraObject));
    copyCamera_ = cameraObject_->AddComponent<platform::Camera>();
    // The copy comes first because it would overwrite the depth, mask and rendering path set
    // below.
    copyCamera_->CopyFrom(*main);
    copyCamera_->setDepth(main->depth() + 1.0f);
    copyCamera_->setCullingMask(cullingMask);
    copyCamera_->setRenderingPath(renderingPath);
    cameraObject_->transform().SetParent(&main->transform(), false);
    // Rounded to the nearest pixel: a width of 1333 at scale 0.5 is 666.5 and becomes 667.
    const int width = static_cast<int>(std::lround(static_cast<float>(platform::Screen::width()) * resolutionScale));
    const int height = static_cast<int>(std::lround(static_cast<float>(platform::Screen::height()) * resolutionScale));
    renderTexture_ = std::make_unique<platform::RenderTexture>(width, height, 16, textureFormat);
    renderTexture_->Create();
    renderTexture_->DiscardContents();
    renderTexture_->setFilterMode(filterMode);
    copyCamera_->setTargetTexture(renderTexture_.get());
    cameraTransform_ = &cameraObject_->transform();
    // Only the position is primed. lastRotation_ is still all zeros, so its dot product is 0 and
    // the first comparison counts as movement.
    lastPosition_ = cameraTransform_->position();
    platform::Shader::SetGlobalTexture(BattleRenderNames::kThrottledTextureProperty, renderTexture_.get());
    created_ = true;
    StartCoroutine(MovingLoop());
    StartCoroutine(StillLoop());
    return true;
}

platform::Routine ThrottledRenderCamera::MovingLoop() {
    for (;;) {
        if (!still_) renderDue_ = true;
        co_await platform::WaitForSeconds(movingWait_);
    }
}

platform::Routine ThrottledRenderCamera::StillLoop() {
    for (;;) {
        if (still_) renderDue_ = true;
        co_await platform::WaitForSeconds(stillWait_);
    }
}

void ThrottledRenderCamera::Update() {
    if (!created_) {
        Create();
        return;
    }
    if (!cameraTransform_ || !copyCamera_) return;
    const platform::Vector3 position = cameraTransform_->position();
    const platform::Quaternion rotation = cameraTransform_->rotation();
    if ((position - lastPosition_).magnitude() <= kStillDistance &&
        platform::Quaternion::Dot(rotation, lastRotation_) > kSameRotationDot) {
        // The old count is compared: the 50th still frame in a row sees 49 and switches to the
        // slow rate. A single moving frame resets both count and flag.
        if (stillFrames_++ >= kStillFramesBeforeSlow - 1) still_ = true;
    } else {
        stillFrames_ = 0;
        still_ = false;
    }
    lastPosition_ = position;
    lastRotation_ = rotation;
    if (renderDue_) {
        copyCamera_->setEnabled(true);
        // Cleared here so that the next update disables the camera again, unless another tick came
        // in between.
        renderDue_ = false;
    } else if (copyCamera_->enabled()) {
        copyCamera_->setEnabled(false);
    }
}

void ThrottledRenderCamera::OnEnable() {
    // Null until Create has succeeded, as on the first enable.
    if (cameraObject_) cameraObject_->SetActive(true);
}

void ThrottledRenderCamera::OnDisable() {
    if (cameraObject_) cameraObject_->SetActive(false);
}

void ThrottledRenderCamera::OnDestroy() {
    // Another instance may have published its own texture since; that one is left in place.
    if (platform::Shader::GetGlobalTexture(BattleRenderNames::kThrottledTextureProperty) == renderTexture_.get())
        platform::Shader::SetGlobalTexture(BattleRenderNames::kThrottledTextureProperty, nullptr);
    // The camera holds a raw pointer to the texture, so it is detached and destroyed before the
    // texture is freed.
    if (copyCamera_) copyCamera_->setTargetTexture(nullptr);
    if (cameraObject_) platform::Object::DestroyImmediate(cameraObject_.get());
    cameraObject_ = nullptr;
    copyCamera_ = nullptr;
    cameraTransform_ = nullptr;
    renderTexture_.reset();
    created_ = false;
}

void ThrottledRenderCamera::RegisterType(platform::TypeRegistry& registry) {
    registry.add<ThrottledRenderCamera>("ThrottledRenderCamera")
        .base<platform::Behaviour>()
        .field("resolutionScale", &ThrottledRenderCamera::resolutionScale)
        .field("cullingMask", &ThrottledRenderCamera::cullingMask)
        .field("renderingPath", &ThrottledRenderCamera::renderingPath)
        .field("movingRate", &ThrottledRenderCamera::movingRate)
        .field("stillRate", &ThrottledRenderCamera::stillRate);
}
