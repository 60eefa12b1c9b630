/*
 * Keeps a box's world edge lengths in step with its size and matrix, and builds its bounds from
 * them. updateShape and setSize both end in refreshWorldSize, so a matrix changed after the later
 * of those calls moves the bounds but does not rescale them.
 */
#include "combat/hit/hit_aabb.h"

#include "combat/hit/hit_shape_math.h"

CHitAABB::CHitAABB(const CHitAABB& other) : CHitBase(other) {
    for (int i = 0; i < 3; ++i) {
        size_[i] = other.size_[i];
        worldSize_[i] = other.worldSize_[i];
    }
}

void CHitAABB::updateShape(float) {
    refreshWorldSize();
}

void CHitAABB::refreshWorldSize() {
    // Sizes are full edges: size 2 under a row of length 3 gives a world edge of 6 and a half size
    // of 3.
    for (int i = 0; i < 3; ++i) worldSize_[i] = size_[i] * hitmath::rowLength(worldMatrix_, i);
}

BattleCore::Vector CHitAABB::getAxis(uint32_t i) const {
    return i < 3 ? hitmath::worldAxis(static_cast<int>(i)) : hitmath::kZeroContact;
}

void CHitAABB::setSize(float x, float y, float z) {
    size_[0] = x;
    size_[1] = y;
    size_[2] = z;
    refreshWorldSize();
}

HitBounds CHitAABB::getWorldBounds() const {
    // The box on its own axes: the world axes here, the rows for the oriented box.
    const BattleCore::Vector axes[3] = {getAxis(0), getAxis(1), getAxis(2)};
    const float half[3] = {getWorldHalfSize(0), getWorldHalfSize(1), getWorldHalfSize(2)};
    const float centre[3] = {worldMatrix_.m[3][0], worldMatrix_.m[3][1], worldMatrix_.m[3][2]};
    return HitBounds::ofBox(centre, axes, half);
}
