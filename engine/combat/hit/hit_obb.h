#pragma once
// The box of CHitAABB turned to its world matrix: its axes are the normalised rows 0 to 2.
#include "combat/hit/hit_aabb.h"

class CHitOBB : public CHitAABB {
public:
    CHitOBB() : CHitAABB(kOBB) {}
    CHitOBB(const CHitOBB&) = default;
    CHitOBB& operator=(const CHitOBB&) = default;

    // Row i (x, y, z) normalised, w = 1; a row without length gives world axis i.
    BattleCore::Vector getAxis(uint32_t i) const override;
};
