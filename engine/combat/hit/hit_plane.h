#pragma once
// The half-space behind a plane through the position, without depth limit: a point is inside when its
// signed distance along the world normal is below zero.
#include "combat/hit/hit_base.h"

class CHitPlane : public CHitBase {
public:
    CHitPlane() : CHitBase(kPlane) {}
    CHitPlane(const CHitPlane&) = default;
    CHitPlane& operator=(const CHitPlane&) = default;

    void updateShape(float) override {}
    // Along the stored normal (not turned by the world matrix): the distance to the crossing, positive
    // even behind the origin; FLT_MAX for a ray exactly parallel to the plane.
    float raycast(const BattleCore::Vector& direction, const BattleCore::Vector& origin) const override;

    // Stores (x, y, z) normalised, w = 1. A zero vector gives the floor's normal (0, 1, 0).
    void setNormal(float x, float y, float z);
    const BattleCore::Vector& getNormal() const { return normal_; }
    // The normal turned by rows 0 to 2 of the world matrix, not normalised again. When that has no
    // length (the default zero normal, a collapsed matrix) the world vertical stands in.
    BattleCore::Vector getWorldNormal() const;

private:
    BattleCore::Vector normal_{0.0f, 0.0f, 0.0f, 1.0f};
};
