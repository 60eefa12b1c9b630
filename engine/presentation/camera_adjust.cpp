/*
 * Starts from the source camera's pose, then moves back far enough for the merged sphere to clear
 * the near clip. Pairs pushed between updates are used up by the next one. The view matrix is
 * computed first to measure depth and again after a move, so viewMatrix matches the final pose.
 */
#include "presentation/camera_adjust.h"

#include <algorithm>
#include <cmath>

#include "base/vector_ops.h"

namespace zl::draw {
namespace {

using BattleCore::Vector;

constexpr float kNearClipAlone = 0.1f;

}  // namespace

CameraAdjust::CameraAdjust(const CameraEnvironment* environment) : Camera(environment) {}

bool CameraAdjust::pushPair(const Sphere& first, const Sphere& second) {
    if (queued_ >= kPoolSize) return false;
    pairs_[queued_++] = {first, second};
    return true;
}

CameraAdjust::Sphere CameraAdjust::enclose(const Sphere& a, const Sphere& b) {
    const Vector between = vecops::sub(b.centre, a.centre);
    const float d = vecops::length(between);
    if (d + b.radius <= a.radius) return a;
    if (d + a.radius <= b.radius) return b;
    // Radii 1 and 2 with centres 5 apart give radius 4 and k = 3 / 5, a centre 3 along the line
    // from a.
    const float radius = (a.radius + b.radius + d) * 0.5f;
    // d > 0 here: two spheres on one centre have one inside the other.
    const float k = (radius - a.radius) / d;
    return {{a.centre.x + between.x * k, a.centre.y + between.y * k, a.centre.z + between.z * k, 1.0f},
            radius};
}

void CameraAdjust::update() {
    if (source_) copyFrom(*source_);
    getViewMatrix(&view_);
    if (queued_ == 0) return;
    Sphere merged = pairs_[0][0];
    for (std::size_t i = 0; i < queued_; ++i) {
        for (const Sphere& sphere : pairs_[i]) merged = enclose(merged, sphere);
    }
    queued_ = 0;

    const Vector& c = merged.centre;
    const Matrix& m = view_;
    const float depth = -(c.x * m[0][2] + c.y * m[1][2] + c.z * m[2][2] + m[3][2]);
    const float nearest = environment() ? environment()->nearClip : kNearClipAlone;
    // Depth 3, radius 4 and nearest 0.1 give a shift of 1.1; zero or less means the sphere already
    // clears.
    const float shift = nearest - (depth - merged.radius);
    if (!(shift > 0.0f)) return;
    Matrix pose = getMatrix();
    for (size_t j = 0; j < 3; ++j) pose[3][j] += pose[2][j] * shift;
    setMatrix(pose);
    const float scale = environment() ? environment()->scale : 1.0f;
    // The distance grows by the same shift, so the look target stays where it was while the eye
    // moves back.
    setDistance(std::max(getDistance() + shift, 0.01f * scale));
    getViewMatrix(&view_);
}

}  // namespace zl::draw
