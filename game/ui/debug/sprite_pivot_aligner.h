#pragma once
// Keeps two images' sprites on their pivots: whatever sprite an image shows, its pivot stays on the
// position the image had at start-up.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/math/vector2.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform

class SpritePivotAligner : public BaseBehaviour {
public:
    platform::Ref<platform::Image> FirstImage;
    platform::Ref<platform::Image> SecondImage;

    // anchored position = base + (centre of the sprite's rectangle - the sprite's pivot). The runtime's
    // sprites carry no pivot, so it comes with the sprite (in pixels from the rectangle's corner).
    static void Align(platform::Image& image, const platform::Sprite& sprite, const platform::Vector2& pivot,
                      const platform::Vector2& base);
    static platform::Vector2 AlignedPosition(const platform::Sprite& sprite, const platform::Vector2& pivot,
                                             const platform::Vector2& base);
    void AlignFirst(const platform::Sprite& sprite, const platform::Vector2& pivot);
    void AlignSecond(const platform::Sprite& sprite, const platform::Vector2& pivot);

    const platform::Vector2& get_FirstBase() const { return firstBase_; }
    const platform::Vector2& get_SecondBase() const { return secondBase_; }

protected:
    void Start() override;

private:
    platform::Vector2 firstBase_;
    platform::Vector2 secondBase_;
};
