/*
 * Counts updates and, once the interval has passed on the real-time clock, writes the rate to the
 * label and starts a new count.
 */
#include "game/battle_fx/effects/fps_counter.h"

#include <cstdio>
#include <string>

#include "game/battle_fx/effects/battle_effect_names.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"

void FpsCounter::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<FpsCounter>()) return;
    registry.add<FpsCounter>("FpsCounter").base<platform::Behaviour>().field("interval", &FpsCounter::interval);
}

void FpsCounter::Start() {
    lastTime_ = platform::Time::realtimeSinceStartup();
    label_ = GetComponent<platform::Text>();
}

void FpsCounter::Update() {
    ++frames_;
    const double now = platform::Time::realtimeSinceStartup();
    if (now < lastTime_ + interval) return;
    // A zero interval with no time passed would divide by zero: the rate waits for the clock.
    if (now <= lastTime_) return;
    // Divides by the time really passed, not by the nominal interval: 30 frames in 0.5 s give 60,
    // and 30 frames in 0.6 s give 50.
    const double rate = frames_ / (now - lastTime_);
    char text[32];
    std::snprintf(text, sizeof text, BattleEffectNames::kFpsFormat, rate);
    if (label_) label_->setText(std::string(BattleEffectNames::kFpsPrefix) + text);
    frames_ = 0;
    lastTime_ = now;
}
