#pragma once
// Shows the frame rate on its object's text, measured over half-second intervals of real time.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace platform {
class TypeRegistry;
}

class FpsCounter : public platform::Behaviour {
public:
    float interval = 0.5f;

    static void RegisterType(platform::TypeRegistry& registry);

    int get_Frames() const { return frames_; }

protected:
    void Start() override;
    void Update() override;

private:
    platform::Ref<platform::Text> label_;
    int frames_ = 0;
    double lastTime_ = 0.0;
};
