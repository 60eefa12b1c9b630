/*
 * Each call checks the slot, then the record, then the slot's images, and a failed check leaves
 * early, so the object is switched on only when there is something to draw. The image pairs found
 * on the way stay in images_ for later calls.
 */
#include "game/battle/hud/buff_icon_row.h"

#include "game/framework/game_object_util.h"
#include "platform/core/debug.h"
#include "platform/ui/image.h"

void BuffIconRow::SetBuff(int slot, const BattleBuffInfo* buff) {
    if (slot < 0 || slot >= kSlotCount) {
        platform::Debug::LogWarning("BuffIconRow: no buff slot " + std::to_string(slot));
        return;
    }
    const platform::Ref<platform::GameObject>& object = Slots[static_cast<std::size_t>(slot)];
    if (!object) return;
    if (!buff || buff->Value == 0) {
        GameObjectUtil::SetActiveIfChanged(*object, false);
        return;
    }
    const int k = buff->Value;
    if (k < 1 || k > 3) {
        platform::Debug::LogWarning("BuffIconRow: buff value " + std::to_string(k) + " has no sprites");
        GameObjectUtil::SetActiveIfChanged(*object, false);
        return;
    }
    // The slot's first two images, inactive ones included, found once (a frame makes no list).
    auto& [first, second] = images_[static_cast<std::size_t>(slot)];
    // A pair is stored only when two images exist, so a slot that lacks them is searched again on
    // the next call with a valid value.
    if (!first || !second) {
        const auto images = object->GetComponentsInChildren<platform::Image>(true);
        if (images.size() >= 2) {
            first = images[0];
            second = images[1];
        }
    }
    if (!first || !second) {
        platform::Debug::LogWarning("BuffIconRow: buff slot " + std::to_string(slot) + " lacks its two images");
        GameObjectUtil::SetActiveIfChanged(*object, false);
        return;
    }
    GameObjectUtil::SetActiveIfChanged(*object, true);
    // The sprites lie in pairs by value: value 3 gives index 4, so sprites 4 and 5. The 1-3 check
    // above keeps this in range.
    const auto index = static_cast<std::size_t>(2 * (k - 1));
    if (first->sprite() != BuffSprites[index]) first->setSprite(BuffSprites[index]);
    if (second->sprite() != BuffSprites[index + 1]) second->setSprite(BuffSprites[index + 1]);
    // The casts keep the fraction: Time1 3 and Time2 4 give 0.75, where whole-number division
    // would give 0.
    second->setFillAmount(buff->Time2 > 0 ? static_cast<float>(buff->Time1) / static_cast<float>(buff->Time2)
                                          : 0.0f);
}
