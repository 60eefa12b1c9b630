#pragma once
// A rectangle given in design units and kept in screen pixels (scaled by the gesture input's runtime
// scale when built).
#include <string>

#include "platform/math/vector2.h"

class GestureRect {
public:
    GestureRect() = default;
    // Design units from the bottom-left corner.
    GestureRect(float x, float y, float width, float height);
    // Design units around a centre.
    static GestureRect FromCentre(float width, float height, float centreX, float centreY);
    // Pixels as they stand, without scaling.
    static GestureRect FromPixels(float x, float y, float width, float height);

    float XMin() const { return X; }
    float XMax() const { return X + Width; }
    float YMin() const { return Y; }
    float YMax() const { return Y + Height; }
    platform::Vector2 Center() const { return {X + Width / 2.0f, Y + Height / 2.0f}; }

    // Grown by design units on each side; the result is not scaled again.
    GestureRect ExpandedBy(float ex, float ey) const;
    GestureRect ExpandedBy(float e) const { return ExpandedBy(e, e); }
    // Inclusive on every edge.
    bool Contains(const platform::Vector2& point) const;
    std::string ToString() const;

    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
};
