/*
 * Moves two fills towards one clamped target: SetTarget stores the value and arms the countdown,
 * and Tick, called from Update, snaps the trail up or lets it sink once the countdown has run out.
 * Unscaled time drives the wait, so a changed time scale does not alter it.
 */
#include "game/battle/hud/battle_hp_gauge.h"

#include <algorithm>
#include <cmath>

#include "platform/core/debug.h"
#include "platform/core/time.h"

void BattleHpGauge::SetTarget(float ratio) {
    if (std::isnan(ratio)) return;
    // Compared after clamping: an out-of-range value pushed every frame must not restart the delay.
    const float clamped = std::clamp(ratio, 0.0f, 1.0f);
    if (clamped == target_) return;
    target_ = clamped;
    countdown_ = Delay;
}

void BattleHpGauge::SetLevel(int grade) {
    int level = grade < 2 ? 0 : grade - 1;
    if (level >= kLevelCount) {
        platform::Debug::LogWarning("BattleHpGauge: grade " + std::to_string(grade) +
                                    " has no level sprites");
        level = kLevelCount - 1;
    }
    level_ = level;
    const auto first = static_cast<std::size_t>(2 * level);
    if (LevelImages[0]) LevelImages[0]->setSprite(LevelSprites[first]);
    if (LevelImages[1]) LevelImages[1]->setSprite(LevelSprites[first + 1]);
}

void BattleHpGauge::Tick(float unscaledDelta) {
    if (target_ > trail_) {
        trail_ = target_;
    } else if (target_ < trail_) {
        countdown_ -= unscaledDelta;
        if (countdown_ <= 0.0f) {
            // With a Step of zero or less the trail would never reach the target, so it jumps
            // there; with 0.01, a drop from 1.0 to 0.75 takes about 25 frames.
            trail_ = Step <= 0.0f ? target_ : trail_ - Step;
            if (target_ >= trail_) {
                trail_ = target_;
                countdown_ = 0.0f;
            }
        }
    }
    if (Front) Front->setFillAmount(target_);
    if (Back) Back->setFillAmount(trail_);
}

void BattleHpGauge::Update() {
    Tick(platform::Time::unscaledDeltaTime());
}
