/*
 * Builds a rigid pose from eye, target and up vectors, and derives the view matrix, the look
 * target and the field-of-view conversions from it. The pose and distance_ belong together: the
 * look target is not stored but found by going distance_ from the eye against the back row.
 * setMatrix takes its rows unchecked, while getViewMatrix relies on unit, perpendicular axes.
 */
#include "presentation/camera.h"

#include <cmath>

#include "base/vector_ops.h"

namespace zl::draw {
namespace {

using BattleCore::Vector;

float dot3(const float* row, const Vector& v) {
    return row[0] * v.x + row[1] * v.y + row[2] * v.z;
}

Vector normalised(const Vector& v) {
    const float length = vecops::length(v);
    return length > 0.0f ? vecops::scale(v, 1.0f / length) : v;
}

}  // namespace

Camera::Camera(const CameraEnvironment* environment)
    : pose_{{{1.0f, 0.0f, 0.0f, 0.0f},
             {0.0f, 1.0f, 0.0f, 0.0f},
             {0.0f, 0.0f, 1.0f, 0.0f},
             {0.0f, 0.0f, 0.0f, 1.0f}}},
      environment_(environment),
      distance_(2.0f * (environment ? environment->scale : 1.0f)) {}

void Camera::lookAt(const Vector& eye, const Vector& target, const Vector& up) {
    const Vector offset = vecops::sub(eye, target);
    const float distance = vecops::length(offset);
    Vector back{0.0f, 0.0f, 1.0f, 0.0f};
    if (distance == 0.0f) {
        distance_ = 1.0f;
    } else {
        distance_ = distance;
        back = {offset.x / distance, offset.y / distance, offset.z / distance, 0.0f};
    }
    // up must not be parallel to back, or the cross product is zero and the right and upward rows
    // vanish with it. The second product needs no normalising, since back and right are already
    // perpendicular unit vectors.
    const Vector right = normalised(vecops::cross(up, back));
    const Vector upward = vecops::cross(back, right);
    pose_ = {{{right.x, right.y, right.z, 0.0f},
              {upward.x, upward.y, upward.z, 0.0f},
              {back.x, back.y, back.z, 0.0f},
              {eye.x, eye.y, eye.z, 1.0f}}};
}

void Camera::copyFrom(const Camera& other) {
    pose_ = other.pose_;
    fov_ = other.fov_;
    distance_ = other.distance_;
}

float Camera::setHorizontalFov(float horizontal) {
    // tan(vertical / 2) is tan(horizontal / 2) / aspect; at aspect 2, a horizontal pi/2 gives 2 *
    // atan(0.5), about 0.927.
    fov_ = 2.0f * std::atan2(std::sin(horizontal * 0.5f) / aspect(), std::cos(horizontal * 0.5f));
    return fov_;
}

float Camera::toHorizontalFov(float vertical) const {
    return 2.0f * std::atan2(std::sin(vertical * 0.5f) * aspect(), std::cos(vertical * 0.5f));
}

void Camera::getViewMatrix(Matrix* out) const {
    if (!out) return;
    const Vector position{pose_[3][0], pose_[3][1], pose_[3][2], 1.0f};
    Matrix& m = *out;
    // A rotation's inverse is its transpose. With no rotation and the eye at z = 5, m[3][2] is -5,
    // so the origin lies in front at view z -5.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) m[i][j] = pose_[j][i];
        m[i][3] = 0.0f;
    }
    for (int j = 0; j < 3; ++j) m[3][j] = -dot3(pose_[j].data(), position);
    m[3][3] = 1.0f;
}

Vector Camera::getLookTarget() const {
    return {pose_[3][0] - distance_ * pose_[2][0], pose_[3][1] - distance_ * pose_[2][1],
            pose_[3][2] - distance_ * pose_[2][2], 1.0f};
}

float Camera::getNearClip() const {
    return environment_ ? environment_->nearClip : distance_;
}

void Camera::getFocus(Vector* a, Vector* b, float* scale) const {
    if (!environment_) {
        if (scale) *scale = 1.0f;
        return;
    }
    if (a) *a = environment_->focusA;
    if (b) *b = environment_->focusB;
    if (scale) *scale = environment_->scale;
}

}  // namespace zl::draw
