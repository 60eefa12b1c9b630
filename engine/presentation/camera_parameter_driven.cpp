/*
 * Places a camera on an orbit around a target and moves that orbit over time. advance writes each
 * track's progress and current orbit; update then turns the active track into a pose, or reuses
 * the last pose when its inputs are unchanged. A plain transition is worked out in advance, while
 * a blend from a saved pose is worked out when the pose is made.
 */
#include "presentation/camera_parameter_driven.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "presentation/anim/blend_math.h"
#include "presentation/anim/pose_math.h"
#include "presentation/camera_matrix.h"

namespace zl::draw {
namespace {

using BattleCore::Vector;

constexpr float kPi = 3.1415927f;

// Rx(a) · Ry(b) · Rz(c) applied to the column vector v.
Vector rotated(const std::array<float, 3>& angles, Vector v) {
    const auto turn = [](float angle, float& p, float& q) {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        const float np = c * p - s * q;
        q = s * p + c * q;
        p = np;
    };
    // The rightmost factor acts first, so z turns before y and x. The y turn takes its pair as z,
    // x to get the sign right: 90 degrees sends (1, 0, 0) to (0, 0, -1).
    turn(angles[2], v.x, v.y);
    turn(angles[1], v.z, v.x);
    turn(angles[0], v.y, v.z);
    return v;
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

CameraParameterDriven::CameraParameterDriven(const CameraEnvironment* environment) : Camera(environment) {}

float CameraParameterDriven::shaped(const Track& track) {
    const float g = track.progress;
    // The eased curve starts and ends slowly: 0.25 becomes about 0.146, while 0, 0.5 and 1 stay as
    // they are.
    return track.ease ? 1.0f - (std::cos(kPi * g) + 1.0f) * 0.5f : g;
}

CameraParameterDriven::Inputs CameraParameterDriven::inputsOf(const Track& track) {
    Inputs in;
    const Orbit& o = track.current;
    in.orbit = {o.angles[0], o.angles[1], o.angles[2], o.distance, o.fov,
                o.target.x,  o.target.y,  o.target.z,  o.target.w};
    in.blend = track.blend;
    // These stay zero unless a blend uses them, so that a change in them alone does not force a
    // new pose.
    if (track.blend == 1) {
        in.progress = track.progress;
        in.ease = track.ease;
        in.saved = track.savedPose;
    }
    return in;
}

void CameraParameterDriven::update() {
    if (!isEnabled()) return;
    const Track& track = tracks_[static_cast<size_t>(active_)];
    // Bit for bit: a NaN or a signed zero in the inputs must match too.
    const Inputs in = inputsOf(track);
    if (made_ && std::memcmp(&in, &madeFrom_, sizeof in) == 0) {
        // Set again even on a match, because the setters may have changed this camera since.
        setMatrix(madePose_);
        setFov(madeFov_);
        setDistance(madeDistance_);
        return;
    }
    make(track);
    made_ = true;
    madeFrom_ = in;
    madePose_ = getMatrix();
    madeFov_ = getFov();
    madeDistance_ = getDistance();
}

void CameraParameterDriven::make(const Track& track) {
    const Orbit& orbit = track.current;
    const Vector side = rotated(orbit.angles, {1.0f, 0.0f, 0.0f, 0.0f});
    const Vector& t = orbit.target;
    const Vector eye{t.x + orbit.distance * side.x, t.y + orbit.distance * side.y,
                     t.z + orbit.distance * side.z, 1.0f};
    setFov(orbit.fov);
    lookAt(eye, {t.x, t.y, t.z, 1.0f}, rotated(orbit.angles, {0.0f, 1.0f, 0.0f, 0.0f}));
    if (track.blend != 1) return;

    const float g = shaped(track);
    const kvAnimation::vgMatrix44 saved = toLibraryMatrix(track.savedPose);
    const kvAnimation::vgMatrix44 now = toLibraryMatrix(getMatrix());
    kvAnimation::vgQuaternion from, to;
    kvAnimation::matrixToQuaternion(&from, &saved);
    kvAnimation::matrixToQuaternion(&to, &now);
    const kvAnimation::vgMatrix44 turned =
        kvAnimation::pose_math::rotationMatrix(kvAnimation::blend_math::slerp(from, to, g));
    Matrix pose = fromLibraryMatrix(turned);
    // Rotation and position blend apart: g = 0 gives the saved pose and g = 1 the orbit pose. The
    // field of view is the orbit's throughout.
    for (size_t j = 0; j < 3; ++j) pose[3][j] = lerp(track.savedPose[3][j], now.m[3][j], g);
    pose[3][3] = 1.0f;
    setMatrix(pose);
}

void CameraParameterDriven::advance(float time0, float time1) {
    advanceTrack(tracks_[0], time0);
    advanceTrack(tracks_[1], time1);
}

void CameraParameterDriven::advanceTrack(Track& track, float time) {
    track.elapsed += time;
    // With duration 100 and delay 20, an elapsed time of 110 still sets the progress to 1, while
    // 130 returns here and leaves the track's orbit as it is.
    if (track.delay >= 0.0f && track.elapsed > track.delay + track.duration) return;
    const float c = track.elapsed > track.duration ? track.duration : track.elapsed - track.startOffset;
    // Before startOffset is reached c is negative and counts as 0; a zero duration gives 0 instead
    // of a division by zero.
    track.progress = track.duration > 0.0f ? std::max(c, 0.0f) / track.duration : 0.0f;
    Orbit& current = track.current;
    if (track.blend) {
        current.target = track.start.target;
        current.distance = track.end.distance;
        current.fov = track.end.fov;
        return;
    }
    // Here the progress goes into the orbit itself. Angles are mixed as plain numbers, so 0 to 2
    // pi is a full turn, not a standstill.
    const float g = shaped(track);
    const Vector& a = track.start.target;
    const Vector& b = track.end.target;
    current.target = {lerp(a.x, b.x, g), lerp(a.y, b.y, g), lerp(a.z, b.z, g), 1.0f};
    // The angles swing with the rest of the orbit.
    for (size_t i = 0; i < 3; ++i) current.angles[i] = lerp(track.start.angles[i], track.end.angles[i], g);
    current.distance = lerp(track.start.distance, track.end.distance, g);
    current.fov = lerp(track.start.fov, track.end.fov, g);
}

}  // namespace zl::draw
