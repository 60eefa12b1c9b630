/*
 * Blends one camera into another over a span of camera time. start sets the two ends and the
 * clock; each update then either takes a linear step, which counts the time down and builds a pose
 * from both ends, or copies the target once the time is up. An end held by pointer is read afresh
 * on each step, so its movement shows during the blend.
 */
#include "presentation/camera_interpolate.h"

#include <cmath>

#include "base/vector_ops.h"

namespace zl::draw {
namespace {

using BattleCore::Vector;

Vector mix(const Vector& a, float v, const Vector& b, float w) {
    return {v * a.x + w * b.x, v * a.y + w * b.y, v * a.z + w * b.z, 0.0f};
}

Vector direction(const Vector& from, const Vector& to) {
    const Vector d = vecops::sub(to, from);
    const float l = vecops::length(d);
    return l > 0.0f ? vecops::scale(d, 1.0f / l) : d;
}

Vector eyeOf(const Camera& camera) {
    const Camera::Matrix& m = camera.getMatrix();
    return {m[3][0], m[3][1], m[3][2], 1.0f};
}

Vector upOf(const Camera& camera) {
    const Camera::Matrix& m = camera.getMatrix();
    return {m[1][0], m[1][1], m[1][2], 0.0f};
}

}  // namespace

CameraInterpolate::CameraInterpolate(const CameraEnvironment* environment)
    : Camera(environment), sourceSnapshot_(environment), targetSnapshot_(environment) {}

void CameraInterpolate::start(const Camera* source, const Camera* target, bool snapshotSource, float timeMs) {
    source_ = source;
    sourceIsSnapshot_ = snapshotSource;
    // The source may be a camera whose own pose is overwritten by the blend's output, so its copy
    // is taken before the first step.
    if (snapshotSource && source) sourceSnapshot_.copyFrom(*source);
    sourceSnapshot_.setEnabled(snapshotSource);
    target_ = target;
    targetSnapshot_.setEnabled(false);
    copyFrom(snapshotSource || !source ? sourceSnapshot_ : *source);
    remaining_ = total_ = timeMs;
    steps_ = 0;
}

void CameraInterpolate::update() {
    if (!isEnabled()) return;
    const float frameTime = environment() ? environment()->frameTime : CameraEnvironment::kFrameTime;
    // A 50 ms blend at 16.68335 ms per update takes two steps, to 33.32 and 16.63 ms left, and the
    // third update copies the target exactly.
    if (frameTime < remaining_ && total_ > 0.0f && style_ == kStyleLinear) {
        linearStep(frameTime);
        return;
    }
    copyFrom(target_ ? *target_ : targetSnapshot_);
    remaining_ = 0.0f;
}

void CameraInterpolate::linearStep(float frameTime) {
    remaining_ -= frameTime;
    ++steps_;
    const Camera& target = target_ ? *target_ : targetSnapshot_;
    const Camera& source = sourceIsSnapshot_ || !source_ ? sourceSnapshot_ : *source_;
    const Vector tT = target.getLookTarget();
    const Vector tS = source.getLookTarget();
    const float v = remaining_ / total_;
    const float w = 1.0f - v;

    Vector look = mix(tS, v, tT, w);
    look.w = 1.0f;
    const Vector towards = mix(direction(tS, eyeOf(source)), v, direction(tT, eyeOf(target)), w);
    const float d = target.getDistance() + (source.getDistance() - target.getDistance()) * v;
    const float l = vecops::length(towards);
    // Mixed unit directions come out shorter than 1 and are stretched to d: two at right angles
    // with v = 0.5 have length 0.707, so d = 7 needs a reach of 9.9. Opposite directions can
    // cancel to 0, which must not be a divisor.
    const float reach = l > 0.0f ? d / l : d;
    const Vector eye{look.x + towards.x * reach, look.y + towards.y * reach, look.z + towards.z * reach,
                     1.0f};
    lookAt(eye, look, mix(upOf(source), v, upOf(target), w));
    setDistance(d);
    setFov(target.getFov() + (source.getFov() - target.getFov()) * v);
}

}  // namespace zl::draw
