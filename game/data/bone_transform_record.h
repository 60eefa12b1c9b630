#pragma once
// One bone of a fighter as the engine hands it to the scene each frame (48 bytes); the first three
// floats are the bone's position.
#include <array>

struct BoneTransformRecord {
    std::array<float, 3> position{};
    std::array<float, 9> rest{};
};
static_assert(sizeof(BoneTransformRecord) == 48);
