#pragma once
// A level-of-detail group: the levels of one model's meshes. Nothing is drawn here, so the group only
// keeps the level forced on it; -1 lets the distance choose again.
#include "platform/core/component.h"

namespace platform {

class LODGroup final : public Component {
public:
    void ForceLOD(int index) { forcedLod_ = index < 0 ? -1 : index; }
    int forcedLod() const { return forcedLod_; }

private:
    int forcedLod_ = -1;
};

}  // namespace platform
