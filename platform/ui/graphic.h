#pragma once

// A drawable UI component: its colour and whether pointer raycasts may hit it.

#include <unordered_set>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/render/material.h"
#include "platform/math/color.h"

namespace platform {

class Tween;

class Graphic : public Behaviour {
public:
    Graphic();
    ~Graphic() override;
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;

    // Every graphic that exists, live or not, in no particular order (what the event system casts
    // over, without searching the scene).
    static const std::unordered_set<Graphic*>& All();

    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }

    // A value tween of the colour's alpha from its current value to `to`, owned by `owner` (by the
    // graphic's object without one); the caller sets ease and completion.
    Tween& TweenAlpha(const Object& owner, float to, float seconds);
    Tween& TweenAlpha(float to, float seconds);
    void setRaycastTarget(bool target) { raycastTarget_ = target; }
    // The material it is drawn with; none: the UI's default.
    const Ref<Material>& material() const { return material_; }
    void setMaterial(const Ref<Material>& material) { material_ = material; }

private:
    Ref<Material> material_;
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget_ = true;
};

}  // namespace platform
