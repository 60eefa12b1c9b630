#include "combat/hit/hit_sphere.h"

#include "combat/hit/hit_shape_math.h"

void CHitSphere::updateShape(float) {
    worldRadius_ = radius_ * hitmath::rowLength(worldMatrix_, 0);
}

void CHitSphere::setRadius(float radius) {
    radius_ = radius;
    worldRadius_ = radius_ * hitmath::rowLength(worldMatrix_, 0);
}
