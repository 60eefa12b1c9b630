#pragma once
// A level-of-detail group: the levels of one model's meshes, each with its renderers. Nothing is drawn
// here, so the group keeps its levels and the level forced on it; -1 lets the distance choose again.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {

class Renderer;

struct LOD {
    float screenRelativeTransitionHeight = 0.0f;
    std::vector<Ref<Renderer>> renderers;
};

class LODGroup final : public Component {
public:
    void ForceLOD(int index) {
        forcedLod_ = index < 0 ? -1 : index;
        ++forceCount_;
    }
    int forcedLod() const { return forcedLod_; }
    // ForceLOD calls so far (tests).
    int forceCount() const { return forceCount_; }
    const std::vector<LOD>& GetLODs() const { return lods_; }
    void SetLODs(std::vector<LOD> lods) { lods_ = std::move(lods); }

private:
    int forcedLod_ = -1;
    int forceCount_ = 0;
    std::vector<LOD> lods_;
};

}  // namespace platform
