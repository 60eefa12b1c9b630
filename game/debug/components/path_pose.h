#pragma once
// A sampled pose on a path: a position, a rotation and the curve value sampled there.
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

struct PathPose {
    PathPose() = default;
    PathPose(float px, float py, float pz, float rx, float ry, float rz, float rw, float value_)
        : position{px, py, pz}, rotation{rx, ry, rz, rw}, value(value_) {}

    platform::Vector3 TransformPoint(const platform::Vector3& point) const { return position + rotation * point; }
    platform::Vector3 InverseTransformPoint(const platform::Vector3& point) const {
        return rotation.inverse() * (point - position);
    }
    platform::Vector3 Rotate(const platform::Vector3& direction) const { return rotation * direction; }

    platform::Vector3 position;
    platform::Quaternion rotation;
    float value = 0.0f;
};
