/*
 * Compares each new count with count_ to choose the count or the reset animation, and tells the
 * battle scene of a rise.
 */
#include "game/battle/hud/combo_hit_indicator.h"

#include "game/battle/battle_scene_controller.h"
#include "game/battle/hud/battle_hud_names.h"
#include "game/battle/hud/hud_support.h"

void ComboHitIndicator::Awake() {
    if (!Animator) Animator = GetComponent<platform::Animator>();
    if (!Image) Image = GetComponent<platform::Image>();
    BattleHudNames::Prepare(Animator, {BattleHudNames::kComboHitCount, BattleHudNames::kComboHitReset});
}

void ComboHitIndicator::SetCount(int count) {
    using namespace BattleHudNames;
    if (count == count_) return;
    // A fall from 1 to 0 fires nothing, and a rise from 0 to 1 only stores the count.
    if (count < count_ && count_ > 1) {
        Fire(Animator, kComboHitReset);
    } else if (count > count_ && count > 1) {
        if (Image && !Sprites.empty()) {
            // A count past the end uses sprite 0: with 10 sprites, 9 takes sprite 9 and 10 takes
            // sprite 0.
            const std::size_t index = static_cast<std::size_t>(count) < Sprites.size() ? static_cast<std::size_t>(count) : 0;
            Image->setSprite(Sprites[index]);
        }
        Fire(Animator, kComboHitCount);
        if (const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance())
            scene->OnComboCountChanged(0, count);
    }
    count_ = count;
}
