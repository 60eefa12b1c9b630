/*
 * Draws the round time as two digits, or the no-limit object for a negative time. Changed times
 * come in through SetTime and are drawn by Redraw, which also stores the time and tracks the
 * warning; SetAlternate hides either display behind the alternate object.
 */
#include "game/battle/hud/battle_timer_view.h"

#include <cmath>

#include "game/battle/hud/battle_hud_names.h"
#include "game/battle/hud/hud_support.h"
#include "game/framework/game_object_util.h"

namespace {

void show(const platform::Ref<platform::GameObject>& object, bool visible) {
    if (object) GameObjectUtil::SetActiveIfChanged(*object, visible);
}

}  // namespace

void BattleTimerView::Awake() {
    if (!Animator) Animator = GetComponent<platform::Animator>();
    if (!Tens && TensObject) Tens = TensObject->GetComponent<platform::Image>();
    if (!Ones && OnesObject) Ones = OnesObject->GetComponent<platform::Image>();
}

void BattleTimerView::SetTime(float seconds) {
    if (seconds != time_) Redraw(seconds);
}

void BattleTimerView::Redraw(float seconds) {
    using namespace BattleHudNames;
    // NaN would fail the test below and be shown as no limit.
    if (std::isnan(seconds)) return;
    if (seconds >= 0.0f) {
        time_ = seconds;
        // The flag makes each animation fire only on a crossing: going from 10.5 to 9.9 fires the
        // warning, 9.0 adds nothing, and a return to 30 fires the calm one.
        if (seconds <= kTimerWarningSeconds && !warned_) {
            Fire(Animator, kTimerWarning);
            warned_ = true;
        } else if (seconds > kTimerWarningSeconds && warned_) {
            Fire(Animator, kTimerCalm);
            warned_ = false;
        }
        // Capping before the cast keeps both digit indexes within 0-9: 47.8 gives 4 and 7, 250
        // gives 9 and 9.
        const int t = time_ >= 99.0f ? 99 : static_cast<int>(time_);
        if (Ones) Ones->setSprite(DigitSprites[static_cast<std::size_t>(t % 10)]);
        if (Tens) Tens->setSprite(DigitSprites[static_cast<std::size_t>(t / 10)]);
        show(TensObject, !alternate_);
        show(OnesObject, !alternate_);
        show(NoLimitObject, false);
    } else {
        time_ = seconds;
        show(TensObject, false);
        show(OnesObject, false);
        show(NoLimitObject, !alternate_);
    }
}

void BattleTimerView::SetAlternate(bool alternate) {
    alternate_ = alternate;
    show(AlternateObject, alternate);
    // Calls Redraw directly, because SetTime would skip the unchanged time.
    Redraw(time_);
}
