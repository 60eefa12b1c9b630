/*
 * Colours once at start; graphics added later keep their own colour.
 */
#include "game/ui/tint_children.h"

#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"

void TintChildren::Start() {
    for (const platform::Ref<platform::Graphic>& graphic : gameObject().GetComponentsInChildren<platform::Graphic>(true))
        graphic->setColor(Colour);
}
