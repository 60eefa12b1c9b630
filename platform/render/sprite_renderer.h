#pragma once
// A renderer that draws a sprite tinted by its own colour (no property block is needed for the tint).
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteRenderer final : public Renderer {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    const Ref<Sprite>& sprite() const { return sprite_; }
    void setSprite(const Ref<Sprite>& sprite) { sprite_ = sprite; }

private:
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    Ref<Sprite> sprite_;
};

}  // namespace platform
