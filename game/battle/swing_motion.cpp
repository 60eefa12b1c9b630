/*
 * Start draws random timing values, then each Step advances the motion by one frame, with
 * constants counted in frames rather than seconds. The swing angle passes through the history
 * array, whose oldest entry turns the follower. While the battle's phase is done Step returns
 * before changing anything, so the motion resumes where it stopped.
 */
#include "game/battle/swing_motion.h"

#include <algorithm>
#include <cmath>

#include "game/battle/battle_scene_controller.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"

using platform::Quaternion;
using platform::Random;

void SwingMotion::Start() {
    if (spinner) angles = spinner->transform().localEulerAngles();
    if (swinger) {
        angles = swinger->transform().localEulerAngles();
        pause = Random::Range(500.0f, 1800.0f);
    }
    // The default rate of 1.3 becomes 0.56 to 0.72, so pieces differ in tempo.
    rate = (rate - Random::Range(0.4f, 0.6f)) * 0.8f;
}

void SwingMotion::Step() {
    float speed = 1.0f;
    if (const auto scene = BattleSceneController::get_Instance()) {
        if (scene->get_PhaseDone()) return;
        speed = scene->get_GameSpeed();
    }
    if (spinner) {
        angles.x += kSpinPerFrame * speed;
        if (angles.x >= 360.0f) angles.x -= 360.0f;
        spinner->transform().setLocalRotation(Quaternion::Euler(angles));
    }
    if (!swinger) return;
    if (pause > 0.0f) {
        pause -= 1.0f;
    } else {
        phase += speed * rate * kPhasePerFrame;
    }
    if (phase >= 360.0f) phase -= 360.0f;
    // The amplitude shrinks during a pause too: at speed 1 and rate 0.64 it loses 0.0128 a step,
    // so 30 lasts about 2344 steps.
    amplitude += speed * rate * kDecayPerFrame;
    if (amplitude <= 0.0f) {
        amplitude = Random::Range(maximumAmplitude * 0.5f, maximumAmplitude);
        phase = 0.0f;
        pause = Random::Range(100.0f, 800.0f);
    }
    angles.x = amplitude * std::sin(phase);
    swinger->transform().setLocalRotation(Quaternion::Euler(angles));
    if (follower) {
        history[0].x = std::clamp(history[0].x, -kFollowerLimit, kFollowerLimit);
        follower->transform().setLocalRotation(Quaternion::Euler(history[0]));
    }
    // The shift keeps the oldest entry at index 0; an angle stored now is read there 20 steps
    // later.
    std::copy(history.begin() + 1, history.end(), history.begin());
    history[kHistoryFrames - 1] = angles;
}
