#pragma once
// A curve of keyframes with tangents, evaluated as cubic Hermite segments; before the first key and
// after the last the curve holds the end values.
#include <vector>

namespace platform {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // A straight line between two points (both tangents the slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // Zero for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;  // by time
};

}  // namespace platform
