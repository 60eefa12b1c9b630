/*
 * Builds, inverts, blends and takes apart placement matrices whose rows 0 to 2 are the scaled axes
 * and whose row 3 is the translation. Angles come in and go out in turns and become radians just
 * for the trigonometry. anglesOf reads back the elements that worldMatrix writes, so a change of
 * rotation order or sign in one must be made in the other. blendBone does its work on whole rows
 * and hands over to blendDecomposed when the blended first axis nearly vanishes. Nothing is kept
 * between calls.
 */
#include "fighter/fighter_pose_math.h"

#include <cmath>

#include "presentation/anim/blend_math.h"

namespace fighter_pose {
namespace {

constexpr float kEpsilon = 1.1920929e-7f;
// In turns, not radians: it is compared after the division by kTurn.
constexpr float kHalfTurnTolerance = 1.5915494e-7f;
// Compared with a squared length, so it stands for a blended row shorter than 0.001.
constexpr float kOppositeRows = 1e-6f;

struct Row {
    float x, y, z;
};

Row rowOf(const Matrix& m, int i) {
    return {m.m[i][0], m.m[i][1], m.m[i][2]};
}
void setRow(Matrix& m, int i, const Row& r) {
    m.m[i][0] = r.x;
    m.m[i][1] = r.y;
    m.m[i][2] = r.z;
}
float length(const Row& r) {
    return std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
}
Row scaled(const Row& r, float k) {
    return {r.x * k, r.y * k, r.z * k};
}
Row lerpRow(const Row& a, const Row& b, float w) {
    return {a.x + (b.x - a.x) * w, a.y + (b.y - a.y) * w, a.z + (b.z - a.z) * w};
}

using LaneRow = kvAnimation::lanes::Row;
using kvAnimation::lanes::sum3;
using kvAnimation::lanes::withLast;

LaneRow load(const Matrix& m, int i) {
    return kvAnimation::lanes::load(m.m[i]);
}
void store(Matrix& m, int i, const LaneRow& r) {
    kvAnimation::lanes::store(m.m[i], r);
}
// Lane i: the length of row i from its squares (x·x + y·y + z·z, left to right). The squares are
// transposed by shuffles: element by element it gathers one lane at a time would spill them.
LaneRow rowLengths(const LaneRow& q0, const LaneRow& q1, const LaneRow& q2) {
    using kvAnimation::lanes::shuffle;
    const LaneRow zero = {};
    // low holds x0 x1 y0 y1 and lowLast x2 0 y2 0, so the second round yields xs = x0 x1 x2 0, and
    // likewise ys and zs. The fourth element of each row drops out here.
    const LaneRow low = shuffle<0, 4, 1, 5>(q0, q1), high = shuffle<2, 6, 3, 7>(q0, q1);
    const LaneRow lowLast = shuffle<0, 4, 1, 5>(q2, zero), highLast = shuffle<2, 6, 3, 7>(q2, zero);
    const LaneRow xs = shuffle<0, 1, 4, 5>(low, lowLast), ys = shuffle<2, 3, 6, 7>(low, lowLast),
                  zs = shuffle<0, 1, 4, 5>(high, highLast);
    return kvAnimation::lanes::sqrt(xs + ys + zs);
}
LaneRow crossLanes(const LaneRow& a, const LaneRow& b) {
    using kvAnimation::lanes::permute;
    // Lane 0 is a.y·b.z - a.z·b.y. Lane 3 subtracts a product from itself, so it is 0 for finite
    // input.
    return permute<1, 2, 0, 3>(a) * permute<2, 0, 1, 3>(b) - permute<2, 0, 1, 3>(a) * permute<1, 2, 0, 3>(b);
}
// As normalised, from the row's squared length.
LaneRow normalisedLanes(const LaneRow& r, float length2) {
    const float len = std::sqrt(length2);
    // A zero or NaN length gives a zero row instead of spreading infinities or NaN into the bone.
    return len > 0.0f ? r * (1.0f / len) : LaneRow{0.0f, 0.0f, 0.0f, 0.0f};
}

// Scale, rotation and translation blended separately. Rare: kept out of blendBone, whose common path
// then needs no stack frame of its own.
[[gnu::noinline]] Matrix blendDecomposed(const Matrix& c, const Matrix& p, float w) {
    Matrix out;
    kvAnimation::vgQuaternion qc, qp;
    Matrix unitC = c, unitP = p;
    float scales[3];
    for (int i = 0; i < 3; ++i) {
        const float lc = length(rowOf(c, i)), lp = length(rowOf(p, i));
        scales[i] = lc + (lp - lc) * w;
        // The lengths are taken out so that the quaternion sees rotation alone; a zero row is left
        // as it is to avoid dividing by zero. Lengths 1 and 3 at w = 0.25 give a scale of 1.5, put
        // back on the rows below.
        setRow(unitC, i, lc > 0.0f ? scaled(rowOf(c, i), 1.0f / lc) : rowOf(c, i));
        setRow(unitP, i, lp > 0.0f ? scaled(rowOf(p, i), 1.0f / lp) : rowOf(p, i));
    }
    kvAnimation::matrixToQuaternion(&qc, &unitC);
    kvAnimation::matrixToQuaternion(&qp, &unitP);
    const kvAnimation::vgQuaternion q = kvAnimation::blend_math::slerp(qc, qp, w);
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z, wx = q.w * q.x, wy = q.w * q.y,
                wz = q.w * q.z;
    // The quaternion's matrix laid out for row vectors: a quarter turn about z has w = z = 0.7071,
    // and its first row becomes (0, 1, 0), as in worldMatrix.
    const Row rows[3] = {{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)},
                         {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)},
                         {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)}};
    for (int i = 0; i < 3; ++i) setRow(out, i, scaled(rows[i], scales[i]));
    setRow(out, 3, lerpRow(rowOf(c, 3), rowOf(p, 3), w));
    return out;
}

}  // namespace

float wrapTurn(float turns) {
    // trunc cuts towards zero, so the rest lies between -1 and 1 and one correction is enough:
    // 1.75 leaves 0.75 and becomes -0.25, -0.75 becomes 0.25, and 0.5 becomes -0.5.
    float rest = turns - std::trunc(turns);
    if (rest < -0.5f) rest += 1.0f;
    if (rest >= 0.5f) rest -= 1.0f;
    return rest;
}

Matrix worldMatrix(const Vector& a, float k, const Vector& t) {
    const float cx = std::cos(a.x * kTurn), sx = std::sin(a.x * kTurn);
    const float cy = std::cos(a.y * kTurn), sy = std::sin(a.y * kTurn);
    const float cz = std::cos(a.z * kTurn), sz = std::sin(a.z * kTurn);
    Matrix m;
    // Each row is the image of one axis: z = 0.25 with k = 2 turns the x axis into about (0, 2,
    // 0).
    m.m[0][0] = k * cy * cz;
    m.m[0][1] = k * cy * sz;
    m.m[0][2] = -k * sy;
    m.m[1][0] = k * (sx * sy * cz - cx * sz);
    m.m[1][1] = k * (sx * sy * sz + cx * cz);
    m.m[1][2] = k * sx * cy;
    m.m[2][0] = k * (cx * sy * cz + sx * sz);
    m.m[2][1] = k * (cx * sy * sz - sx * cz);
    m.m[2][2] = k * cx * cy;
    m.m[3][0] = t.x;
    m.m[3][1] = t.y;
    m.m[3][2] = t.z;
    m.m[3][3] = 1.0f;
    return m;
}

Matrix yawMatrix(float yawTurns, float k, const Vector& t) {
    const float c = std::cos(yawTurns * kTurn), s = std::sin(yawTurns * kTurn);
    // Equals worldMatrix with x and z at zero, with fewer trigonometric calls. The elements not
    // written keep the values of a default-constructed Matrix, so the result depends on those.
    Matrix m;
    m.m[0][0] = k * c;
    m.m[0][2] = -k * s;
    m.m[1][1] = k;
    m.m[2][0] = k * s;
    m.m[2][2] = k * c;
    m.m[3][0] = t.x;
    m.m[3][1] = t.y;
    m.m[3][2] = t.z;
    return m;
}

Matrix affineInverse(const Matrix& m) {
    // Adjugate over determinant in lanes: the adjugate's columns are the crosses D×G, G×A and A×D of
    // the rows A, D, G, each element the same difference of products as written out; the determinant
    // a(ei - fh) - b(di - fg) + c(dh - eg) is A·(D×G) to the bit whenever it is not zero.
    using kvAnimation::lanes::shuffle;
    const LaneRow a = load(m, 0), d = load(m, 1), g = load(m, 2);
    const LaneRow x = crossLanes(d, g), y = crossLanes(g, a), z = crossLanes(a, d);
    const float det = sum3(a * x);
    // The negated comparison also catches NaN. A singular matrix gives the default Matrix, and so
    // does a tiny scale: 1e-16 cubed underflows to a zero determinant.
    if (!(std::fabs(det) > 0.0f) || !std::isfinite(det)) return Matrix{};
    const float r = 1.0f / det;
    const LaneRow xr = x * r, yr = y * r, zr = z * r, zero = {};
    // xr, yr and zr are the columns of the inverse; the shuffles transpose them into rows.
    const LaneRow low = shuffle<0, 4, 1, 5>(xr, yr), lowZ = shuffle<0, 4, 1, 5>(zr, zero);
    const LaneRow high = shuffle<2, 6, 3, 7>(xr, yr), highZ = shuffle<2, 6, 3, 7>(zr, zero);
    const LaneRow rows[3] = {shuffle<0, 1, 4, 5>(low, lowZ), shuffle<2, 3, 6, 7>(low, lowZ),
                             shuffle<0, 1, 4, 5>(high, highZ)};
    const float* t = m.m[3];
    // The old translation must map to the origin, so it goes through the inverted rows and is
    // negated: scale 2 with translation (4, 0, 0) gives (-2, 0, 0).
    const LaneRow translation = -(t[0] * rows[0] + t[1] * rows[1] + t[2] * rows[2]);
    Matrix out;
    for (int i = 0; i < 3; ++i) store(out, i, rows[i]);
    store(out, 3, withLast(translation, 1.0f));
    return out;
}

Vector anglesOf(const Matrix& m) {
    float x, y, z;
    const float m00 = m.m[0][0], m01 = m.m[0][1], m02 = m.m[0][2];
    // With y at a quarter turn, x and z turn about the same axis and cannot be told apart, so z is
    // set to 0 and x takes the whole rotation.
    if (std::fabs(m00) < kEpsilon && std::fabs(m01) < kEpsilon) {
        z = 0.0f;
        y = m02 >= 0.0f ? -0.25f * kTurn : 0.25f * kTurn;
        x = std::atan2(-m.m[2][1], m.m[1][1]);
    } else {
        x = std::atan2(m.m[1][2], m.m[2][2]);
        z = std::atan2(m01, m00);
        // r is the scaled cosine of y. Dividing the larger element keeps the divisor away from
        // zero: m00 = 0 and m01 = 2 give 2 / sin(z) = 2.
        const float r = std::fabs(m00) > std::fabs(m01) ? m00 / std::cos(z) : m01 / std::sin(z);
        y = std::atan2(-m02, r);
    }
    Vector out{wrapTurn(x / kTurn), wrapTurn(y / kTurn), wrapTurn(z / kTurn), 0.0f};
    // (x, y, z) and (x + 0.5, 0.5 - y, z + 0.5) are the same orientation. A pure yaw of 0.4 first
    // comes out as (-0.5, 0.1, -0.5) and is turned back into (0, 0.4, 0) here.
    if (std::fabs(std::fabs(out.x) - 0.5f) < kHalfTurnTolerance) {
        out.x = wrapTurn(out.x + 0.5f);
        out.y = wrapTurn(0.5f - out.y);
        out.z = wrapTurn(out.z + 0.5f);
    }
    return out;
}

Vector translationOf(const Matrix& m) {
    return {m.m[3][0], m.m[3][1], m.m[3][2], 1.0f};
}

Matrix blendBone(const Matrix& c, const Matrix& p, float w) {
    // In lanes, each element as the row-by-row form computes it: lerps a + (b - a)·w, lengths
    // sqrt(x·x + y·y + z·z), crosses and scalings lane by lane.
    const LaneRow c0 = load(c, 0), p0 = load(p, 0);
    const LaneRow first = c0 + (p0 - c0) * w;
    const float firstLength2 = sum3(first * first);
    if (firstLength2 < kOppositeRows) return blendDecomposed(c, p, w);
    const LaneRow c1 = load(c, 1), c2 = load(c, 2), p1 = load(p, 1), p2 = load(p, 2);
    const LaneRow lc = rowLengths(c0 * c0, c1 * c1, c2 * c2), lp = rowLengths(p0 * p0, p1 * p1, p2 * p2);
    // Lengths are blended apart from directions because a blend of directions shortens: two unit
    // rows at a right angle meet halfway at length 0.707, which would shrink the bone.
    const LaneRow lengths = lc + (lp - lc) * w;
    const LaneRow second = c1 + (p1 - c1) * w;
    const LaneRow x = normalisedLanes(first, firstLength2);
    const LaneRow xCrossSecond = crossLanes(x, second);
    // The first row keeps its blended direction and the second only fixes the plane. The third
    // rows contribute nothing but their lengths, since z comes from the cross product.
    const LaneRow z = normalisedLanes(xCrossSecond, sum3(xCrossSecond * xCrossSecond));
    // z and x are perpendicular unit rows, so y needs no normalising.
    const LaneRow y = crossLanes(z, x);
    const LaneRow c3 = load(c, 3), p3 = load(p, 3);
    Matrix out;
    store(out, 0, withLast(x * lengths[0], 0.0f));
    store(out, 1, withLast(y * lengths[1], 0.0f));
    store(out, 2, withLast(z * lengths[2], 0.0f));
    store(out, 3, withLast(c3 + (p3 - c3) * w, 1.0f));
    return out;
}

}  // namespace fighter_pose
