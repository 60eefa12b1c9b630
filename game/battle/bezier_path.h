#pragma once
// A cubic Bezier path over four control points, with its frame along the path, a chord-length
// table over ten segments and a stepwise walk. Fewer than four points make the constructor and every
// evaluation throw std::out_of_range.
#include <array>
#include <memory>
#include <vector>

#include "game/battle/path_sample.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

class BezierPathWalk;

class BezierPath {
public:
    static constexpr int kLengthEntries = 11;
    static constexpr platform::Vector3 kUp{0.0f, 1.0f, 0.0f};

    explicit BezierPath(std::vector<platform::Vector3> controlPoints);

    platform::Vector3 GetPoint(float t) const;
    platform::Vector3 GetPoint(float t, platform::Vector3& tangent) const;
    platform::Vector3 GetPoint(float t, platform::Vector3& tangent, platform::Vector3& normal) const;
    platform::Vector3 GetPoint(float t, platform::Vector3& tangent, platform::Vector3& normal,
                               platform::Quaternion& rotation) const;
    // Unit length.
    platform::Vector3 GetTangent(float t) const;
    platform::Vector3 GetNormal(float t, const platform::Vector3& up) const;
    static platform::Vector3 GetNormal(const platform::Vector3& tangent, const platform::Vector3& up);
    platform::Quaternion GetRotation(float t) const;
    PathSample GetSample(float t) const;
    // Samples at t = 0, 1/n, 2/n, ... while below 1, then at 1 exactly.
    std::shared_ptr<BezierPathWalk> Walk(float stepCount) const;

    // Entry k: the chord length from t = 0 to t = k/10.
    const std::array<float, kLengthEntries>& get_LengthTable() const { return lengths_; }

private:
    const platform::Vector3& Control(size_t index) const { return points_.at(index); }

    std::vector<platform::Vector3> points_;
    std::array<float, kLengthEntries> lengths_{};
};
