/*
 * Schedules the destruction once in Start, so later changes to Delay or DestroyRoot have no
 * effect.
 */
#include "game/battle_fx/destroy_after_delay.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

void DestroyAfterDelay::Start() {
    platform::GameObject& target = DestroyRoot ? transform().root().gameObject() : gameObject();
    platform::Object::Destroy(&target, Delay);
}
