// The pose output's group updates: parents first, the three scale modes, groups 1-3 hanging from
// bone 0, and updates that leave every other matrix alone.
#include "presentation/anim/pose_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "model_bone_data_fixture.h"
#include "pose_fixture.h"
#include "presentation/anim/anim_status.h"
#include "presentation/anim/pose_output_ex.h"

namespace {

using namespace anim_test;
using kvAnimation::CPoseOutput;
using kvAnimation::CPoseOutputEx;
namespace status = kvAnimation::anim_status;

class PoseOutput : public LibraryHeapTest {};

// Going through the bones in index order would place bone 1 against a matrix of bone 2 that is not
// there yet. With parents first, the translations add up along the chain: root z 5, plus bone 2's
// y 2, plus bone 1's x 1, gives (1, 2, 5) for bone 1.
TEST_F(PoseOutput, ParentWithLargerIndexIsComputedFirst) {
    // Bone 1 hangs from bone 2, which comes after it.
    const BuiltBoneData data(
        skeleton({bone("root", kRoot), bone("late", 2, {1, 0, 0}), bone("mid", 0, {0, 2, 0})}));
    CPoseOutput output;
    ASSERT_EQ(output.setup(data.get(), 1.0f), status::kOk);
    std::vector<vgMatrix44> matrices(3);
    vgMatrix44 root;
    root.m[3][2] = 5.0f;
    ASSERT_EQ(output.updateGroup0(matrices.data(), &root), status::kOk);
    EXPECT_FLOAT_EQ(translationOf(matrices[2]).y, 2.0f);
    EXPECT_FLOAT_EQ(translationOf(matrices[1]).x, 1.0f);
    EXPECT_FLOAT_EQ(translationOf(matrices[1]).y, 2.0f);
    EXPECT_FLOAT_EQ(translationOf(matrices[1]).z, 5.0f);
    // The computed marks serve a single update; one left set here would be seen by the next call.
    for (uint32_t b = 0; b < 3; ++b) EXPECT_FALSE(output.isComputed(b)) << b;
}

// One row of the scale mode table: the mode set on the child, the scale given to its parent, and
// what must come out for the child, which has an offset of (1, 0, 0) and no scale of its own.
struct ScaleModeCase {
    const char* name;
    uint32_t mode;
    std::array<float, 3> parentScale;
    float axisLength;    // of the child's rows in model space
    float translationX;  // of the child's origin
};

// Adds the parameter through WithParamInterface, because PoseOutput already brings the gtest Test
// base and TestWithParam would bring a second one.
class PoseOutputScaleMode : public PoseOutput, public ::testing::WithParamInterface<ScaleModeCase> {};

TEST_P(PoseOutputScaleMode, ChildAxesAndOrigin) {
    const ScaleModeCase& c = GetParam();
    const BuiltBoneData data(
        skeleton({bone("root", kRoot), bone("parent", 0, {0, 0, 0}, {0, 0, 0}, c.parentScale),
                  bone("child", 1, {1, 0, 0})}));
    CPoseOutput output;
    ASSERT_EQ(output.setup(data.get(), 1.0f), status::kOk);
    // The mode is written straight into the child's entry, so this must come after setup, which
    // makes the entries, and before the update that reads them.
    output.getEntries()[2].scaleMode = c.mode;
    std::vector<vgMatrix44> matrices(3);
    ASSERT_EQ(output.updateGroup0(matrices.data(), nullptr), status::kOk);
    // Rows 1 and 2 are measured but not row 0: in the zero-row cases the parent's x scale of 0
    // flattens the child's row 0, while the other two rows still come out 3 long.
    EXPECT_NEAR(rowLength3(matrices[2], 1), c.axisLength, 1e-5f);
    EXPECT_NEAR(rowLength3(matrices[2], 2), c.axisLength, 1e-5f);
    EXPECT_NEAR(translationOf(matrices[2]).x, c.translationX, 1e-5f);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits or underscores. In the parentLocal case the child's axes are divided
// by 2 and then multiplied by the parent's 2, giving 1, while its origin goes through the parent
// undivided: 1 * 2 = 2.
INSTANTIATE_TEST_SUITE_P(Modes, PoseOutputScaleMode,
                         ::testing::Values(
                             // No compensation: the parent's scale reaches the child's axes.
                             ScaleModeCase{"none", 0, {2, 2, 2}, 2.0f, 2.0f},
                             // The parent's local scale is taken out of the axes, not of the origin.
                             ScaleModeCase{"parentLocal", 2, {2, 2, 2}, 1.0f, 2.0f},
                             // A zero-length parent row: the product is 0, so mode 1 acts as mode 0.
                             ScaleModeCase{"zeroRow", 1, {0, 3, 3}, 3.0f, 0.0f},
                             ScaleModeCase{"zeroRowMode0", 0, {0, 3, 3}, 3.0f, 0.0f},
                             // An unknown mode acts as none.
                             ScaleModeCase{"unknown", 7, {2, 2, 2}, 2.0f, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// One bone's placement written out element by element: Rot·diag(1/B), each row i < 3 scaled by Bi·Si
// (Si alone without a parent), times the parent's matrix, every sum left to right.
vgMatrix44 placedByElements(const kvAnimation::PoseEntry& e, const vgMatrix44& parent,
                            const vgVector& parentScale, bool hasParent) {
    const float x = e.rotation.x, y = e.rotation.y, z = e.rotation.z, w = e.rotation.w;
    float l[4][4] = {{1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y + w * z), 2.0f * (x * z - w * y), 0.0f},
                     {2.0f * (x * y - w * z), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z + w * x), 0.0f},
                     {2.0f * (x * z + w * y), 2.0f * (y * z - w * x), 1.0f - 2.0f * (x * x + y * y), 0.0f},
                     {e.translation.x, e.translation.y, e.translation.z, 1.0f}};
    const float s[3] = {e.scale.x, e.scale.y, e.scale.z};
    float b[3] = {1.0f, 1.0f, 1.0f};
    const auto& p = parent.m;
    // A parentless bone has nothing to compensate for, so its mode is ignored. Modes other than
    // these two leave b at 1, which makes the row factor below the bone's own scale alone.
    const bool compensates = hasParent && (e.scaleMode == CPoseOutput::kScaleParentMatrix ||
                                           e.scaleMode == CPoseOutput::kScaleParentLocal);
    if (compensates) {
        for (int i = 0; i < 3; ++i) {
            // Mode 2 takes the divisor from the parent entry's own scale. Mode 1 measures the rows
            // of the parent's finished matrix, which also carry the scale of everything above it,
            // and counts the fourth column too; that matters when the root matrix has values
            // there.
            b[i] = e.scaleMode == CPoseOutput::kScaleParentLocal
                       ? (&parentScale.x)[i]
                       : std::sqrt(p[i][0] * p[i][0] + p[i][1] * p[i][1] + p[i][2] * p[i][2] +
                                   p[i][3] * p[i][3]);
        }
        const float product = b[0] * b[1] * b[2];
        // A product this close to zero turns compensation off for all three axes, which avoids
        // dividing by zero. It is the product that counts, not the single factors: a uniform 0.005
        // gives 1.25e-7 and is treated as zero too. Negative scales such as (-2, 1, 1) still
        // compensate.
        if (-1e-6f < product && product < 1e-6f) {
            b[0] = b[1] = b[2] = 1.0f;
        } else {
            // Divides by column, which undoes the parent's scale along the parent's axes. The row
            // factor below then puts it back along the child's axes in mode 1. With a parent
            // scaled (2, 1, 1) and a child turned 90 degrees about z, row 0 is (0, 1, 0), becomes
            // (0, 2, 0) and stays so through the parent: the child's x axis is 2 long, where mode
            // 0 would give 1.
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) l[i][j] /= b[j];
            }
            // In mode 2 the parent's scale is only taken out, so the row factor must not put it
            // back. This has to follow the division, which still needs the real values.
            if (e.scaleMode == CPoseOutput::kScaleParentLocal) b[0] = b[1] = b[2] = 1.0f;
        }
    }
    // Row 3 is left out, so neither the bone's scale nor the compensation touches its translation.
    // The factor is multiplied together first and then applied to the whole row, fourth element
    // included: another grouping could round differently, and a negative factor turns that 0 into
    // -0.
    for (int i = 0; i < 3; ++i) {
        const float k = hasParent ? b[i] * s[i] : s[i];
        for (float& v : l[i]) v *= k;
    }
    vgMatrix44 out;
    for (int i = 0; i < 4; ++i) {
        // All four products are added in this order, even those with a zero factor. Float addition
        // is not associative and a dropped zero term can change the sign of a zero, so a shorter
        // or regrouped sum could fail the byte comparison.
        for (int j = 0; j < 4; ++j)
            out.m[i][j] = l[i][0] * p[0][j] + l[i][1] * p[1][j] + l[i][2] * p[2][j] + l[i][3] * p[3][j];
    }
    return out;
}

// Compares three chained bones with the reference formula over random poses. The generator has a
// fixed seed, so a failing round number leads back to the same pose, as long as the draws keep
// their order.
TEST_F(PoseOutput, PlacementIsTheElementWiseFormulaToTheBit) {
    // The battle's digests rest on every bone coming out the same to the bit, whatever the lanes.
    const BuiltBoneData data(skeleton({bone("root", kRoot), bone("parent", 0), bone("child", 1)}));
    CPoseOutput output;
    ASSERT_EQ(output.setup(data.get(), 1.0f), status::kOk);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> value(-2.0f, 2.0f);
    const auto randomEntry = [&](kvAnimation::PoseEntry& e, uint32_t mode) {
        e.translation = {value(random), value(random), value(random), 1.0f};
        const float qx = value(random), qy = value(random), qz = value(random), qw = value(random);
        const float n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
        // Dividing by the length makes a unit quaternion, which the rotation formula in
        // placedByElements takes for granted.
        e.rotation = {qx / n, qy / n, qz / n, qw / n};
        // Now and then a zero scale, so that the compensation meets a zero product.
        const auto scale = [&] { return random() % 16 == 0 ? 0.0f : value(random); };
        e.scale = {scale(), scale(), scale(), 1.0f};
        e.scaleMode = mode;
    };
    // All sixteen elements are random, so the fourth column is not the usual 0, 0, 0, 1 and an
    // update that assumes it would differ from the formula.
    vgMatrix44 root;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) root.m[i][j] = value(random);
    }
    for (uint32_t round = 0; round < 600; ++round) {
        // The mode cycles with the round, so the 600 rounds give each of the four values 150
        // poses, shared by all three bones in a round.
        const uint32_t mode = round % 4;  // 3 acts as none
        kvAnimation::PoseEntry* entries = output.getEntries();
        for (uint32_t b = 0; b < 3; ++b) randomEntry(entries[b], mode);
        std::vector<vgMatrix44> matrices(3);
        ASSERT_EQ(output.updateGroup0(matrices.data(), &root), status::kOk);
        ASSERT_TRUE(sameBytes(matrices[0], placedByElements(entries[0], root, {}, false))) << round;
        // Each bone's parent is the bone before it. The expected value starts from the matrix the
        // update itself wrote for that parent, already checked one step earlier, so a failure
        // names the bone where the difference first appears.
        for (uint32_t b = 1; b < 3; ++b) {
            const vgMatrix44 expected =
                placedByElements(entries[b], matrices[b - 1], entries[b - 1].scale, true);
            ASSERT_TRUE(sameBytes(matrices[b], expected)) << round << " bone " << b;
        }
    }
}

TEST_F(PoseOutput, KeptLocalRowsFollowEveryChangeOfTheirInputs) {
    // A bone's scaled rotation rows are kept from one update to the next; whatever changes between
    // them, each bone still comes out as the element-wise formula gives it, to the bit.
    using kvAnimation::PoseEntry;
    // One change of input: before prepares the entries ahead of the first update, and after makes
    // the change between the first update and the second. Both are plain function pointers, so the
    // lambdas given for them can't capture anything.
    struct Case {
        const char* name;
        void (*before)(PoseEntry* e);
        void (*after)(PoseEntry* e, vgMatrix44& root);
    };
    const auto none = [](PoseEntry*) {};
    // The changes are chosen to slip past a careless check for reuse. One-unit steps defeat a
    // tolerance, and 0 turning into -0 defeats a comparison with ==. The last two cases alter
    // nothing in the compensating bone's own entry, only the parent's scale or matrix that its
    // divisors come from.
    const Case cases[] = {
        {"root moves", none, [](PoseEntry*, vgMatrix44& root) { root.m[3][0] += 0.5f; }},
        {"root turns", none, [](PoseEntry*, vgMatrix44& root) { root.m[0][1] = 0.25f; }},
        {"rotation by one unit", none,
         [](PoseEntry* e, vgMatrix44&) { e[1].rotation.x = std::nextafter(e[1].rotation.x, 1.0f); }},
        {"rotation w by one unit", none,
         [](PoseEntry* e, vgMatrix44&) { e[2].rotation.w = std::nextafter(e[2].rotation.w, 0.0f); }},
        {"rotation zero turns negative", none, [](PoseEntry* e, vgMatrix44&) { e[0].rotation.x = -0.0f; }},
        {"scale by one unit", none,
         [](PoseEntry* e, vgMatrix44&) { e[2].scale.z = std::nextafter(e[2].scale.z, 10.0f); }},
        {"scale negated", none, [](PoseEntry* e, vgMatrix44&) { e[1].scale.x = -e[1].scale.x; }},
        {"translation only", none, [](PoseEntry* e, vgMatrix44&) { e[2].translation.y += 1.0f; }},
        {"parent-local mode", none, [](PoseEntry* e, vgMatrix44&) { e[2].scaleMode = 2; }},
        {"parent-matrix mode", none, [](PoseEntry* e, vgMatrix44&) { e[1].scaleMode = 1; }},
        {"unknown mode acts as none", none, [](PoseEntry* e, vgMatrix44&) { e[2].scaleMode = 3; }},
        {"back to no compensation", [](PoseEntry* e) { e[2].scaleMode = 2; },
         [](PoseEntry* e, vgMatrix44&) { e[2].scaleMode = 0; }},
        {"parent's scale under parent-local mode", [](PoseEntry* e) { e[2].scaleMode = 2; },
         [](PoseEntry* e, vgMatrix44&) { e[1].scale.y = 3.0f; }},
        {"parent's matrix under parent-matrix mode", [](PoseEntry* e) { e[1].scaleMode = 1; },
         [](PoseEntry*, vgMatrix44& root) { root.m[1][1] = 4.0f; }},
    };
    const BuiltBoneData data(skeleton({bone("root", kRoot), bone("parent", 0), bone("child", 1)}));
    CPoseOutput output;
    ASSERT_EQ(output.setup(data.get(), 1.0f), status::kOk);
    // Traced for the sign case: with x = -0 the root bone's row 0 is (1, 0, -0, 0), and its
    // products with the root's column 1 are -0, -0, -0 and -0, which sum to -0. With x = +0 the
    // third product is +0 and the sum becomes +0, so stale rows show up in the bytes.
    const PoseEntry base[3] = {
        // The identity turn: the sign of its x reaches row 0 (2(xz - wy)) and, through the root's
        // column 1 below (-0, -1, 1, -1), the sign of a zero of the matrix.
        {{0.5f, -1.0f, 2.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 2.0f, 0.5f, 1.0f}},
        {{1.0f, 0.0f, 0.25f, 1.0f}, {-0.6f, 0.0f, 0.0f, 0.8f}, {2.0f, 2.0f, 2.0f, 1.0f}},
        {{0.0f, 1.5f, 0.0f, 1.0f}, {0.1f, 0.2f, -0.3f, 0.927362f}, {0.75f, 1.0f, 1.25f, 1.0f}},
    };
    for (const Case& c : cases) {
        PoseEntry* const entries = output.getEntries();
        // Every case starts again from the same entries but keeps the same output object, so rows
        // kept from the previous case must not leak into this one either.
        for (uint32_t b = 0; b < 3; ++b) entries[b] = base[b];
        c.before(entries);
        vgMatrix44 root;
        root.m[0][1] = -0.0f;
        root.m[1][1] = -1.0f;
        root.m[2][1] = 1.0f;
        root.m[3][1] = -1.0f;
        std::vector<vgMatrix44> matrices(3);
        // Captures by reference, so it reads the entries, root and matrices as they stand when
        // called. It must therefore follow the update it judges, before any input changes again.
        const auto expectFormula = [&](const char* when) {
            EXPECT_TRUE(sameBytes(matrices[0], placedByElements(entries[0], root, {}, false))) << c.name << when;
            for (uint32_t b = 1; b < 3; ++b) {
                const vgMatrix44 expected =
                    placedByElements(entries[b], matrices[b - 1], entries[b - 1].scale, true);
                EXPECT_TRUE(sameBytes(matrices[b], expected)) << c.name << when << " bone " << b;
            }
        };
        ASSERT_EQ(output.updateGroup0(matrices.data(), &root), status::kOk);
        expectFormula(", before");
        c.after(entries, root);
        ASSERT_EQ(output.updateGroup0(matrices.data(), &root), status::kOk);
        expectFormula(", after");
        // Nothing changes ahead of this third update, so it covers plain reuse: rows renewed by
        // the second update must give the same result when used again.
        ASSERT_EQ(output.updateGroup0(matrices.data(), &root), status::kOk);
        expectFormula(", again");
    }
}

TEST_F(PoseOutput, MarksLeftBeforeAnUpdateNeitherSkipBonesNorOutliveIt) {
    const BuiltBoneData data(body());
    CPoseOutput output;
    ASSERT_EQ(output.setup(data.get(), 1.0f), status::kOk);
    std::vector<vgMatrix44> placed(9);
    ASSERT_EQ(output.updateGroup0(placed.data(), nullptr), status::kOk);
    // Sets every mark by hand, as if all bones were already placed. An update that trusted them
    // would skip the bones and leave the marker 7 in their matrices.
    for (uint32_t b = 0; b < 9; ++b) output.setComputed(b, true);
    std::vector<vgMatrix44> matrices = markedMatrices(9, 7.0f);
    ASSERT_EQ(output.updateGroup0(matrices.data(), nullptr), status::kOk);
    // Only the seven bones of group 0 are compared, because updateGroup0 does not write bones 7
    // and 8. The marks are checked for all nine: the update clears those outside its group as
    // well.
    for (uint32_t b = 0; b < 7; ++b) EXPECT_TRUE(sameBytes(matrices[b], placed[b])) << b;
    for (uint32_t b = 0; b < 9; ++b) EXPECT_FALSE(output.isComputed(b)) << b;
}

TEST_F(PoseOutput, GroupUpdatesWriteOnlyTheirGroup) {
    // body(): group 0 bones 0-6, group 1 empty, group 2 bone 7, group 3 bone 8.
    const BuiltBoneData data(body());
    CPoseOutput output;
    ASSERT_EQ(output.setup(data.get(), 1.0f), status::kOk);
    const std::vector<vgMatrix44> marked = markedMatrices(9, 7.0f);

    std::vector<vgMatrix44> matrices = marked;
    // An empty group has its own status instead of kOk, and the matrices stay as they were.
    EXPECT_EQ(output.updateGroup1(matrices.data()), status::kGroup1Empty);
    for (uint32_t b = 0; b < 9; ++b) EXPECT_TRUE(sameBytes(matrices[b], marked[b])) << b;

    // Group 0 goes first because the later groups read its matrices: bone 8 is placed against bone
    // 1, which would otherwise still hold the marker.
    ASSERT_EQ(output.updateGroup0(matrices.data(), nullptr), status::kOk);
    for (uint32_t b = 7; b < 9; ++b) EXPECT_TRUE(sameBytes(matrices[b], marked[b])) << b;
    const std::vector<vgMatrix44> afterGroup0 = matrices;
    ASSERT_EQ(output.updateGroup2(matrices.data()), status::kOk);
    for (uint32_t b = 0; b < 9; ++b) {
        if (b != 7) {
            EXPECT_TRUE(sameBytes(matrices[b], afterGroup0[b])) << b;
        }
    }
    // Without this check, an update that wrote nothing at all would also pass the loop above.
    EXPECT_FALSE(sameBytes(matrices[7], marked[7]));
    const std::vector<vgMatrix44> afterGroup2 = matrices;
    ASSERT_EQ(output.updateGroup3(matrices.data()), status::kOk);
    for (uint32_t b = 0; b < 8; ++b) EXPECT_TRUE(sameBytes(matrices[b], afterGroup2[b])) << b;
    // The collision bone hangs from the spine: its model translation is spine's plus its own, rotated.
    const vgMatrix44 local = [&] {
        vgMatrix44 m;
        data->getLocalMatrix(8, &m);
        return m;
    }();
    // The bone's local matrix comes first and its parent's second, the same order as in
    // placedByElements. A tolerance is used because this product is reached by another route than
    // the update's, so the last bits may differ.
    EXPECT_TRUE(matricesNear(matrices[8], kvAnimation::multiplyMatrix44(&local, &matrices[1]), 1e-5f));
}

TEST_F(PoseOutput, ChecksComeInOrderAndChangeNothing) {
    const BuiltBoneData data(body());
    CPoseOutput output;
    std::vector<vgMatrix44> matrices(9);
    EXPECT_EQ(output.updateGroup0(matrices.data(), nullptr),
              status::kGroup0Empty);  // counts are 0 before set-up
    ASSERT_EQ(output.setup(data.get(), 1.0f), status::kOk);
    EXPECT_EQ(output.updateGroup0(nullptr, nullptr), status::kBadArgument);
    // With nine bones the valid indices are 0 to 8, so 9 is the first one past the end.
    EXPECT_EQ(output.updateBone(matrices.data(), nullptr, 9), status::kOutOfRange);
    EXPECT_EQ(output.updateBoneAndAncestors(nullptr, nullptr, 0), status::kBadArgument);

    // Bone data that is not usable leaves the set-up in place.
    std::vector<uint8_t> junk(8, 0);
    const CModelBoneData unusable(junk.data(), junk.size());
    // A refused set-up must leave the output usable: the pointer and the count still belong to the
    // earlier bone data.
    EXPECT_EQ(output.setup(&unusable, 1.0f), status::kBadArgument);
    EXPECT_EQ(output.getBoneData(), data.get());
    EXPECT_EQ(output.getCount(), 9u);
}

TEST_F(PoseOutput, FailedSetupForWantOfMemoryKeepsThePreviousOne) {
    const BuiltBoneData data(body());
    // Has two bones against the nine of body(), so the count checked below tells which set-up is
    // in force. It is built before the heap runs out, since it needs memory itself.
    const BuiltBoneData other(skeleton({bone("a", kRoot), bone("b", 0)}));
    CPoseOutputEx output;
    ASSERT_EQ(output.setup(data.get(), 1.0f), status::kOk);
    // Stays in scope to the end of the test, so the second setup and the checks after it run under
    // the shortage.
    const HeapExhaustion exhausted;
    EXPECT_EQ(output.setup(other.get(), 1.0f), status::kNoMemory);
    EXPECT_EQ(output.getBoneData(), data.get());
    EXPECT_EQ(output.getCount(), 9u);
    EXPECT_NE(output.getHelperBoneManager(), nullptr);
}

TEST_F(PoseOutput, UpdateBoneUsesTheParentAsItStands) {
    const BuiltBoneData data(body());
    CPoseOutput output;
    ASSERT_EQ(output.setup(data.get(), 1.0f), status::kOk);
    std::vector<vgMatrix44> matrices(9);
    ASSERT_EQ(output.updateGroup0(matrices.data(), nullptr), status::kOk);
    // Moving the spine's matrix by hand: updateBone of the head follows it, the spine stays.
    matrices[1].m[3][0] += 10.0f;
    // Taken after the shift, so the comparison below proves that updateBone reads the moved parent
    // without placing it anew. The head's x of 10 is that shift passed on.
    const vgMatrix44 spine = matrices[1];
    ASSERT_EQ(output.updateBone(matrices.data(), nullptr, 2), status::kOk);
    EXPECT_TRUE(sameBytes(matrices[1], spine));
    EXPECT_NEAR(translationOf(matrices[2]).x, 10.0f, 1e-5f);
    // Its ancestors recomputed, the spine goes back.
    ASSERT_EQ(output.updateBoneAndAncestors(matrices.data(), nullptr, 2), status::kOk);
    // The spine is placed from its entry again, so the shift written into its matrix is lost; a
    // change to a matrix lasts only until its bone is next updated.
    EXPECT_NEAR(translationOf(matrices[1]).x, 0.0f, 1e-6f);

    // A parentless bone hangs from the root and marks no other bone.
    vgMatrix44 root;
    root.m[3][1] = 3.0f;
    ASSERT_EQ(output.updateBone(matrices.data(), &root, 0), status::kOk);
    EXPECT_FLOAT_EQ(translationOf(matrices[0]).y, 3.0f);
    // Single-bone updates must leave no marks behind either, whether or not they went through
    // ancestors.
    for (uint32_t b = 0; b < 9; ++b) EXPECT_FALSE(output.isComputed(b)) << b;
}

// Having no shapes is a normal outcome: setup still returns kOk, and asking for shape 0 of none
// gives null, so callers need to check the count or the pointer.
TEST_F(PoseOutput, ExtendedSetupWithoutMarkedBonesHasNoShapes) {
    const BuiltBoneData data(body());
    CPoseOutputEx output;
    ASSERT_EQ(output.setup(data.get(), 1.0f), status::kOk);
    EXPECT_EQ(output.getShapeCount(), 0u);
    EXPECT_EQ(output.getShape(0), nullptr);
}

}  // namespace
