/*
 * Stores control points, derives segments from them and samples positions and normals along the
 * chord length. Points are owned by one vector, and the segment list only borrows pointers to
 * them. After points are added or moved, RefreshSpline has to run before any lookup by length,
 * because those lookups read the stored segments and distances. A lookup finds the segment and its
 * local parameter, and the point then blends itself with its neighbours.
 */
#include "game/debug/effects/trail_spline.h"

#include <algorithm>

namespace {

// Passes through p1 at 0 and p2 at 1, while p0 and p3 only shape the tangents. For one component
// with values 0, 0, 1, 1 the midpoint is 0.25 + 0.375 - 0.125 = 0.5.
platform::Vector3 CatmullRom(const platform::Vector3& p0, const platform::Vector3& p1, const platform::Vector3& p2,
                             const platform::Vector3& p3, float local) {
    const double u = std::clamp(static_cast<double>(local), 0.0, 1.0);
    const double u2 = u * u;
    const double u3 = u2 * u;
    auto component = [&](double a, double b, double c, double d) {
        return static_cast<float>(b + u * (-0.5 * a + 0.5 * c) + u2 * (a - 2.5 * b + 2.0 * c - 0.5 * d) +
                                  u3 * (-0.5 * a + 1.5 * b - 1.5 * c + 0.5 * d));
    };
    return {component(p0.x, p1.x, p2.x, p3.x), component(p0.y, p1.y, p2.y, p3.y),
            component(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

bool TrailSplinePoint::IsSegment() const { return spline_->NextPoint(*this) != nullptr; }

// Missing neighbours are replaced by the nearest existing point: the first point doubles as its
// own predecessor, and the end of the last segment as its own successor.
platform::Vector3 TrailSplinePoint::Interpolate(float local) const {
    const TrailSplinePoint* next = spline_->NextPoint(*this);
    const platform::Vector3 p2 = next ? next->position : position;
    const platform::Vector3 p3 = next ? spline_->NextPosition(*next) : p2;
    return CatmullRom(spline_->PreviousPosition(*this), position, p2, p3, local);
}

// Components are blended separately, so the result need not have unit length.
platform::Vector3 TrailSplinePoint::InterpolateNormal(float local) const {
    const TrailSplinePoint* next = spline_->NextPoint(*this);
    const platform::Vector3 n2 = next ? next->normal : normal;
    const platform::Vector3 n3 = next ? spline_->NextNormal(*next) : n2;
    return CatmullRom(spline_->PreviousNormal(*this), normal, n2, n3, local);
}

TrailSplinePoint& TrailSpline::AddControlPoint(const platform::Vector3& position, const platform::Vector3& normal) {
    // Each point has its own allocation, so references and segment pointers stay valid as the
    // vector grows, until Clear.
    points_.push_back(std::make_unique<TrailSplinePoint>(*this, position, normal));
    points_.back()->pointIndex = static_cast<int>(points_.size()) - 1;
    return *points_.back();
}

void TrailSpline::Clear() {
    // Both lists are emptied together, since the segments would otherwise point at destroyed
    // points.
    points_.clear();
    segments_.clear();
}

void TrailSpline::RefreshSpline() {
    segments_.clear();
    for (const std::unique_ptr<TrailSplinePoint>& point : points_) {
        point->segmentIndex = -1;
        if (!point->IsSegment()) continue;
        point->segmentIndex = static_cast<int>(segments_.size());
        segments_.push_back(point.get());
    }
    // Distances add up straight chords between control points, not the curve's arc length. Points
    // at x = 0, 1, 3, 6 give three segments, at distances 0, 1 and 3.
    for (std::size_t k = 0; k < segments_.size(); ++k) {
        segments_[k]->distance =
            k == 0 ? 0.0f
                   : segments_[k - 1]->distance + (segments_[k]->position - segments_[k - 1]->position).magnitude();
    }
}

const TrailSplinePoint* TrailSpline::LenToSegment(float t, float& local) const {
    local = 0.0f;
    if (segments_.empty()) return nullptr;
    // The fraction is scaled by the distance at which the last segment starts. With distances 0,
    // 1, 3 and t = 0.5, len is 1.5; the search stops at k = 2, and the result is segment 1 with
    // local (1.5 - 1) / 2 = 0.25.
    const float len = std::clamp(t, 0.0f, 1.0f) * segments_.back()->distance;
    std::size_t k = 0;
    while (k + 1 < segments_.size() && segments_[k]->distance < len) ++k;
    // Reached at t = 0, with a single segment or when all distances are zero; there is no earlier
    // segment to measure from.
    if (k == 0) return segments_[0];
    const float from = segments_[k - 1]->distance;
    const float span = segments_[k]->distance - from;
    local = span > 0.0f ? (len - from) / span : 0.0f;
    return segments_[k - 1];
}

platform::Vector3 TrailSpline::InterpolateByLen(float t) const {
    float local = 0.0f;
    const TrailSplinePoint* segment = LenToSegment(t, local);
    // Without segments, as before the first RefreshSpline or with fewer than two points, the
    // result is the zero vector.
    return segment ? segment->Interpolate(local) : platform::Vector3::zero();
}

platform::Vector3 TrailSpline::InterpolateNormalByLen(float t) const {
    float local = 0.0f;
    const TrailSplinePoint* segment = LenToSegment(t, local);
    return segment ? segment->InterpolateNormal(local) : platform::Vector3::zero();
}

const TrailSplinePoint* TrailSpline::NextPoint(const TrailSplinePoint& point) const {
    const auto next = static_cast<std::size_t>(point.pointIndex + 1);
    // The sign test matters: an index of -1 would otherwise yield point 0 as the successor.
    return point.pointIndex >= 0 && next < points_.size() ? points_[next].get() : nullptr;
}

const TrailSplinePoint* TrailSpline::PreviousPoint(const TrailSplinePoint& point) const {
    return point.pointIndex > 0 && !points_.empty() ? points_[static_cast<std::size_t>(point.pointIndex - 1)].get()
                                                    : nullptr;
}

platform::Vector3 TrailSpline::NextPosition(const TrailSplinePoint& point) const {
    const TrailSplinePoint* next = NextPoint(point);
    return next ? next->position : point.position;
}

platform::Vector3 TrailSpline::PreviousPosition(const TrailSplinePoint& point) const {
    const TrailSplinePoint* previous = PreviousPoint(point);
    return previous ? previous->position : point.position;
}

platform::Vector3 TrailSpline::NextNormal(const TrailSplinePoint& point) const {
    const TrailSplinePoint* next = NextPoint(point);
    return next ? next->normal : point.normal;
}

platform::Vector3 TrailSpline::PreviousNormal(const TrailSplinePoint& point) const {
    const TrailSplinePoint* previous = PreviousPoint(point);
    return previous ? previous->normal : point.normal;
}

const TrailSplinePoint* TrailSpline::Segment(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < segments_.size()
               ? segments_[static_cast<std::size_t>(index)]
               : nullptr;
}
