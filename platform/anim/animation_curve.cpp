/*
 * Keeps keyframes in time order and evaluates the curve between them. Evaluate finds its segment
 * by binary search, so the constructor and AddKey must leave the keys sorted, and MoveKey relies
 * on AddKey for it. A NaN time compares false with everything and would break that order, so such
 * keys are turned away.
 */
#include "platform/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::erase_if(keys_, [](const Keyframe& k) { return !std::isfinite(k.time) || !std::isfinite(k.value); });
    // Stable, so keys given at the same time keep their given order.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // Equal times would divide by zero, so the slope is then 0.
    const float slope = span == 0.0f ? 0.0f : (valueEnd - valueStart) / span;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

namespace {
bool Finite(const Keyframe& k) {
    return std::isfinite(k.time) && std::isfinite(k.value) && std::isfinite(k.inTangent) &&
           std::isfinite(k.outTangent);
}
}  // namespace

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!Finite(key)) return -1;
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length() || !Finite(key)) return -1;
    for (int i = 0; i < length(); ++i) {
        if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) return -1;
    }
    // Every refusal comes before the erase, so a failed move leaves the curve whole. With keys at
    // 0, 1 and 2, moving index 0 to 1.5 answers 1.
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written as a negation so that a NaN time also gets the first value.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Both ends are dealt with above, so next is neither the first key nor the end.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Tangents are per unit of time; the segment's parameter runs over `span`.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent +
           (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * b.inTangent;
}

}  // namespace platform
