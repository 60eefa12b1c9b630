/*
 * Activates the effect's object first, then records it as playing.
 */
#include "game/debug/views/reward_effect.h"

#include "platform/core/game_object.h"

void RewardEffect::Play() {
    gameObject().SetActive(true);
    playing_ = true;
}
