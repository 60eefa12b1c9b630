#pragma once
// A box along the world axes that holds a shape (or a group of shapes) as every pair test sees it,
// with room to spare for rounding. Boxes that do not meet mark pairs whose test cannot touch, so the
// hit-check manager skips them.
#include <cmath>
#include <limits>

#include "base/math_types.h"

struct HitBounds {
    float lo[3];
    float hi[3];

    // Holds nothing: a group without shapes.
    static constexpr HitBounds nowhere() {
        constexpr float kInf = std::numeric_limits<float>::infinity();
        return {{kInf, kInf, kInf}, {-kInf, -kInf, -kInf}};
    }
    // Holds everything: planes, pillars, and shapes whose sizes are negative or not finite.
    static constexpr HitBounds everywhere() {
        constexpr float kInf = std::numeric_limits<float>::infinity();
        return {{-kInf, -kInf, -kInf}, {kInf, kInf, kInf}};
    }
    // centre ± extent on each axis, widened for rounding; everywhere when a value is negative or not
    // finite, as the tests then answer in ways no box describes.
    static HitBounds around(const float centre[3], const float extent[3]) {
        HitBounds bounds;
        for (int i = 0; i < 3; ++i) {
            if (!std::isfinite(centre[i]) || !(extent[i] >= 0.0f) || !std::isfinite(extent[i]))
                return everywhere();
            // The tests sum and square in other orders than here; a thousandth covers it many times.
            const float margin = 1e-3f * (1.0f + std::fabs(centre[i]) + extent[i]);
            bounds.lo[i] = centre[i] - extent[i] - margin;
            bounds.hi[i] = centre[i] + extent[i] + margin;
        }
        return bounds;
    }

    // A box on three unit axes with the given half sizes. The tests take such axes as square to one
    // another; axes that are not (a sheared or collapsed matrix) give everywhere.
    static HitBounds ofBox(const float centre[3], const BattleCore::Vector axes[3], const float half[3]) {
        constexpr float kSquare = 1e-4f;
        for (int i = 0; i < 3; ++i) {
            const BattleCore::Vector& a = axes[i];
            const BattleCore::Vector& b = axes[(i + 1) % 3];
            if (!(std::fabs(a.x * b.x + a.y * b.y + a.z * b.z) <= kSquare)) return everywhere();
        }
        float extent[3] = {0.0f, 0.0f, 0.0f};
        for (int i = 0; i < 3; ++i) {
            if (!(half[i] >= 0.0f)) return everywhere();
            extent[0] += std::fabs(axes[i].x) * half[i];
            extent[1] += std::fabs(axes[i].y) * half[i];
            extent[2] += std::fabs(axes[i].z) * half[i];
        }
        return around(centre, extent);
    }

    bool isEmpty() const { return !(lo[0] <= hi[0]); }
    // Neither box holds a NaN, so plain comparisons do.
    void add(const HitBounds& other) {
        for (int i = 0; i < 3; ++i) {
            if (other.lo[i] < lo[i]) lo[i] = other.lo[i];
            if (other.hi[i] > hi[i]) hi[i] = other.hi[i];
        }
    }
    // Touching counts; an empty box meets nothing.
    bool meets(const HitBounds& other) const {
        if (isEmpty() || other.isEmpty()) return false;
        for (int i = 0; i < 3; ++i)
            if (other.hi[i] < lo[i] || hi[i] < other.lo[i]) return false;
        return true;
    }
};
