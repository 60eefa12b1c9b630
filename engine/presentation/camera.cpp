#include "presentation/camera.h"

#include <cmath>

namespace zl::draw {
namespace {

using BattleCore::Vector;

Vector subtract(const Vector& a, const Vector& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, 0.0f};
}

Vector cross(const Vector& a, const Vector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 0.0f};
}

float dot3(const float* row, const Vector& v) {
    return row[0] * v.x + row[1] * v.y + row[2] * v.z;
}

Vector normalised(const Vector& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (!(length > 0.0f)) return v;
    return {v.x / length, v.y / length, v.z / length, 0.0f};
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
    const Vector offset = subtract(eye, target);
    const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
    Vector back{0.0f, 0.0f, 1.0f, 0.0f};
    if (distance == 0.0f) {
        distance_ = 1.0f;
    } else {
        distance_ = distance;
        back = {offset.x / distance, offset.y / distance, offset.z / distance, 0.0f};
    }
    const Vector right = normalised(cross(up, back));
    const Vector upward = cross(back, right);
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
