/*
 * Scales a sphere by its world matrix and bounds it.
 */
#include "combat/hit/hit_sphere.h"

#include "combat/hit/hit_shape_math.h"

void CHitSphere::updateShape(float) {
    worldRadius_ = radius_ * hitmath::rowLength(worldMatrix_, 0);
}

void CHitSphere::setRadius(float radius) {
    radius_ = radius;
    worldRadius_ = radius_ * hitmath::rowLength(worldMatrix_, 0);
}

// Uses the stored world radius, so a new matrix counts only after updateShape or setRadius.
HitBounds CHitSphere::getWorldBounds() const {
    const float centre[3] = {worldMatrix_.m[3][0], worldMatrix_.m[3][1], worldMatrix_.m[3][2]};
    const float extent[3] = {worldRadius_, worldRadius_, worldRadius_};
    return HitBounds::around(centre, extent);
}
