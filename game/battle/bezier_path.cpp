/*
 * Evaluates a cubic Bezier curve and the frame along it. The constructor measures the curve once
 * into a chord-length table; GetSample reads that table at t but computes position and rotation
 * afresh. Rotation builds on the normal and the normal on the tangent, so a change to GetTangent
 * reaches all three.
 */
#include "game/battle/bezier_path.h"

#include <utility>

#include "game/battle/bezier_path_walk.h"
#include "game/battle/float_table_sampler.h"

using platform::Quaternion;
using platform::Vector3;

BezierPath::BezierPath(std::vector<Vector3> controlPoints) : points_(std::move(controlPoints)) {
    std::vector<float> table;
    table.reserve(kLengthEntries - 1);
    table.push_back(0.0f);
    Vector3 previous = Control(0);
    float sum = 0.0f;
    // Single precision on purpose: after 0.9 the running t passes 1, giving nine inner entries.
    for (float t = 0.1f; t < 1.0f; t += 0.1f) {
        const Vector3 point = GetPoint(t);
        sum += (point - previous).magnitude();
        table.push_back(sum);
        previous = point;
    }
    // The last stretch ends at exactly t = 1, not at the drifted loop value. Control points evenly
    // spaced on a line of length 3 give about 0, 0.3, 0.6 and so on up to 3.
    table.push_back(sum + (GetPoint(1.0f) - previous).magnitude());
    for (size_t k = 0; k < lengths_.size() && k < table.size(); ++k) lengths_[k] = table[k];
}

Vector3 BezierPath::GetPoint(float t) const {
    const float u = 1.0f - t;
    return Control(0) * (u * u * u) + Control(1) * (3.0f * u * u * t) + Control(2) * (3.0f * u * t * t) +
           Control(3) * (t * t * t);
}

// The weights are the curve's derivative divided by 3, a factor that normalizing removes anyway.
// At t = 0 they are -1, 1, 0, 0, so equal first and second points give the zero vector, not a
// division by zero.
Vector3 BezierPath::GetTangent(float t) const {
    const float u = 1.0f - t;
    const Vector3 d = Control(0) * (-u * u) + Control(1) * (3.0f * t * t - 4.0f * t + 1.0f) +
                      Control(2) * (2.0f * t - 3.0f * t * t) + Control(3) * (t * t);
    const float length = d.magnitude();
    return length > 0.0f ? d / length : Vector3::zero();
}

// For a unit tangent this is up minus its part along the tangent: perpendicular, but not unit
// length. Tangent (0.6, 0.8, 0) with up (0, 1, 0) gives (-0.48, 0.36, 0); a tangent parallel to up
// gives zero.
Vector3 BezierPath::GetNormal(const Vector3& tangent, const Vector3& up) {
    const Vector3 side = Vector3::Cross(up, tangent);
    return Vector3::Cross(tangent, side);
}

Vector3 BezierPath::GetNormal(float t, const Vector3& up) const {
    return GetNormal(GetTangent(t), up);
}

Quaternion BezierPath::GetRotation(float t) const {
    const Vector3 tangent = GetTangent(t);
    return Quaternion::LookRotation(tangent, GetNormal(tangent, kUp));
}

Vector3 BezierPath::GetPoint(float t, Vector3& tangent) const {
    tangent = GetTangent(t);
    return GetPoint(t);
}

Vector3 BezierPath::GetPoint(float t, Vector3& tangent, Vector3& normal) const {
    tangent = GetTangent(t);
    normal = GetNormal(tangent, kUp);
    return GetPoint(t);
}

Vector3 BezierPath::GetPoint(float t, Vector3& tangent, Vector3& normal, Quaternion& rotation) const {
    tangent = GetTangent(t);
    normal = GetNormal(tangent, kUp);
    rotation = Quaternion::LookRotation(tangent, normal);
    return GetPoint(t);
}

PathSample BezierPath::GetSample(float t) const {
    return PathSample{GetPoint(t), GetRotation(t), FloatTableSampler::Sample(lengths_, t)};
}

std::shared_ptr<BezierPathWalk> BezierPath::Walk(float stepCount) const {
    return std::make_shared<BezierPathWalk>(*this, stepCount);
}
