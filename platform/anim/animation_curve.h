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
    int length() const { return static_cast<int>(keys_.size()); }

    // Inserts a key in time order and answers its index; -1 (nothing added) when a key already sits
    // at that time or the key is not finite.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    // Replaces the key at `index` and answers its new index; -1 (nothing moved) for an index outside the
    // curve, a key that is not finite, or a time another key already has.
    int MoveKey(int index, const Keyframe& key);

private:
    std::vector<Keyframe> keys_;  // by time
};

}  // namespace platform
