/*
 * Takes a box axis from the world matrix, with a fallback.
 */
#include "combat/hit/hit_obb.h"

#include "combat/hit/hit_shape_math.h"

BattleCore::Vector CHitOBB::getAxis(uint32_t i) const {
    return i < 3 ? hitmath::rowAxis(worldMatrix_, static_cast<int>(i)) : hitmath::kZeroContact;
}
