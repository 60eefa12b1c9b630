#pragma once
// Where a trail's two anchors were in one recorded frame (world space).
#include "platform/math/vector3.h"

struct TrailElement {
    TrailElement() = default;
    TrailElement(const platform::Vector3& start, const platform::Vector3& end) : startPosition(start), endPosition(end) {}

    platform::Vector3 center() const { return (startPosition + endPosition) * 0.5f; }

    platform::Vector3 startPosition;
    platform::Vector3 endPosition;
};
