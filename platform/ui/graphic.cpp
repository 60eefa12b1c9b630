/*
 * Keeps one shared set of existing graphics, filled by the constructor and emptied by the
 * destructor, and fades a graphic's alpha through value tweens.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/tween/tween.h"

namespace platform {

namespace {

std::unordered_set<Graphic*>& graphics() {
    static std::unordered_set<Graphic*> all;
    return all;
}

}  // namespace

Graphic::Graphic() {
    graphics().insert(this);
}

Graphic::~Graphic() {
    graphics().erase(this);
}

const std::unordered_set<Graphic*>& Graphic::All() {
    return graphics();
}

Tween& Graphic::TweenAlpha(const Object& owner, float to, float seconds) {
    // The callback tests this reference on each update and skips the write once it is empty, since
    // `owner` need not be the graphic itself.
    Ref<Graphic> self(this);
    return Tween::Value(owner, color_.a, to, seconds).setOnUpdate([self](float alpha) {
        if (self) self->color_.a = alpha;
    });
}

Tween& Graphic::TweenAlpha(float to, float seconds) {
    return TweenAlpha(gameObject(), to, seconds);
}

}  // namespace platform
