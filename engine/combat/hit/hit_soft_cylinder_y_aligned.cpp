/*
 * Keeps the second radius scaled to the world matrix.
 */
#include "combat/hit/hit_soft_cylinder_y_aligned.h"

#include "combat/hit/hit_shape_math.h"

void CHitSoftCylinderYAligned::updateShape(float stepFactor) {
    CHitCylinderYAligned::updateShape(stepFactor);
    worldSecondRadius_ = secondRadius_ * hitmath::rowLength(worldMatrix_, 0);
}

void CHitSoftCylinderYAligned::setSecondRadius(float radius) {
    secondRadius_ = radius;
    // Row 0's length is the scale: 2 with length 1.5 gives 3.
    worldSecondRadius_ = secondRadius_ * hitmath::rowLength(worldMatrix_, 0);
}
