#pragma once
// What every camera of one camera component shares: the two points they frame (the fighters), the
// world unit, the camera time of one update and the projection's aspect and clip planes.
#include "base/math_types.h"

namespace zl::draw {

struct CameraEnvironment {
    // Camera time of one update, in milliseconds.
    static constexpr float kFrameTime = 16.68335f;
    static constexpr float kAspect = 1.7777778f;

    explicit CameraEnvironment(float worldScale = 1.0f)
        : focusA{-worldScale, 0.0f, 0.0f, 0.0f},
          focusB{worldScale, 0.0f, 0.0f, 0.0f},
          scale(worldScale),
          nearClip(0.1f * worldScale),
          farClip(10000.0f * worldScale) {}

    BattleCore::Vector focusA;
    BattleCore::Vector focusB;
    float scale;
    float frameTime = kFrameTime;
    float aspect = kAspect;
    float nearClip;
    float farClip;
};

}  // namespace zl::draw
