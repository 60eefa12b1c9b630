#pragma once
// What a timed effect's Triggered event carries: where, relative to the container, members look.
#include "platform/math/vector3.h"

struct TimedEffectEventArgs {
    explicit TimedEffectEventArgs(const platform::Vector3& offset_) : offset(offset_) {}

    platform::Vector3 offset;
};
