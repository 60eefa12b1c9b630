#include "combat/hit/hit_capsule.h"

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
