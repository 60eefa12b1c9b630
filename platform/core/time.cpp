/*
 * Answers timing queries from the current runtime, which is looked up again at each call, so no
 * timing value is cached here. Frame values come from its timeState(), real and calendar time from
 * its clock(). Getters have a fallback for when no runtime runs; the setters check their argument
 * first and then go through Runtime::require().
 */
#include "platform/core/time.h"

#include <cmath>

#include "platform/core/debug.h"
#include "platform/core/runtime.h"

namespace platform {

float Time::deltaTime() {
    Runtime* r = Runtime::current();
    return r ? r->timeState().deltaTime : 0.0f;
}

float Time::unscaledDeltaTime() {
    Runtime* r = Runtime::current();
    return r ? r->timeState().unscaledDeltaTime : 0.0f;
}

float Time::smoothDeltaTime() {
    Runtime* r = Runtime::current();
    return r ? r->timeState().smoothDeltaTime : 0.0f;
}

float Time::timeScale() {
    Runtime* r = Runtime::current();
    return r ? r->timeState().timeScale : 1.0f;
}

void Time::setTimeScale(float scale) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too;
    // isfinite then catches infinity. A scale of 0 is accepted.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Debug::LogError("Time: the time scale must be a finite value of 0 or more");
        return;
    }
    Runtime::require().timeState().timeScale = scale;
}

float Time::fixedDeltaTime() {
    Runtime* r = Runtime::current();
    // The fallback is read from a default-made TimeState, so the default step is defined in one
    // place.
    return r ? r->timeState().fixedDeltaTime : Runtime::TimeState{}.fixedDeltaTime;
}

void Time::setFixedDeltaTime(float step) {
    // Unlike the time scale, 0 is refused here.
    if (!(step > 0.0f) || !std::isfinite(step)) {
        Debug::LogError("Time: the fixed time step must be a finite value above 0");
        return;
    }
    Runtime::require().timeState().fixedDeltaTime = step;
}

double Time::fixedTime() {
    Runtime* r = Runtime::current();
    return r ? r->timeState().fixedTime : 0.0;
}

int Time::frameCount() {
    Runtime* r = Runtime::current();
    return r ? r->timeState().frameCount : 0;
}

double Time::time() {
    Runtime* r = Runtime::current();
    return r ? r->timeState().time : 0.0;
}

double Time::unscaledTime() {
    Runtime* r = Runtime::current();
    return r ? r->timeState().unscaledTime : 0.0;
}

double Time::realtimeSinceStartup() {
    Runtime* r = Runtime::current();
    return r ? r->clock().realtimeSinceStartup() : 0.0;
}

std::chrono::system_clock::time_point Time::wallClock() {
    static const SteadyClock machine;
    Runtime* r = Runtime::current();
    return r ? r->clock().wallClock() : machine.wallClock();
}

}  // namespace platform
