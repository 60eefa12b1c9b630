#pragma once
// Shows the cells of a sprite sheet on the renderer's material one after another, by the time since
// start-up.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform {
class Material;
class Renderer;
}  // namespace platform

class TextureScroller : public platform::Behaviour {
public:
    int columns = 24;
    int rows = 1;
    float framesPerSecond = 10.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::Renderer> renderer_;
};

// Scrolls the second texture of one of its renderer's materials vertically, wrapping at the end.
class MaterialOffsetLooper : public platform::Behaviour {
public:
    bool reverse = false;
    // Per second.
    float speed = 1.0f;
    int materialIndex = 0;

    float position() const { return position_; }

protected:
    void Start() override;
    void Update() override;

private:
    platform::Ref<platform::Material> material_;
    float position_ = 0.0f;
};
