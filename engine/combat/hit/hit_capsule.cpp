/*
 * Derives the capsule's world radius, height and axis ends. The ends combine the stored world
 * height with the current matrix, so updateShape has to run after a change of matrix or local size
 * and before ends or bounds are read.
 */
#include "combat/hit/hit_capsule.h"

#include <cmath>

#include "combat/hit/hit_shape_math.h"

void CHitCapsule::updateShape(float) {
    worldRadius_ = radius_ * hitmath::rowLength(worldMatrix_, 0);
    worldHeight_ = height_ * hitmath::rowLength(worldMatrix_, 1);
}

void CHitCapsule::getAxisEnds(BattleCore::Vector& first, BattleCore::Vector& second) const {
    const BattleCore::Vector position = getPosition();
    const BattleCore::Vector e = hitmath::halfAxis(worldMatrix_, 1, worldHeight_ / 2.0f);
    first = hitmath::add(position, e);
    second = hitmath::sub(position, e);
}

HitBounds CHitCapsule::getWorldBounds() const {
    BattleCore::Vector first, second;
    getAxisEnds(first, second);
    const float centre[3] = {(first.x + second.x) / 2.0f, (first.y + second.y) / 2.0f,
                             (first.z + second.z) / 2.0f};
    // Ends at x = 1 and x = 5 with radius 2 give centre 3 and extent 4: -1 to 7 before the margin.
    const float extent[3] = {std::fabs(first.x - second.x) / 2.0f + worldRadius_,
                             std::fabs(first.y - second.y) / 2.0f + worldRadius_,
                             std::fabs(first.z - second.z) / 2.0f + worldRadius_};
    // A long axis could hide a negative radius in a positive extent, so around would accept it; a
    // NaN fails here too.
    if (!(worldRadius_ >= 0.0f)) return HitBounds::everywhere();
    return HitBounds::around(centre, extent);
}
