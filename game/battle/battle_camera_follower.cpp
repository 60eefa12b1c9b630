/*
 * Copies the engine's camera into the scene once per frame and layers two local offsets on it, a
 * vertical shake and a pull-back. Follow reads the engine, advances both offsets by one frame and
 * then writes position, rotation and, when it changed, the field of view. Start and OnDestroy form
 * a pair that switches the other camera off and on again. The static commands find the follower by
 * its object's name and only set state that the next Follow uses.
 */
#include "game/battle/battle_camera_follower.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/battle/bridge/battle_core_native.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/math/quaternion.h"
#include "platform/render/camera.h"

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;

std::array<float, 4> floatsOf(const BattleCoreNative::Block16& block) {
    std::array<float, 4> values{};
    // Copying the bytes reads them as floats without a pointer cast, which would break the
    // aliasing rules.
    std::memcpy(values.data(), block.data(), sizeof values);
    return values;
}

}  // namespace

float BattleCameraFollower::VerticalFieldOfView(float horizontalDegrees, float aspect) {
    // Half the angle is taken to its tangent, divided by the aspect and turned back: 90 degrees at
    // 16:9 gives atan(1 / 1.778), about 29.4, doubled to about 58.7 degrees.
    return 2.0f * std::atan(std::tan(horizontalDegrees * kRadiansPerDegree / 2.0f) / aspect) /
           kRadiansPerDegree;
}

void BattleCameraFollower::Start() {
    Behaviour::Start();
    const platform::Ref<platform::GameObject> other = platform::GameObject::Find(kOtherCameraName);
    if (!other) return;
    holder_ = other->GetComponent<CameraHolder>();
    if (holder_) holder_->SetCameraActive(false);
}

void BattleCameraFollower::Update() {
    Follow();
}

void BattleCameraFollower::OnDestroy() {
    // The holder is set only if Start found one, so otherwise no camera is touched.
    if (holder_) holder_->SetCameraActive(true);
    Behaviour::OnDestroy();
}

void BattleCameraFollower::Follow() {
    BattleCoreNative::Block16 positionBlock{};
    BattleCoreNative::Block16 rotationBlock{};
    float fieldOfView = 0.0f;
    BattleCoreNative::EngineGetCameraData(positionBlock, rotationBlock, fieldOfView);
    const std::array<float, 4> position = floatsOf(positionBlock);
    const std::array<float, 4> rotation = floatsOf(rotationBlock);

    // The count drops before the sine is taken: after StartShake the first frame uses sin(14) and
    // the fifteenth sin(0), which leaves the offset at exactly 0 when the shake ends.
    if (shakeFrames_ > 0.0f) {
        shakeFrames_ -= 1.0f;
        shake_ = std::sin(shakeFrames_) * kShakeScale;
    }
    // Grows by 0.01 a frame, reaching the limit of 2 after about 200 frames, and stays there until
    // reset.
    if (pullBackRunning_) pullBack_ = std::min(pullBack_ + kPullBackStep, kPullBackLimit);

    platform::Transform& transform = gameObject().transform();
    transform.setPosition({-position[0], position[1] + shake_, position[2] - pullBack_});
    const platform::Vector3 euler =
        platform::Quaternion(rotation[0], -rotation[1], -rotation[2], rotation[3]).eulerAngles();
    // Flipping the x and z angles has the same effect as negating the quaternion's x and z.
    // Together with the signs above, an engine rotation (x, y, z, w) ends up as (-x, -y, z, w).
    transform.setRotation(platform::Quaternion::Euler(-euler.x, euler.y, -euler.z));

    if (fieldOfView != lastFieldOfView_) {
        if (const platform::Ref<platform::Camera> camera = gameObject().GetComponent<platform::Camera>()) {
            // The height is raised to at least 1 so that the division cannot be by zero.
            const float aspect = static_cast<float>(platform::Screen::width()) /
                                 static_cast<float>(std::max(1, platform::Screen::height()));
            camera->setFieldOfView(VerticalFieldOfView(fieldOfView, aspect));
        }
        lastFieldOfView_ = fieldOfView;
    }
}

platform::Ref<BattleCameraFollower> BattleCameraFollower::Find() {
    const platform::Ref<platform::GameObject> object = platform::GameObject::Find(kFollowerObjectName);
    return object ? object->GetComponent<BattleCameraFollower>() : platform::Ref<BattleCameraFollower>();
}

void BattleCameraFollower::StartPullBackCommand() {
    // Without a follower in the scene the command does nothing.
    if (const auto follower = Find()) follower->StartPullBack();
}

void BattleCameraFollower::ResetPullBackCommand() {
    if (const auto follower = Find()) follower->ResetPullBack();
}

void BattleCameraFollower::RegisterType(platform::TypeRegistry& registry) {
    registry.add<BattleCameraFollower>("BattleCameraFollower").base<platform::Behaviour>();
}
