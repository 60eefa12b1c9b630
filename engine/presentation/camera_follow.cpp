/*
 * Corrects a copied camera pose so that queued spheres fit in view. Each update copies the source,
 * rebuilds the view matrix and runs the enabled corrections on one sphere after another. They
 * measure in view space, where the camera looks down negative z, so a step that moves or turns the
 * pose must rebuild the view matrix before the next one reads it.
 */
#include "presentation/camera_follow.h"

#include <algorithm>
#include <cmath>

namespace zl::draw {
namespace {

using BattleCore::Vector;

constexpr float kQuarterTurn = 1.5707964f;

// The angular radius of a sphere of radius r at distance length; 0 at the eye, a right angle
// inside the sphere.
float angularRadius(float r, float length) {
    if (!(length > 0.0f)) return 0.0f;
    return std::asin(std::min(r / length, 1.0f));
}

Camera::Matrix multiply(const Camera::Matrix& a, const Camera::Matrix& b) {
    Camera::Matrix out{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j] + a[i][3] * b[3][j];
    return out;
}

Camera::Matrix identity() {
    return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
}

}  // namespace

CameraFollow::CameraFollow(const CameraEnvironment* environment) : Camera(environment) {}

bool CameraFollow::pushSphere(const Vector& centre, float radius) {
    if (queued_ >= kPoolSize) return false;
    spheres_[queued_++] = {centre, radius};
    return true;
}

Vector CameraFollow::toView(const Vector& p) const {
    const Matrix& m = view_;
    return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
            p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
            p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2], 1.0f};
}

void CameraFollow::update() {
    if (!isEnabled()) return;
    if (source_) copyFrom(*source_);
    refreshView();
    for (std::size_t i = 0; i < queued_; ++i) {
        // Later spheres are tested against the pose and field of view that earlier ones left, so
        // the push order can change the result.
        if (flags_ & kDolly) dolly(spheres_[i]);
        if (flags_ & kWiden) widen(spheres_[i]);
        if (flags_ & kTurn) turn(spheres_[i]);
    }
    queued_ = 0;
}

void CameraFollow::dolly(const Sphere& sphere) {
    Vector c = toView(sphere.centre);
    const float r = sphere.radius;
    const float half = getFov() * 0.5f;
    const float hx = std::cos(half);
    // The horizontal half angle follows from tan H = aspect * tan V: 45 degrees at an aspect of
    // 1.7778 gives about 60.6 degrees.
    const float hy = aspect() * std::sin(half);
    const float hl = std::sqrt(hx * hx + hy * hy);
    const float cosH = hx / hl;
    const float sinH = hy / hl;
    const float cosV = std::cos(half);
    const float sinV = std::sin(half);

    float push = 0.0f;
    // Depth of the sphere's nearest point. With c.z = -1 and r = 3 it is -2, so the camera backs
    // off by 2 until the sphere just touches the eye plane.
    const float n = -c.z - r;
    if (n < 0.0f) {
        c.z += n;
        push -= n;
    }
    const auto plane = [&](float across, float cosA, float sinA) {
        // Clearance from one side plane; backing off by d raises it by sinA * d. At 45 degrees
        // with across = 0, c.z = -2 and r = 2, s is about -0.586 and the push 0.828. c.z keeps
        // each push, so later planes add only what is still lacking.
        const float s = -sinA * c.z + cosA * across - r;
        if (s < 0.0f && sinA > 0.0f) {
            const float needed = -s / sinA;
            c.z -= needed;
            push += needed;
        }
    };
    plane(c.x, cosH, sinH);
    plane(-c.x, cosH, sinH);
    plane(c.y, cosV, sinV);
    plane(-c.y, cosV, sinV);
    if (push == 0.0f) return;

    const Vector look = getLookTarget();
    Matrix pose = getMatrix();
    Vector eye{pose[3][0] + pose[2][0] * push, pose[3][1] + pose[2][1] * push, pose[3][2] + pose[2][2] * push,
               1.0f};
    const Vector away{eye.x - look.x, eye.y - look.y, eye.z - look.z, 0.0f};
    const float reach = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
    float distance = getDistance() + push;
    // The distance limit wins over framing: a reach of 1110 with a limit of 999 scales the offset
    // by 0.9, and the sphere may stay partly out of view.
    if (reach > farthest_) {
        const float k = farthest_ / reach;
        eye = {look.x + away.x * k, look.y + away.y * k, look.z + away.z * k, 1.0f};
        distance = farthest_;
    }
    pose[3] = {eye.x, eye.y, eye.z, 1.0f};
    setMatrix(pose);
    const float scale = environment() ? environment()->scale : 1.0f;
    setDistance(std::max({distance, nearest_, 0.01f * scale}));
    refreshView();
}

void CameraFollow::widen(const Sphere& sphere) {
    const Vector c = toView(sphere.centre);
    const float r = sphere.radius;
    float vertical = getFov() * 0.5f;
    const float a = angularRadius(r, std::sqrt(c.y * c.y + c.z * c.z));
    for (const float candidate : {a + std::atan2(c.y, -c.z), a + std::atan2(-c.y, -c.z)}) {
        // A need of a right angle or more is skipped, as no perspective view is that wide.
        // Starting from the current half angle keeps the view from narrowing.
        if (candidate < kQuarterTurn) vertical = std::max(vertical, candidate);
    }
    setFov(2.0f * vertical);
    // Widening vertically widens the horizontal view too, so the sideways need is measured
    // afterwards.
    float horizontal = toHorizontalFov(getFov()) * 0.5f;
    bool wider = false;
    const float b = angularRadius(r, std::sqrt(c.x * c.x + c.z * c.z));
    for (const float candidate : {b + std::atan2(c.x, -c.z), b + std::atan2(-c.x, -c.z)}) {
        if (candidate < kQuarterTurn && candidate > horizontal) {
            horizontal = candidate;
            wider = true;
        }
    }
    if (wider) setHorizontalFov(2.0f * horizontal);
}

void CameraFollow::turn(const Sphere& sphere) {
    const Vector c = toView(sphere.centre);
    const float r = sphere.radius;
    struct Direction {
        float x, y;
        bool vertical;
    };
    const Direction directions[] = {{0, 1, true}, {0, -1, true}, {1, 0, false}, {-1, 0, false}};
    Matrix turns = identity();
    bool turned = false;
    for (const Direction& d : directions) {
        const Vector s{c.x * d.x, c.y * d.y, -c.z, 0.0f};
        const float length = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
        const float half = (d.vertical ? getFov() : getHorizontalFov()) * 0.5f;
        // With a half angle of 30 degrees, a centre 35 degrees to the right and an angular radius
        // of 5, the excess is 10 degrees. A sphere too big for the view can exceed on opposite
        // sides, and those two turns leave only their difference.
        const float excess = angularRadius(r, length) + std::atan2(s.x + s.y, s.z) - half;
        if (!(excess > 0.0f && excess < kQuarterTurn)) continue;
        Matrix m = identity();
        if (d.vertical) {
            const float angle = d.y * excess;
            m[1] = {0, std::cos(angle), std::sin(angle), 0};
            m[2] = {0, -std::sin(angle), std::cos(angle), 0};
        } else {
            const float angle = -d.x * excess;
            m[0] = {std::cos(angle), 0, -std::sin(angle), 0};
            m[2] = {std::sin(angle), 0, std::cos(angle), 0};
        }
        turns = multiply(m, turns);
        turned = true;
    }
    if (!turned) return;
    // Multiplied in front of the pose, the turn acts in camera space and leaves the eye where it
    // is.
    setMatrix(multiply(turns, getMatrix()));
    refreshView();
}

}  // namespace zl::draw
