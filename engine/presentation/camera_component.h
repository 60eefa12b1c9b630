#pragma once
// A camera that owns one camera of each kind, picks the one that drives the output and copies its
// pose every update. Indexes 0-3 are the modes (side, animation, parameter-driven, debug); 4-6 are
// overlays on another camera's pose (follow, adjust, interpolation). A mode change blends from the
// old output to the new camera over the requested time.
#include <array>
#include <cstdint>
#include <type_traits>

#include "presentation/camera.h"
#include "presentation/camera_adjust.h"
#include "presentation/camera_animation.h"
#include "presentation/camera_debug.h"
#include "presentation/camera_environment.h"
#include "presentation/camera_follow.h"
#include "presentation/camera_interpolate.h"
#include "presentation/camera_parameter_driven.h"
#include "presentation/camera_side.h"

namespace zl::draw {

class CameraComponent final : public Camera {
public:
    static constexpr int32_t kSide = 0;
    static constexpr int32_t kAnimation = 1;
    static constexpr int32_t kParameterDriven = 2;
    static constexpr int32_t kDebug = 3;
    static constexpr int32_t kFollow = 4;
    static constexpr int32_t kAdjust = 5;
    static constexpr int32_t kInterpolate = 6;
    static constexpr int kCameraCount = 7;

    explicit CameraComponent(float scale = 1.0f);
    CameraComponent(const CameraComponent&) = delete;
    CameraComponent& operator=(const CameraComponent&) = delete;

    // Taken at the coming update: a mode other than the current one blends over timeMs.
    void requestMode(int32_t mode, float timeMs);
    int32_t currentMode() const { return current_; }
    int32_t requestedMode() const { return requested_; }
    float modeInterpolationTime() const { return interpolationMs_; }
    int32_t outputIndex() const { return output_; }

    void setFocusPositions(const BattleCore::Vector& a, const BattleCore::Vector& b);
    const CameraEnvironment& cameraEnvironment() const { return shared_; }

    void enableFollow(bool on) { follow_.setEnabled(on); }
    void enableAdjust(bool on) { adjust_.setEnabled(on); }
    void enableInterpolate(bool on) { interpolate_.setEnabled(on); }
    void enableAnimation(bool on) { animation_.setEnabled(on); }
    void enableParameterDriven(bool on) { parameterDriven_.setEnabled(on); }

    void setShakeMatrix(const Matrix& m) { shake_ = m; }
    const Matrix& getShakeMatrix() const { return shake_; }

    // 5 with the adjust camera on, else 4 with the follow camera on, else the current mode.
    int32_t getOverlayIndex() const;

    template <class T>
    T& get() {
        if constexpr (std::is_same_v<T, CameraSide>)
            return side_;
        else if constexpr (std::is_same_v<T, CameraAnimation>)
            return animation_;
        else if constexpr (std::is_same_v<T, CameraParameterDriven>)
            return parameterDriven_;
        else if constexpr (std::is_same_v<T, CameraFollow>)
            return follow_;
        else if constexpr (std::is_same_v<T, CameraInterpolate>)
            return interpolate_;
        else
            static_assert(sizeof(T) == 0, "no camera of that kind is reachable");
    }

    // The inverse of the output pose, sixteen floats row by row.
    const std::array<float, 16>& viewMatrix() const { return view_; }

    void update() override;

private:
    Camera& camera(int32_t index) {
        return *cameras_[static_cast<size_t>(index < 0 || index >= kCameraCount ? 0 : index)];
    }
    void refreshView();

    CameraEnvironment shared_;
    CameraSide side_;
    CameraAnimation animation_;
    CameraParameterDriven parameterDriven_;
    CameraDebug debug_;
    CameraFollow follow_;
    CameraAdjust adjust_;
    CameraInterpolate interpolate_;
    std::array<Camera*, kCameraCount> cameras_;
    int32_t current_ = 0;
    int32_t requested_ = 0;
    int32_t output_ = 0;
    float interpolationMs_ = 0.0f;
    Matrix shake_;
    std::array<float, 16> view_{};
};

}  // namespace zl::draw
