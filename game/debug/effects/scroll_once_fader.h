#pragma once
// Scrolls its material's second texture once from 0 to 1 in fixed ticks, fading the tint in over the
// first 0.3 and out over the last 0.3, then destroys its object.
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace platform {
class Material;
}  // namespace platform

class ScrollOnceFader : public platform::Behaviour {
public:
    float speed = 1.0f;
    int ticksPerSecond = 30;
    float tintRed = 1.0f;
    float tintGreen = 1.0f;
    float tintBlue = 1.0f;

    float position() const { return position_; }

protected:
    void Start() override;

private:
    platform::Routine Run();

    platform::Ref<platform::Material> material_;
    float position_ = 0.0f;
    float step_ = 0.0f;
};
