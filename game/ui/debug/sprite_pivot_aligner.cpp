/*
 * Moves an image so that its sprite's pivot stays at a fixed spot when the sprite changes. Start
 * records the anchored position of each image as its base, and AlignFirst and AlignSecond measure
 * from that base, not from the current position, so repeated calls do not drift. They therefore
 * need to come after Start.
 */
#include "game/ui/debug/sprite_pivot_aligner.h"

#include "platform/core/game_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

using platform::Vector2;

namespace {

platform::RectTransform* RectOf(platform::Image& image) {
    // Null when the object's transform is not a RectTransform; callers then leave the position
    // alone.
    return dynamic_cast<platform::RectTransform*>(&image.gameObject().transform());
}

}  // namespace

Vector2 SpritePivotAligner::AlignedPosition(const platform::Sprite& sprite, const Vector2& pivot,
                                            const Vector2& base) {
    const platform::SpriteRect& rect = sprite.rect();
    const Vector2 centre{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    // A 100 by 60 rectangle at 0, 0 has its centre at 50, 30; with pivot 50, 0 and base 10, 20 the
    // image goes to 10, 50.
    return {base.x + centre.x - pivot.x, base.y + centre.y - pivot.y};
}

void SpritePivotAligner::Align(platform::Image& image, const platform::Sprite& sprite, const Vector2& pivot,
                               const Vector2& base) {
    image.setSprite(sprite.name());
    if (platform::RectTransform* const rect = RectOf(image))
        rect->setAnchoredPosition(AlignedPosition(sprite, pivot, base));
}

void SpritePivotAligner::Start() {
    BaseBehaviour::Start();
    if (FirstImage)
        if (platform::RectTransform* const rect = RectOf(*FirstImage)) firstBase_ = rect->anchoredPosition();
    if (SecondImage)
        if (platform::RectTransform* const rect = RectOf(*SecondImage))
            secondBase_ = rect->anchoredPosition();
}

void SpritePivotAligner::AlignFirst(const platform::Sprite& sprite, const Vector2& pivot) {
    if (FirstImage) Align(*FirstImage, sprite, pivot, firstBase_);
}

void SpritePivotAligner::AlignSecond(const platform::Sprite& sprite, const Vector2& pivot) {
    if (SecondImage) Align(*SecondImage, sprite, pivot, secondBase_);
}
