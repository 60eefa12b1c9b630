#pragma once
// Small vector helpers over points and directions. Every vector result carries w = 1; dot products
// and lengths use x, y and z only.
#include <cmath>

#include "base/math_types.h"

namespace vecops {

using BattleCore::Vector;

inline Vector point(float x, float y, float z) {
    return {x, y, z, 1.0f};
}
inline Vector add(const Vector& a, const Vector& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, 1.0f};
}
inline Vector sub(const Vector& a, const Vector& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, 1.0f};
}
inline Vector scale(const Vector& v, float s) {
    return {v.x * s, v.y * s, v.z * s, 1.0f};
}
inline float dot(const Vector& a, const Vector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float lengthSquared(const Vector& v) {
    return dot(v, v);
}
inline float length(const Vector& v) {
    return std::sqrt(lengthSquared(v));
}
inline Vector cross(const Vector& a, const Vector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 1.0f};
}

}  // namespace vecops
