#pragma once
// One point of a walk along a curve path: where, facing which way, and how far along.
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

struct PathSample {
    platform::Vector3 position;
    platform::Quaternion rotation;
    float distance = 0.0f;
};
