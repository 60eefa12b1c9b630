#pragma once
// Two-component float vector: screen points, rectangle anchors, pivots and sizes.
#include <cmath>

#include "platform/math/vector3.h"

namespace platform {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z.
    constexpr explicit Vector2(const Vector3& v) : x(v.x), y(v.y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, const Vector2& t) {
        return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
    }
    float magnitude() const { return std::sqrt(x * x + y * y); }

    // z = 0.
    constexpr Vector3 toVector3(float z = 0.0f) const { return {x, y, z}; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    constexpr Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator*(float s, const Vector2& v) {
    return v * s;
}

}  // namespace platform
