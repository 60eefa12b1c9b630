#pragma once
// Scrolls the texture of a UI graphic's material by game time, optionally on a private copy of the
// material made at each enable and dropped at each disable.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"

namespace platform {
class Graphic;
class Material;
}  // namespace platform

class GraphicTextureScroller : public platform::Behaviour {
public:
    bool usePrivateCopy = false;
    platform::Vector2 scrollSpeed;

    const platform::Ref<platform::Material>& copy() const { return copy_; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    platform::Ref<platform::Graphic> graphic_;
    platform::Ref<platform::Material> base_;
    platform::Ref<platform::Material> copy_;
};
