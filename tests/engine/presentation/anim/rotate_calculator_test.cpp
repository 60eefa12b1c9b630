// The rotate calculators of the helper bones: the worked cases of their maths, the fallbacks of
// missing inputs and degenerate directions, and their statuses.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "presentation/anim/anim_status.h"
#include "presentation/anim/blend_math.h"
#include "presentation/anim/maincalc_abstract.h"
#include "presentation/anim/maincalc_rotate_aim.h"
#include "presentation/anim/maincalc_rotate_interp.h"
#include "presentation/anim/maincalc_rotate_offset.h"
#include "tools/datatool/nhb_writer.h"

namespace {

using kvAnimation::vgQuaternion;
using kvAnimation::vgVector;
namespace status = kvAnimation::anim_status;

// Radians in one degree: multiply to get radians, divide to get degrees.
constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;

// Quaternion of a turn about an axis, in a vgVector because the calculators take their inputs as
// such. The axis must have length 1, or the result is not a unit quaternion. The half angle goes
// in: 60 degrees about X gives sin 30 = 0.5 for x and cos 30 = 0.866 for w.
vgVector aboutAxis(float x, float y, float z, float radians) {
    const float s = std::sin(radians / 2);
    return {x * s, y * s, z * s, std::cos(radians / 2)};
}

// Parameter words as the helper-bone data holds them.
std::vector<uint8_t> parameterBytes(const std::vector<uint32_t>& words) {
    // Four bytes per word, copied in the machine's own byte order.
    std::vector<uint8_t> bytes(words.size() * 4);
    std::memcpy(bytes.data(), words.data(), bytes.size());
    return bytes;
}

// The angle of q's rotation in degrees and the sign-free alignment with an axis.
float angleDegrees(const vgVector& q) {
    // The absolute value makes q and -q give the same angle, so the result lies between 0 and 180.
    // The cap at 1 is needed because rounding can push |w| slightly above it, where acos returns
    // NaN. Example: w = 0.866 gives 2 x 30 = 60 degrees.
    return 2.0f * std::acos(std::fmin(1.0f, std::fabs(q.w))) / kDegree;
}

// False if one component is NaN or infinite.
bool finite(const vgVector& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

// The pointers lead into the object's own values, so a copy would still write into the original;
// each test uses its object in place. Setting a pointer to null takes that output away from the
// calculator.
struct Outputs {
    vgVector values[2];
    vgVector* pointers[2] = {&values[0], &values[1]};
};

// Components stand in the order x, y, z, w, with the real part last.
struct ProductCase {
    const char* name;
    vgQuaternion a, b, product;
};

class QuaternionProduct : public ::testing::TestWithParam<ProductCase> {};

// Every term of the products below is exact, so each must come out to the bit, signs of zero too.
TEST_P(QuaternionProduct, IsTheHamiltonProduct) {
    // The order of the operands matters: i x j is k, but j x i is -k, and the first two cases tell
    // the two apart.
    const vgQuaternion q = kvAnimation::blend_math::multiply(GetParam().a, GetParam().b);
    const vgQuaternion& expected = GetParam().product;
    // Compares bytes, since == takes +0 and -0 for equal. The message prints the sign bits for the
    // same reason: both zeros can be the only difference.
    EXPECT_EQ(std::memcmp(&q, &expected, sizeof q), 0)
        << q.x << " " << q.y << " " << q.z << " " << q.w << " (signbits " << std::signbit(q.x)
        << std::signbit(q.y) << std::signbit(q.z) << std::signbit(q.w) << ")";
}

// The "general" row by hand: w = 4x8 - 1x5 - 2x6 - 3x7 = -6, and x = 4x5 + 1x8 + 2x7 - 3x6 = 24.
// Small whole numbers keep each term exact in a float.
INSTANTIATE_TEST_SUITE_P(
    Worked, QuaternionProduct,
    ::testing::Values(ProductCase{"iTimesJIsK", {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}},
                      ProductCase{"jTimesIIsMinusK", {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, -1, 0}},
                      ProductCase{"jTimesKIsI", {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}},
                      ProductCase{"kTimesIIsJ", {0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}},
                      ProductCase{"iTimesIIsMinusOne", {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, -1}},
                      ProductCase{"general", {1, 2, 3, 4}, {5, 6, 7, 8}, {24, 48, 48, -6}},
                      // w b.w - x b.x - ... with every product +0 or -0: +0 - (+0) is +0, -0 - (+0) is -0.
                      ProductCase{"zeroSigns", {0, 0, 0, -0.0f}, {0, 0, 0, 1}, {0, 0, 0, -0.0f}},
                      ProductCase{"negativeZeroTerms", {-0.0f, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Halfway between 170 and -170 degrees is 180 by the short way of 20 degrees. Averaging the raw
// angles would give 0, the opposite direction.
TEST(RotateInterp, EulerModeTakesTheShorterWayAcross180Degrees) {
    kvAnimation::CMaincalcRotateInterp calculator;
    calculator.declare();
    const auto params = parameterBytes(datatool::nhbInterpolateParameters(0, {0.5f, 0.5f, 0.5f}));
    const vgVector a = aboutAxis(1, 0, 0, 170 * kDegree);
    const vgVector b = aboutAxis(1, 0, 0, -170 * kDegree);
    const vgVector c{0, 0, 0, 1};
    // Slots without an initializer are null, which a calculator reads as an input that is not
    // there.
    const vgVector* inputs[8] = {&a, &b, &c};
    Outputs out;
    ASSERT_EQ(calculator.compute(params.data(), inputs, out.pointers), status::kOk);
    EXPECT_NEAR(angleDegrees(out.values[0]), 180.0f, 0.05f);
    // The half turn must be about X; its sign is free, since x = 1 and x = -1 are the same half
    // turn.
    EXPECT_NEAR(std::fabs(out.values[0].x), 1.0f, 1e-3f);
    // The identity axis rotation: output 1 is the reference itself.
    EXPECT_NEAR(out.values[1].w, 1.0f, 1e-6f);
}

// Euler mode from the identity: each angle of the target is scaled by its axis weight. The turns
// about one axis leave the other angles at zero; the half turns have a zero angle term against a
// negative cosine term, which is a half turn and not zero.
struct EulerCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    vgVector target;
    // For the X, Y and Z angles in that order.
    std::array<float, 3> weights;
    vgVector expected;
};

class RotateInterpEuler : public ::testing::TestWithParam<EulerCase> {};

TEST_P(RotateInterpEuler, ScalesEachAngleFromTheIdentity) {
    kvAnimation::CMaincalcRotateInterp calculator;
    calculator.declare();
    const std::array<float, 3>& w = GetParam().weights;
    const auto params = parameterBytes(datatool::nhbInterpolateParameters(0, {w[0], w[1], w[2]}));
    // With both the start and the reference at the identity, the turn to be scaled is the target
    // itself.
    const vgVector a{0, 0, 0, 1};
    const vgVector c{0, 0, 0, 1};
    const vgVector* inputs[8] = {&a, &GetParam().target, &c};
    Outputs out;
    ASSERT_EQ(calculator.compute(params.data(), inputs, out.pointers), status::kOk);
    const vgVector& q = out.values[0];
    // The dot product of two unit quaternions is the cosine of half the angle between the
    // rotations, so 1 means equal. The tolerance of 1e-5 lets through a difference of about half a
    // degree.
    const vgVector& e = GetParam().expected;
    // q and -q are one rotation.
    EXPECT_NEAR(std::fabs(q.x * e.x + q.y * e.y + q.z * e.z + q.w * e.w), 1.0f, 1e-5f)
        << q.x << " " << q.y << " " << q.z << " " << q.w;
}

// In "quarterAboutZ" the Z weight turns -80 into -20 degrees, while the X and Y weights act on
// angles that are zero. "wholeOfAnyTurn" turns about (1, 2, 3) brought to length 1, so all three
// angles take part; with weights of 1 the split into angles and the way back must return the same
// rotation.
INSTANTIATE_TEST_SUITE_P(
    Worked, RotateInterpEuler,
    ::testing::Values(
        EulerCase{"halfAboutX", aboutAxis(1, 0, 0, 60 * kDegree), {0.5f, 0.5f, 0.5f}, aboutAxis(1, 0, 0, 30 * kDegree)},
        EulerCase{"halfAboutY", aboutAxis(0, 1, 0, 60 * kDegree), {0.5f, 0.5f, 0.5f}, aboutAxis(0, 1, 0, 30 * kDegree)},
        EulerCase{"quarterAboutZ", aboutAxis(0, 0, 1, -80 * kDegree), {1, 1, 0.25f}, aboutAxis(0, 0, 1, -20 * kDegree)},
        EulerCase{"wholeOfAnyTurn", aboutAxis(0.26726124f, 0.5345225f, 0.8017837f, 50 * kDegree), {1, 1, 1},
                  aboutAxis(0.26726124f, 0.5345225f, 0.8017837f, 50 * kDegree)},
        EulerCase{"halfTurnAboutX", {1, 0, 0, 0}, {1, 1, 1}, {1, 0, 0, 0}},
        EulerCase{"halfTurnAboutY", {0, 1, 0, 0}, {1, 1, 1}, {0, 1, 0, 0}},
        EulerCase{"halfTurnAboutZ", {0, 0, 1, 0}, {1, 1, 1}, {0, 0, 1, 0}},
        EulerCase{"identity", {0, 0, 0, 1}, {0.5f, 0.5f, 0.5f}, {0, 0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The three weights differ so that the result tells which one was used: of 80 degrees, 0.25 leaves
// 20, while 0.1 would leave 8 and 0.9 would leave 72.
TEST(RotateInterp, AxisWeightedModeAboutYUsesTheYWeight) {
    kvAnimation::CMaincalcRotateInterp calculator;
    calculator.declare();
    const auto params = parameterBytes(datatool::nhbInterpolateParameters(2, {0.1f, 0.25f, 0.9f}));
    const vgVector a{0, 0, 0, 1};
    const vgVector b = aboutAxis(0, 1, 0, 80 * kDegree);
    const vgVector c = aboutAxis(0, 0, 1, 30 * kDegree);  // the reference turns both; the result follows it
    const vgQuaternion cq{c.x, c.y, c.z, c.w};
    // C stands on the left, so conj(C) x input gives back a and b exactly as written above; with C
    // on the right the turn between them would no longer be about Y as seen from the reference.
    const vgQuaternion aq = kvAnimation::blend_math::multiply(cq, {a.x, a.y, a.z, a.w});
    const vgQuaternion bq = kvAnimation::blend_math::multiply(cq, {b.x, b.y, b.z, b.w});
    const vgVector inA{aq.x, aq.y, aq.z, aq.w}, inB{bq.x, bq.y, bq.z, bq.w};
    const vgVector* inputs[8] = {&inA, &inB, &c};
    Outputs out;
    ASSERT_EQ(calculator.compute(params.data(), inputs, out.pointers), status::kOk);
    // conj(C) x output = 20 degrees about Y: a quarter of the way.
    const vgQuaternion o{out.values[0].x, out.values[0].y, out.values[0].z, out.values[0].w};
    // Takes the reference off again: conj(C) x (C x r) = r.
    const vgQuaternion relative =
        kvAnimation::blend_math::multiply(kvAnimation::blend_math::conjugate(cq), o);
    // No absolute value here, so the sign of w counts too: a result of -r would read as 340
    // degrees instead of 20.
    EXPECT_NEAR(2.0f * std::acos(relative.w) / kDegree, 20.0f, 0.05f);
    // X and Z parts near zero mean that the turn is still purely about Y.
    EXPECT_NEAR(relative.x, 0.0f, 1e-5f);
    EXPECT_NEAR(relative.z, 0.0f, 1e-5f);
    // The axis is the up direction itself: the fallback keeps output 1 finite.
    EXPECT_TRUE(finite(out.values[1]));
}

// Two pure turns, each lying wholly in one half of the split, show which weight applies to which
// half.
TEST(RotateInterp, SwingTwistSplitsAtTheXAxis) {
    kvAnimation::CMaincalcRotateInterp calculator;
    calculator.declare();
    // Twist about X weighs wx, a swing about Z weighs wz.
    const auto params = parameterBytes(datatool::nhbInterpolateParameters(1, {0.5f, 0.0f, 1.0f}));
    const vgVector a{0, 0, 0, 1};
    const vgVector c{0, 0, 0, 1};
    // Shared by both calls. The expected angles differ, so a value left over from the first call
    // cannot pass for the second.
    Outputs out;
    // All twist: 60 degrees x 0.5 = 30.
    const vgVector twist = aboutAxis(1, 0, 0, 60 * kDegree);
    const vgVector* twistInputs[8] = {&a, &twist, &c};
    ASSERT_EQ(calculator.compute(params.data(), twistInputs, out.pointers), status::kOk);
    EXPECT_NEAR(angleDegrees(out.values[0]), 30.0f, 0.05f);
    // All swing, about Z: 50 degrees x 1 = 50. Were it taken for a twist, the X weight would leave
    // 25.
    const vgVector swing = aboutAxis(0, 0, 1, 50 * kDegree);
    const vgVector* swingInputs[8] = {&a, &swing, &c};
    ASSERT_EQ(calculator.compute(params.data(), swingInputs, out.pointers), status::kOk);
    EXPECT_NEAR(angleDegrees(out.values[0]), 50.0f, 0.05f);
}

TEST(RotateOffset, IdentityOffsetReturnsItsInput) {
    kvAnimation::CMaincalcRotateOffset calculator;
    calculator.declare();
    const auto params = parameterBytes(datatool::nhbOffsetParameters({0, 0, 0, 1}));
    // The axis has length 1 (0.36 + 0.64), so the input is a unit quaternion.
    const vgVector in = aboutAxis(0.6f, 0.0f, 0.8f, 1.1f);
    const vgVector* inputs[8] = {&in};
    Outputs out;
    ASSERT_EQ(calculator.compute(params.data(), inputs, out.pointers), status::kOk);
    // Compared component by component, with no allowance for the sign: the input must come back
    // itself, not its negative, although both are the same rotation.
    EXPECT_FLOAT_EQ(out.values[0].x, in.x);
    EXPECT_FLOAT_EQ(out.values[0].y, in.y);
    EXPECT_FLOAT_EQ(out.values[0].z, in.z);
    EXPECT_FLOAT_EQ(out.values[0].w, in.w);
}

TEST(RotateAim, TurnsXOntoTheAimWithYTowardsUp) {
    kvAnimation::CMaincalcRotateAim calculator;
    calculator.declare();
    const auto params = parameterBytes(datatool::nhbAimParameters(0, 0, {1, 0, 0, 1}, {0, 1, 0, 1}));
    // The points give directions by their difference: to - from = (0, 0, 2), which is +Z, and upTo
    // - upFrom = +Y. A shared position such as (1, 1, 1) must cancel out.
    const vgVector from{1, 1, 1, 1}, to{1, 1, 3, 1}, upFrom{0, 0, 0, 1}, upTo{0, 1, 0, 1};
    // The third slot stays empty, and the call must still return kOk in this setting; the two up
    // points follow in slots 3 and 4.
    const vgVector* inputs[8] = {&from, &to, nullptr, &upFrom, &upTo};
    Outputs out;
    ASSERT_EQ(calculator.compute(params.data(), inputs, out.pointers), status::kOk);
    // X onto +Z with Y kept: 90 degrees about -Y.
    const vgQuaternion q{out.values[0].x, out.values[0].y, out.values[0].z, out.values[0].w};
    // Rotating the axes themselves checks the effect of the quaternion, so its sign does not
    // matter.
    const vgVector x = kvAnimation::rotateVector(q, {1, 0, 0, 1});
    const vgVector y = kvAnimation::rotateVector(q, {0, 1, 0, 1});
    // A rotated unit vector keeps its length, so one component near 1 leaves the others near 0.
    EXPECT_NEAR(x.z, 1.0f, 1e-5f);
    EXPECT_NEAR(y.y, 1.0f, 1e-5f);
}

// One compute() call with inputs, output or mode that the calculator cannot use in the normal way,
// and the status it must answer with.
struct FallbackCase {
    const char* name;
    int calculator;  // 1 aim, 2 interpolate, 3 offset
    // The parameter words as the data tool writes them for that calculator; parameterBytes() turns
    // them into bytes.
    std::vector<uint32_t> params;
    int inputs;  // how many leading inputs are present (all at one value)
    vgVector value;
    // False passes a null pointer for output 0.
    bool output0;
    uint32_t expected;
};

class CalculatorFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(CalculatorFallback, WritesAFiniteFallbackWithItsStatus) {
    const FallbackCase& c = GetParam();
    kvAnimation::CMaincalcRotateAim aim;
    kvAnimation::CMaincalcRotateInterp interp;
    kvAnimation::CMaincalcRotateOffset offset;
    // Indexed by the case's calculator number, which starts at 1; slot 0 only fills the gap and
    // must not be chosen by a case.
    kvAnimation::CMaincalcAbstract* calculators[] = {nullptr, &aim, &interp, &offset};
    kvAnimation::CMaincalcAbstract& calculator = *calculators[c.calculator];
    calculator.declare();
    const auto params = parameterBytes(c.params);
    const vgVector* inputs[8] = {};
    // The present inputs share one address, so points that should span a direction coincide and
    // their difference is zero.
    for (int i = 0; i < c.inputs; ++i) inputs[i] = &c.value;
    Outputs out;
    // Four nines have length 18, so an output that the calculator left alone fails the length
    // check below.
    out.values[0] = {9, 9, 9, 9};
    if (!c.output0) out.pointers[0] = nullptr;
    EXPECT_EQ(calculator.compute(params.data(), inputs, out.pointers), c.expected);
    // With an unknown mode only the status is checked, not what output 0 holds. Without output 0
    // there is nothing to look at.
    if (c.output0 && c.expected != status::kCalculatorUnknownMode) {
        EXPECT_TRUE(finite(out.values[0]));
        const float length = std::sqrt(out.values[0].x * out.values[0].x + out.values[0].y * out.values[0].y +
                                       out.values[0].z * out.values[0].z + out.values[0].w * out.values[0].w);
        // Finite is not enough: the fallback must still be a rotation, so its length must be 1.
        EXPECT_NEAR(length, 1.0f, 1e-5f);
    }
    // Null parameters give kBadArgument in each row, also in those whose inputs or output are
    // missing, so this check outranks the others.
    EXPECT_EQ(calculator.compute(nullptr, inputs, out.pointers), status::kBadArgument);
}

// The two rows without output 0 have no inputs either and expect kNoData: a missing output is
// reported before a missing input. "interpMissingReference" fills slots 0 and 1 only, leaving the
// reference in slot 2 null. In "interpSwingTwistNoRotation" the turn is zero and has no axis of
// its own, yet the status is kOk.
INSTANTIATE_TEST_SUITE_P(Cases, CalculatorFallback,
                         ::testing::Values(
                             // Both directions default to X: parallel, so the side axis falls back.
                             FallbackCase{"aimWithoutInputs",
                                          1,
                                          datatool::nhbAimParameters(0, 0, {1, 0, 0, 1}, {0, 1, 0, 1}),
                                          0,
                                          {},
                                          true,
                                          status::kCalculatorMissingInput},
                             // Aim and up from the same point: zero-length vectors.
                             FallbackCase{"aimZeroLength",
                                          1,
                                          datatool::nhbAimParameters(0, 0, {1, 0, 0, 1}, {0, 1, 0, 1}),
                                          6,
                                          {1, 2, 3, 1},
                                          true,
                                          status::kOk},
                             FallbackCase{"aimUnknownUpMode",
                                          1,
                                          datatool::nhbAimParameters(0, 5, {1, 0, 0, 1}, {0, 1, 0, 1}),
                                          6,
                                          {1, 2, 3, 1},
                                          true,
                                          status::kCalculatorUnknownMode},
                             FallbackCase{"interpMissingReference",
                                          2,
                                          datatool::nhbInterpolateParameters(0, {0.5f, 0.5f, 0.5f}),
                                          2,
                                          {0, 0, 0, 1},
                                          true,
                                          status::kCalculatorMissingInput},
                             FallbackCase{"interpMissingOutput",
                                          2,
                                          datatool::nhbInterpolateParameters(0, {0.5f, 0.5f, 0.5f}),
                                          0,
                                          {},
                                          false,
                                          status::kNoData},
                             FallbackCase{"interpUnknownMode",
                                          2,
                                          datatool::nhbInterpolateParameters(3, {0.5f, 0.5f, 0.5f}),
                                          3,
                                          {0, 0, 0, 1},
                                          true,
                                          status::kCalculatorUnknownMode},
                             // No rotation between A and B: output 1 is the reference.
                             FallbackCase{"interpSwingTwistNoRotation",
                                          2,
                                          datatool::nhbInterpolateParameters(1, {0.5f, 0.5f, 0.5f}),
                                          3,
                                          {0, 0, 0, 1},
                                          true,
                                          status::kOk},
                             FallbackCase{"offsetMissingInput",
                                          3,
                                          datatool::nhbOffsetParameters({0, 0, 0, 1}),
                                          0,
                                          {},
                                          true,
                                          status::kCalculatorMissingInput},
                             FallbackCase{"offsetMissingOutput",
                                          3,
                                          datatool::nhbOffsetParameters({0, 0, 0, 1}),
                                          0,
                                          {},
                                          false,
                                          status::kNoData}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
