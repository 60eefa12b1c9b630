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
