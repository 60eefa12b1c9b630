#pragma once
// An axis-aligned rectangle: x, y is the corner with the smallest coordinates (bottom-left on screen).
#include "platform/math/vector2.h"

namespace platform {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    constexpr bool Contains(const Vector2& p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace platform
