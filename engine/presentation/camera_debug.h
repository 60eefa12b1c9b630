#pragma once
// A camera whose pose is set from outside (`setMatrix`); it keeps its distance at the near clip.
#include "presentation/camera.h"

namespace zl::draw {

class CameraDebug final : public Camera {
public:
    explicit CameraDebug(const CameraEnvironment* environment = nullptr) : Camera(environment) {}

    void update() override {
        if (isEnabled()) setDistance(getNearClip());
    }
};

}  // namespace zl::draw
