/*
 * Works as a small state machine over shown_ and visible_: SetValue picks a trigger from the old
 * state and the new value, then redraw puts shown_ on the digit images.
 */
#include "game/battle/hud/combo_damage_counter.h"

#include <algorithm>

#include "game/battle/hud/battle_hud_names.h"
#include "game/battle/hud/hud_support.h"

void ComboDamageCounter::Awake() {
    using BattleHudNames::ChildComponent;
    if (!Animator) Animator = GetComponent<platform::Animator>();
    if (!Graphic) Graphic = GetComponent<platform::Image>();
    if (!Tens) Tens = ChildComponent<platform::Image>(gameObject(), "Tens");
    if (!Ones) Ones = ChildComponent<platform::Image>(gameObject(), "Ones");
    BattleHudNames::Prepare(Animator, {BattleHudNames::kCounterAppear, BattleHudNames::kCounterCountUp,
                                       BattleHudNames::kCounterReset, BattleHudNames::kCounterNegative});
}

void ComboDamageCounter::SetValue(int value) {
    using namespace BattleHudNames;
    if (value == shown_) return;
    if (visible_) {
        if (value < 0) {
            Fire(Animator, kCounterNegative);
            visible_ = false;
        } else if (value >= shown_) {
            Fire(Animator, kCounterCountUp);
            shown_ = value;
        } else {
            // shown_ is left alone here, so a drop from 12 to 5 still draws 12 while the counter
            // animates out.
            Fire(Animator, kCounterReset);
            visible_ = false;
        }
    } else if (value > 1) {
        Fire(Animator, kCounterAppear);
        visible_ = true;
        shown_ = value;
    } else {
        return;
    }
    redraw();
}

void ComboDamageCounter::redraw() {
    if (Graphic) Graphic->setEnabled(true);
    // The clamp keeps both digit indexes within 0-9: 123 is drawn as 99, and 7 gives ones 7 and
    // tens 0.
    const int e = std::clamp(shown_, 0, 99);
    if (Ones) {
        Ones->setSprite(DigitSprites[static_cast<std::size_t>(e % 10)]);
        Ones->setEnabled(true);
    }
    if (Tens) {
        Tens->setSprite(DigitSprites[static_cast<std::size_t>(e / 10)]);
        // Below 10 the tens image is switched off, so 7 shows no leading zero.
        Tens->setEnabled(e >= 10);
    }
}
