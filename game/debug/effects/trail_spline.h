#pragma once
// The Catmull-Rom spline a weapon trail is drawn along: control points in insertion order, and the
// segments (every point with a successor) with the chord length from the first one.
#include <memory>
#include <vector>

#include "platform/math/vector3.h"

class TrailSpline;

class TrailSplinePoint {
public:
    TrailSplinePoint(TrailSpline& spline, const platform::Vector3& position_, const platform::Vector3& normal_)
        : position(position_), normal(normal_), spline_(&spline) {}

    bool IsSegment() const;
    // Catmull-Rom through this point and its neighbours, the local parameter clamped to 0..1.
    platform::Vector3 Interpolate(float local) const;
    platform::Vector3 InterpolateNormal(float local) const;

    platform::Vector3 position;
    platform::Vector3 normal;
    int pointIndex = -1;
    int segmentIndex = -1;
    float distance = 0.0f;

private:
    TrailSpline* spline_;
};

class TrailSpline {
public:
    TrailSplinePoint& AddControlPoint(const platform::Vector3& position, const platform::Vector3& normal);
    void Clear();
    void RefreshSpline();
    // The segment at the fraction t (clamped) of the spline's length and the parameter within it;
    // null without segments.
    const TrailSplinePoint* LenToSegment(float t, float& local) const;
    platform::Vector3 InterpolateByLen(float t) const;
    platform::Vector3 InterpolateNormalByLen(float t) const;

    // Null at the ends.
    const TrailSplinePoint* NextPoint(const TrailSplinePoint& point) const;
    const TrailSplinePoint* PreviousPoint(const TrailSplinePoint& point) const;
    // The neighbour's value, or the point's own without one.
    platform::Vector3 NextPosition(const TrailSplinePoint& point) const;
    platform::Vector3 PreviousPosition(const TrailSplinePoint& point) const;
    platform::Vector3 NextNormal(const TrailSplinePoint& point) const;
    platform::Vector3 PreviousNormal(const TrailSplinePoint& point) const;
    // Null for an index outside the segments.
    const TrailSplinePoint* Segment(int index) const;

    int controlPointCount() const { return static_cast<int>(points_.size()); }
    TrailSplinePoint& ControlPoint(int index) { return *points_[static_cast<std::size_t>(index)]; }
    const std::vector<TrailSplinePoint*>& segments() const { return segments_; }

private:
    std::vector<std::unique_ptr<TrailSplinePoint>> points_;
    std::vector<TrailSplinePoint*> segments_;
};
