#pragma once
// A rigidbody on a scene object: the physics settings scripts set on it. Nothing is simulated here;
// the values are kept for whoever reads them.
#include "platform/core/component.h"

namespace platform {

class Rigidbody final : public Component {
public:
    // Collisions and forces leave the object's rotation alone.
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze) { freezeRotation_ = freeze; }

private:
    bool freezeRotation_ = false;
};

}  // namespace platform
