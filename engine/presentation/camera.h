#pragma once
// The base of every camera: a rigid pose (row vectors; rows right, up, back, position), a vertical
// field of view, the distance from the eye to the look target, an enabled flag and the environment
// it shares with the other cameras of its component.
#include <array>

#include "base/math_types.h"
#include "presentation/camera_environment.h"

namespace zl::draw {

class Camera {
public:
    using Matrix = std::array<std::array<float, 4>, 4>;
    static constexpr float kDefaultFov = 0.62831855f;

    explicit Camera(const CameraEnvironment* environment = nullptr);
    virtual ~Camera() = default;
    Camera(const Camera&) = default;
    Camera& operator=(const Camera&) = default;

    virtual void update() {}

    void setMatrix(const Matrix& rows) { pose_ = rows; }
    const Matrix& getMatrix() const { return pose_; }
    // Eye at eye, looking at target; an eye on the target looks along -z from one unit away.
    void lookAt(const BattleCore::Vector& eye, const BattleCore::Vector& target,
                const BattleCore::Vector& up);

    void setFov(float radians) { fov_ = radians; }
    float getFov() const { return fov_; }
    void setDistance(float distance) { distance_ = distance; }
    float getDistance() const { return distance_; }
    void setEnabled(bool on) { enabled_ = on ? 1 : 0; }
    bool isEnabled() const { return enabled_ != 0; }
    const CameraEnvironment* environment() const { return environment_; }

    // Pose, field of view and distance; the enabled flag and the environment stay.
    void copyFrom(const Camera& other);

    // Sets the vertical field of view that gives this horizontal one at the aspect; returns it.
    float setHorizontalFov(float horizontal);
    float toHorizontalFov(float vertical) const;
    float getHorizontalFov() const { return toHorizontalFov(fov_); }

    // The inverse of the pose; nothing for a null out.
    void getViewMatrix(Matrix* out) const;
    BattleCore::Vector getLookTarget() const;
    float getNearClip() const;
    // Both focus positions and the scale; without an environment only scale = 1.
    void getFocus(BattleCore::Vector* a, BattleCore::Vector* b, float* scale) const;

protected:
    float aspect() const { return environment_ ? environment_->aspect : CameraEnvironment::kAspect; }

    Matrix pose_;
    const CameraEnvironment* environment_;
    float fov_ = kDefaultFov;
    float distance_;
    int enabled_ = 0;
};

}  // namespace zl::draw
