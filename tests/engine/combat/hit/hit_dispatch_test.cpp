#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/hit/hit_base.h"
#include "hit_test_shapes.h"

namespace {

using namespace hittest;

// What a shape holds before a test, so the table can tell written results from untouched ones.
constexpr Vector kPresetVector{7.0f, 7.0f, 7.0f, 1.0f};
constexpr Vector kPresetPoint{-7.0f, -7.0f, -7.0f, 1.0f};
constexpr Vector kCleared{0.0f, 0.0f, 0.0f, 1.0f};

enum class Size { kCanonical, kZero };

template <class T>
std::unique_ptr<CHitBase> finish(std::unique_ptr<Probed<T>> shape, const vgMatrix44& world) {
    shape->setWorldMatrix(world);
    shape->updateShape(1.0f);
    shape->presetContact(kPresetVector, kPresetPoint);
    return shape;
}

// The shapes of the table: sphere r 1; cylinders R 1, H 2; boxes of edge 2; a floor plane; a circular
// pillar of radius 10; a capsule of radius 0.5 whose axis runs 1 above and below its centre.
std::unique_ptr<CHitBase> makeShape(int32_t code, const vgMatrix44& world, Size size = Size::kCanonical) {
    const float k = size == Size::kZero ? 0.0f : 1.0f;
    switch (code) {
        case CHitBase::kSphere: {
            auto s = std::make_unique<Probed<CHitSphere>>();
            s->setRadius(k);
            return finish(std::move(s), world);
        }
        case CHitBase::kCylinderYAligned: {
            auto y = std::make_unique<Probed<CHitCylinderYAligned>>();
            y->setRadius(k);
            y->setHeight(2.0f * k);
            return finish(std::move(y), world);
        }
        case CHitBase::kSoftCylinderYAligned: {
            auto y = std::make_unique<Probed<CHitSoftCylinderYAligned>>();
            y->setRadius(k);
            y->setHeight(2.0f * k);
            y->setSecondRadius(5.0f);
            y->setSoftValue(0.25f);
            return finish(std::move(y), world);
        }
        case CHitBase::kAABB: {
            auto a = std::make_unique<Probed<CHitAABB>>();
            a->setSize(2.0f * k, 2.0f * k, 2.0f * k);
            return finish(std::move(a), world);
        }
        case CHitBase::kOBB: {
            auto b = std::make_unique<Probed<CHitOBB>>();
            b->setSize(2.0f * k, 2.0f * k, 2.0f * k);
            return finish(std::move(b), world);
        }
        case CHitBase::kPlane: {
            auto q = std::make_unique<Probed<CHitPlane>>();
            q->setNormal(0.0f, 1.0f, 0.0f);
            return finish(std::move(q), world);
        }
        case CHitBase::kInverseEllipsePillar: {
            auto w = std::make_unique<Probed<CHitInverseEllipsePillar>>();
            w->setRadii(10.0f * k, 10.0f * k);
            return finish(std::move(w), world);
        }
        case CHitBase::kCapsule: {
            auto c = std::make_unique<Probed<CHitCapsule>>();
            c->setRadius(0.5f * k);
            c->setHeight(2.0f * k);
            return finish(std::move(c), world);
        }
        default:
            return nullptr;
    }
}

struct Place {
    float x, y, z;
    bool quarterTurnZ = false;  // local y onto world -x: a plane becomes a wall, a capsule lies along x
    vgMatrix44 matrix() const { return quarterTurnZ ? turnedZ90(x, y, z) : translation(x, y, z); }
};

// The results a shape holds after a test: written values, or the preset left untouched.
struct Results {
    bool written;
    Vector c, p;
};
constexpr Results kUntouched{false, {}, {}};
constexpr Results writes(float cx, float cy, float cz, float px, float py, float pz) {
    return {true, {cx, cy, cz, 1.0f}, {px, py, pz, 1.0f}};
}

// What a miss leaves in the shape that ran the test.
enum class Miss { kKeepsBoth, kClearsVector, kClearsBoth };

struct PairCase {
    int32_t first, second;
    Place firstAt, secondAt;
    Place firstApart, secondApart;
    Results whenFirstRuns, whenSecondRuns;
    Miss miss = Miss::kKeepsBoth;
    bool touches = true;  // false: the pair never meets, whatever the placement
};

constexpr int32_t kS = CHitBase::kSphere, kY = CHitBase::kCylinderYAligned, kA = CHitBase::kAABB,
                  kB = CHitBase::kOBB, kQ = CHitBase::kPlane, kW = CHitBase::kInverseEllipsePillar,
                  kK = CHitBase::kCapsule;
constexpr Place kOrigin{0.0f, 0.0f, 0.0f};

// One row per unordered pair of families; each row runs with the cylinder's code 2 replaced by 3 too.
const PairCase kPairCases[] = {
    // Sphere against sphere: c from the tester towards the other, p on the other's surface.
    {kS,
     kS,
     kOrigin,
     {1.2f, 0.9f, 0},
     kOrigin,
     {2.5f, 0, 0},
     writes(0.4f, 0.3f, 0, 0.4f, 0.3f, 0),
     writes(-0.4f, -0.3f, 0, 0.8f, 0.6f, 0),
     Miss::kClearsVector},
    // Beside the cylinder: length sqrt((r + R)^2 - h^2), not r + R - h. Apart: beyond its reach along y.
    {kS,
     kY,
     {1.5f, 0, 0},
     kOrigin,
     {1.5f, 0, 0},
     {1.5f, -2.5f, 0},
     writes(1.3228757f, 0, 0, 1, 0, 0),
     writes(1.3228757f, 0, 0, 1, 0, 0),
     Miss::kClearsVector},
    {kS, kA, {1.5f, 1.5f, 0}, kOrigin, {1.5f, 1.5f, 0}, {-0.3f, -0.3f, 0}, kUntouched, kUntouched},
    {kS, kB, {1.5f, 1.5f, 0}, kOrigin, {1.5f, 1.5f, 0}, {-0.3f, -0.3f, 0}, kUntouched, kUntouched},
    // Apart: resting exactly on the plane.
    {kS,
     kQ,
     {2, 0.5f, 3},
     kOrigin,
     {2, 0.5f, 3},
     {0, -0.5f, 0},
     writes(0, 0.5f, 0, 2, 0, 3),
     writes(0, 0.5f, 0, 2, 0, 3)},
    {kS,
     kW,
     {9.5f, 0, 0},
     kOrigin,
     {5, 0, 0},
     kOrigin,
     writes(-0.5f, 0, 0, 10, 0, 0),
     writes(-0.5f, 0, 0, 10, 0, 0)},
    // Beside the capsule's upper end: distance to the end, direction from the capsule's centre.
    {kS,
     kK,
     {1, 2, 0},
     kOrigin,
     {1, 2.5f, 0},
     kOrigin,
     writes(0.0383649f, 0.0767298f, 0, 0.2236068f, 0.4472136f, 0),
     writes(0.0383649f, 0.0767298f, 0, 0.2236068f, 0.4472136f, 0)},
    // c pushes the tester away; apart: height ranges that only touch.
    {kY,
     kY,
     kOrigin,
     {1.5f, 0.5f, 0},
     kOrigin,
     {1.5f, 2, 0},
     writes(-0.5f, 0, 0, -1.5f, 0, 0),
     writes(0.5f, 0, 0, 3, 0.5f, 0),
     Miss::kClearsBoth},
    // The cylinder's rounded capsule reaches the box 0.5 below its flat bottom.
    {kY, kA, {0, 2.5f, 0}, kOrigin, {0, 3.1f, 0}, kOrigin, kUntouched, kUntouched},
    {kY, kB, {1.9f, 0, 0}, kOrigin, {2.1f, 0, 0}, kOrigin, kUntouched, kUntouched},
    // The cylinder's box: its first corner in corner order behind the plane gives the results.
    {kY,
     kQ,
     {0, 0.75f, 0},
     kOrigin,
     {0, 1.5f, 0},
     kOrigin,
     writes(0, 0.25f, 0, 1, 0, 1),
     writes(0, 0.25f, 0, 1, 0, 1)},
    {kY,
     kW,
     {9.5f, 0, 0},
     kOrigin,
     {8.5f, 0, 0},
     kOrigin,
     writes(-0.5f, 0, 0, 10, 0, 0),
     writes(-0.5f, 0, 0, 10, 0, 0)},
    // Parallel axes: the closest points start from the capsule's upper end.
    {kY,
     kK,
     kOrigin,
     {1.3f, 0, 0},
     kOrigin,
     {1.6f, 0, 0},
     writes(0.2f, 0, 0, 1.8f, 0, 0),
     writes(0.2f, 0, 0, 1.8f, 0, 0)},
    {kA, kA, kOrigin, {1.5f, 1.5f, 1.5f}, kOrigin, {2.5f, 0, 0}, kUntouched, kUntouched},
    {kA, kB, kOrigin, {1.5f, 1.5f, 0}, kOrigin, {0, 0, 2.5f}, kUntouched, kUntouched},
    // Apart: the lowest corners lie exactly on the plane, which an axis-aligned box does not count.
    {kA, kQ, {0, 0.5f, 0}, kOrigin, {0, 1, 0}, kOrigin, kUntouched, kUntouched},
    {kA, kW, {9.5f, 0, 0}, kOrigin, {5, 0, 0}, kOrigin, kUntouched, kUntouched},
    {kA, kK, kOrigin, {0, 2.2f, 0}, kOrigin, {0, 2.6f, 0}, kUntouched, kUntouched},
    {kB, kB, kOrigin, {1.5f, 1.5f, 0}, kOrigin, {2.5f, 0, 0}, kUntouched, kUntouched},
    {kB,
     kQ,
     {0, 0.5f, 0},
     kOrigin,
     {0, 1.5f, 0},
     kOrigin,
     writes(0, 0.5f, 0, 1, 0, 1),
     writes(0, 0.5f, 0, 1, 0, 1)},
    {kB, kW, {9.5f, 0, 0}, kOrigin, {5, 0, 0}, kOrigin, kUntouched, kUntouched},
    {kB, kK, kOrigin, {0, 2.2f, 0}, kOrigin, {0, 2.6f, 0}, kUntouched, kUntouched},
    // A floor meets a wall; two floors never meet.
    {kQ, kQ, kOrigin, {0, 0, 0, true}, kOrigin, {0, 5, 0}, kUntouched, kUntouched},
    {kQ, kW, kOrigin, kOrigin, kOrigin, {0, 5, 0}, kUntouched, kUntouched, Miss::kKeepsBoth, false},
    // The lower end is deeper.
    {kQ,
     kK,
     kOrigin,
     {1, 1.2f, 2},
     kOrigin,
     {1, 1.6f, 2},
     writes(0, 0.3f, 0, 1, 0, 2),
     writes(0, 0.3f, 0, 1, 0, 2)},
    {kW, kW, kOrigin, kOrigin, kOrigin, {3, 0, 0}, kUntouched, kUntouched, Miss::kKeepsBoth, false},
    // Both ends equally deep: the second end gives the results.
    {kW,
     kK,
     kOrigin,
     {9.8f, 0, 0},
     kOrigin,
     {9, 0, 0},
     writes(-0.3f, 0, 0, 9, 0, 0),
     writes(-0.3f, 0, 0, 9, 0, 0)},
    // The second capsule lies along x, 0.8 in front of the first: c points from the tester to the other.
    {kK,
     kK,
     kOrigin,
     {0.3f, 0.2f, 0.8f, true},
     kOrigin,
     {0.3f, 0.2f, 1.2f, true},
     writes(0, 0, 0.2f, 0, 0.2f, 0.7f),
     writes(0, 0, -0.2f, 0, 0.2f, 0.1f)},
};

std::vector<int32_t> codesOf(int32_t family) {
    if (family == kY) return {CHitBase::kCylinderYAligned, CHitBase::kSoftCylinderYAligned};
    return {family};
}

void expectResults(const CHitBase& shape, const Results& expected) {
    if (expected.written) {
        EXPECT_THAT(shape.getContactVector(), NearPoint(expected.c.x, expected.c.y, expected.c.z));
        EXPECT_THAT(shape.getContactPoint(), NearPoint(expected.p.x, expected.p.y, expected.p.z));
    } else {
        EXPECT_THAT(shape.getContactVector(), NearPoint(kPresetVector.x, kPresetVector.y, kPresetVector.z));
        EXPECT_THAT(shape.getContactPoint(), NearPoint(kPresetPoint.x, kPresetPoint.y, kPresetPoint.z));
    }
}

void expectMiss(const CHitBase& shape, Miss miss) {
    const Vector c = miss == Miss::kKeepsBoth ? kPresetVector : kCleared;
    const Vector p = miss == Miss::kClearsBoth ? kCleared : kPresetPoint;
    EXPECT_THAT(shape.getContactVector(), NearPoint(c.x, c.y, c.z));
    EXPECT_THAT(shape.getContactPoint(), NearPoint(p.x, p.y, p.z));
}

TEST(HitDispatchTest, EveryCellAnswersAlikeFromBothSidesWithItsRoutinesResults) {
    std::set<std::pair<int32_t, int32_t>> cells;
    for (const PairCase& row : kPairCases) {
        for (int32_t first : codesOf(row.first)) {
            for (int32_t second : codesOf(row.second)) {
                SCOPED_TRACE("codes " + std::to_string(first) + " and " + std::to_string(second));
                cells.insert({first, second});
                cells.insert({second, first});

                const auto a = makeShape(first, row.firstAt.matrix());
                const auto b = makeShape(second, row.secondAt.matrix());
                EXPECT_EQ(a->hitTest(*b), row.touches) << "first runs";
                EXPECT_EQ(b->hitTest(*a), row.touches) << "second runs";
                expectResults(*a, row.touches ? row.whenFirstRuns : kUntouched);
                expectResults(*b, row.touches ? row.whenSecondRuns : kUntouched);

                const auto farA = makeShape(first, row.firstApart.matrix());
                const auto farB = makeShape(second, row.secondApart.matrix());
                EXPECT_FALSE(farA->hitTest(*farB)) << "first runs, apart";
                EXPECT_FALSE(farB->hitTest(*farA)) << "second runs, apart";
                expectMiss(*farA, row.miss);
                expectMiss(*farB, row.miss);
            }
        }
    }
    EXPECT_EQ(cells.size(), 64u);
}

// A shape of a class the dispatch does not know.
class StrayShape : public CHitBase {
public:
    explicit StrayShape(int32_t code) : CHitBase(code) {}
    void updateShape(float) override {}
};

TEST(HitDispatchTest, UnknownCodesOnEitherSideAnswerFalseAndWriteNothing) {
    for (int32_t stray : {0, 9, -1}) {
        StrayShape odd(stray);
        for (int32_t code = 1; code <= 8; ++code) {
            SCOPED_TRACE("codes " + std::to_string(code) + " and " + std::to_string(stray));
            const auto shape = makeShape(code, vgMatrix44{});
            EXPECT_FALSE(shape->hitTest(odd));
            EXPECT_FALSE(odd.hitTest(*shape));
            expectResults(*shape, kUntouched);
            EXPECT_THAT(odd.getContactVector(), NearPoint(0, 0, 0));
        }
    }
}

// Coincident centres, zero sizes and collapsed matrices leave every cell without a direction of its
// own; each must still answer alike from both sides and write only finite values.
TEST(HitDispatchTest, DegenerateGeometryNeverYieldsNonFiniteResults) {
    struct Degenerate {
        const char* name;
        vgMatrix44 world;
        Size size;
    };
    const Degenerate kinds[] = {
        {"coincident centres", vgMatrix44{}, Size::kCanonical},
        {"zero sizes", translation(0.0f, 0.0f, 0.0f), Size::kZero},
        {"collapsed matrices", scaled(vgMatrix44{}, 0.0f, 0.0f, 0.0f), Size::kCanonical},
        {"collapsed and zero", scaled(translation(1.0f, 0.0f, 0.0f), 0.0f, 0.0f, 0.0f), Size::kZero},
    };
    for (const auto& kind : kinds) {
        for (int32_t first = 1; first <= 8; ++first) {
            for (int32_t second = 1; second <= 8; ++second) {
                SCOPED_TRACE(std::string(kind.name) + ", codes " + std::to_string(first) + " and " +
                             std::to_string(second));
                const auto a = makeShape(first, kind.world, kind.size);
                const auto b = makeShape(second, kind.world, kind.size);
                EXPECT_EQ(a->hitTest(*b), b->hitTest(*a));
                for (const CHitBase* shape : {a.get(), b.get()}) {
                    EXPECT_THAT(shape->getContactVector(), IsFinite());
                    EXPECT_THAT(shape->getContactPoint(), IsFinite());
                }
            }
        }
    }
}

}  // namespace
