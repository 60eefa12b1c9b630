#include "combat/hit/hit_cylinder_y_aligned.h"

#include "combat/hit/hit_shape_math.h"

void CHitCylinderYAligned::updateShape(float) {
    worldRadius_ = radius_ * hitmath::rowLength(worldMatrix_, 0);
    worldHeight_ = height_ * hitmath::rowLength(worldMatrix_, 1);
}

void CHitCylinderYAligned::setRadius(float radius) {
    radius_ = radius;
    worldRadius_ = radius_ * hitmath::rowLength(worldMatrix_, 0);
}

void CHitCylinderYAligned::setHeight(float height) {
    height_ = height;
    worldHeight_ = height_ * hitmath::rowLength(worldMatrix_, 1);
}

HitBounds CHitCylinderYAligned::getWorldBounds() const {
    // The tests read the cylinder upright, as an upright or a tilted capsule (a sphere of radius R +
    // H / 2 holds these), and as a box on the world rows scaled once more by them.
    const float radius = getTestRadius();
    const float height = getTestHeight();
    if (!(radius >= 0.0f) || !(height >= 0.0f)) return HitBounds::everywhere();
    const float centre[3] = {worldMatrix_.m[3][0], worldMatrix_.m[3][1], worldMatrix_.m[3][2]};
    const float reach = radius + height / 2.0f;
    const float extent[3] = {reach, reach, reach};
    HitBounds bounds = HitBounds::around(centre, extent);
    const BattleCore::Vector axes[3] = {hitmath::rowAxis(worldMatrix_, 0), hitmath::rowAxis(worldMatrix_, 1),
                                        hitmath::rowAxis(worldMatrix_, 2)};
    const float half[3] = {radius * hitmath::rowLength(worldMatrix_, 0),
                           height / 2.0f * hitmath::rowLength(worldMatrix_, 1),
                           radius * hitmath::rowLength(worldMatrix_, 2)};
    bounds.add(HitBounds::ofBox(centre, axes, half));
    return bounds;
}
