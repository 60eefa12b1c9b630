#pragma once
// What the battle camera follows: anything placed in the battle (the fighters), seen only through
// its position.
#include "base/math_types.h"

class CameraTarget {
public:
    virtual ~CameraTarget() = default;
    virtual BattleCore::Vector getPosition() const = 0;
};
