#pragma once
// Everything outside a vertical elliptic cylinder: an outer boundary that keeps shapes inside the
// ellipse. In the pillar's local frame the boundary is x^2 / radiusX^2 + z^2 / radiusZ^2 = 1.
#include "combat/hit/hit_base.h"

class CHitInverseEllipsePillar : public CHitBase {
public:
    CHitInverseEllipsePillar() : CHitBase(kInverseEllipsePillar) {}
    CHitInverseEllipsePillar(const CHitInverseEllipsePillar&) = default;
    CHitInverseEllipsePillar& operator=(const CHitInverseEllipsePillar&) = default;

    void updateShape(float) override {}
    // Horizontal distance from the origin to the boundary along the ray (the crossing ahead of it when
    // there is one); FLT_MAX when the line misses the ellipse, has no horizontal part, or the pillar is
    // degenerate (a zero radius or a matrix that cannot be inverted).
    float raycast(const BattleCore::Vector& direction, const BattleCore::Vector& origin) const override;
    // The same with the inverse world matrix already at hand.
    float raycast(const BattleCore::Vector& direction, const BattleCore::Vector& origin,
                  const kvAnimation::vgMatrix44& inverseWorld) const;

    void setRadii(float radiusX, float radiusZ) {
        radiusX_ = radiusX;
        radiusZ_ = radiusZ;
    }
    float getRadiusX() const { return radiusX_; }
    float getRadiusZ() const { return radiusZ_; }

    // The inverse of the world matrix; false (and out unusable) when it cannot be inverted.
    bool getInverseWorldMatrix(kvAnimation::vgMatrix44& out) const;

private:
    float radiusX_ = 0.0f;
    float radiusZ_ = 0.0f;
};
