#pragma once
// What the battle camera follows: anything placed in the battle (the fighters), seen through the
// few values the camera reads. A target that is no fighter answers the neutral values below.
#include <cstdint>

#include "base/math_types.h"

namespace vesk {
class ResourceList;
}

class CameraTarget {
public:
    virtual ~CameraTarget() = default;
    virtual BattleCore::Vector getPosition() const = 0;
    // Angles in turns; y is the facing.
    virtual BattleCore::Vector getRotation() const = 0;
    // The point the camera frames; its y is the height above the floor.
    virtual BattleCore::Vector getFocusPosition() const { return getPosition(); }
    // While 10 or more, the camera keeps the target where it last smoothed it.
    virtual int32_t getCameraStateNumber() const { return 0; }
    virtual bool checkCameraStatus(uint32_t /*id*/) const { return false; }
    // The list whose animations hold the target's camera tracks; null when it has none.
    virtual const vesk::ResourceList* getCameraMotionList() const { return nullptr; }
};
