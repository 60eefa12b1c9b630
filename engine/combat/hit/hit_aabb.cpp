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
