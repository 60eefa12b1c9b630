// The body hit data handler: the shapes and groups it builds from data written by the data builder,
// in both byte orders, and its refusal of damaged data.
#include "combat/hit/human_hit_data_handler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "human_hit_data_fixture.h"

namespace {

using namespace hhd_test;

// One shape record through the writer and the handler, and what the built shape must hold.
struct ShapeCase {
    const char* name;
    // Holds the shape code, the position x, y, z, the size values in braces and last the bone
    // index. How many size values there are, and what they mean, depends on the code.
    HhdShape shape;
    // A plain function pointer, so the lambdas in the table cannot capture anything and have to
    // repeat their numbers.
    void (*check)(const CHitBase&);
};

const ShapeCase kShapeCases[] = {
    {"Sphere",
     {code(HhdShapeCode::kSphere), 0.0f, 0.1f, 0.0f, {0.05f}, 7},
     [](const CHitBase& b) {
         // Casting to a reference throws std::bad_cast if the handler built another class, so a
         // wrong type fails the test at once instead of reading foreign fields.
         const auto& s = dynamic_cast<const CHitSphere&>(b);
         EXPECT_FLOAT_EQ(s.getRadius(), 0.05f);
         // The world radius can be read right after the build, before any pass, and equals the
         // local one because nothing has scaled the shape yet.
         EXPECT_FLOAT_EQ(s.getWorldRadius(), 0.05f);
         EXPECT_EQ(s.getBoneIndex(), 7u);
         // The draw matrix has to start as an exact copy of the local matrix, so the two are
         // compared byte for byte.
         EXPECT_TRUE(sameMatrix(s.getDrawMatrix(), s.getLocalMatrix()));
     }},
    {"Cylinder",
     {code(HhdShapeCode::kCylinder), 1.0f, 2.0f, 3.0f, {0.3f, 1.7f}, 2},
     [](const CHitBase& b) {
         const auto& c = dynamic_cast<const CHitCylinderYAligned&>(b);
         // The cast alone would also accept a soft cylinder, which derives from this class; typeid
         // rules that out.
         EXPECT_EQ(typeid(c), typeid(CHitCylinderYAligned));
         EXPECT_FLOAT_EQ(c.getRadius(), 0.3f);
         EXPECT_FLOAT_EQ(c.getWorldHeight(), 1.7f);
         EXPECT_EQ(c.getBoneIndex(), 2u);
         EXPECT_TRUE(sameMatrix(c.getDrawMatrix(), c.getLocalMatrix()));
     }},
    {"SoftCylinder",
     {code(HhdShapeCode::kSoftCylinder), 0.0f, 0.5f, 0.0f, {0.3f, 1.2f, 0.45f, 0.25f}, 11},
     [](const CHitBase& b) {
         const auto& c = dynamic_cast<const CHitSoftCylinderYAligned&>(b);
         EXPECT_FLOAT_EQ(c.getRadius(), 0.3f);
         EXPECT_FLOAT_EQ(c.getHeight(), 1.2f);
         EXPECT_FLOAT_EQ(c.getSecondRadius(), 0.45f);
         // The second radius has a world value of its own, which must be filled in by the build
         // like the first.
         EXPECT_FLOAT_EQ(c.getWorldSecondRadius(), 0.45f);
         EXPECT_FLOAT_EQ(c.getSoftValue(), 0.25f);
         EXPECT_EQ(c.getBoneIndex(), 11u);
         EXPECT_TRUE(sameMatrix(c.getDrawMatrix(), c.getLocalMatrix()));
     }},
    {"Aabb",
     {code(HhdShapeCode::kAabb), 0.0f, 0.0f, -1.0f, {0.2f, 0.4f, 0.6f}, 3},
     [](const CHitBase& b) {
         const auto& x = dynamic_cast<const CHitAABB&>(b);
         // An oriented box would pass the cast as well, so the exact class is checked.
         EXPECT_EQ(typeid(x), typeid(CHitAABB));
         EXPECT_FLOAT_EQ(x.getSize(1), 0.4f);
         EXPECT_FLOAT_EQ(x.getWorldSize(2), 0.6f);
         EXPECT_EQ(x.getBoneIndex(), 3u);
         EXPECT_TRUE(sameMatrix(x.getDrawMatrix(), x.getLocalMatrix()));
     }},
    {"Obb",
     {code(HhdShapeCode::kObb), 0.5f, 0.0f, 0.0f, {1.0f, 2.0f, 3.0f}, 4},
     [](const CHitBase& b) {
         const auto& x = dynamic_cast<const CHitOBB&>(b);
         EXPECT_FLOAT_EQ(x.getSize(0), 1.0f);
         EXPECT_FLOAT_EQ(x.getSize(2), 3.0f);
         EXPECT_EQ(x.getBoneIndex(), 4u);
     }},
    {"Plane",
     {code(HhdShapeCode::kPlane), 0.0f, -2.0f, 0.0f, {0.0f, 2.0f, 0.0f}, 5},
     [](const CHitBase& b) {
         const auto& p = dynamic_cast<const CHitPlane&>(b);
         // The record holds (0, 2, 0), so this tells whether the plane's setter normalised it.
         EXPECT_FLOAT_EQ(p.getNormal().y, 1.0f);  // stored normalised
         EXPECT_EQ(p.getBoneIndex(), 5u);
     }},
    {"PillarAtAQuarterTurn",
     {code(HhdShapeCode::kPillar), 1.0f, 0.0f, 2.0f, {5.0f, 4.0f, std::numbers::pi_v<float> / 2}, 0},
     [](const CHitBase& b) {
         // The third size value of a pillar is an angle about y, which ends up in the local matrix
         // and not in a field of the shape. At a quarter turn the cosine is 0 and the sine 1, so
         // row 0 becomes (0, 0, -1) and row 2 becomes (1, 0, 0), while row 1 stays put. Unequal
         // radii of 5 and 4 show a swap of the two.
         const auto& p = dynamic_cast<const CHitInverseEllipsePillar&>(b);
         EXPECT_FLOAT_EQ(p.getRadiusX(), 5.0f);
         EXPECT_FLOAT_EQ(p.getRadiusZ(), 4.0f);
         EXPECT_EQ(p.getBoneIndex(), 0u);
         expectRow(p.getLocalMatrix(), 0, 0.0f, 0.0f, -1.0f, 0.0f);
         expectRow(p.getLocalMatrix(), 1, 0.0f, 1.0f, 0.0f, 0.0f);
         expectRow(p.getLocalMatrix(), 2, 1.0f, 0.0f, 0.0f, 0.0f);
     }},
    {"Capsule",
     {code(HhdShapeCode::kCapsule), 0.0f, 0.3f, 0.1f, {0.15f, 0.9f}, 9},
     [](const CHitBase& b) {
         const auto& c = dynamic_cast<const CHitCapsule&>(b);
         EXPECT_FLOAT_EQ(c.getRadius(), 0.15f);
         EXPECT_FLOAT_EQ(c.getHeight(), 0.9f);
         EXPECT_FLOAT_EQ(c.getWorldRadius(), 0.0f);  // its world values wait for the first pass
         EXPECT_EQ(c.getBoneIndex(), 9u);
     }},
};

class ShapeRoundTrip : public ::testing::TestWithParam<std::tuple<ShapeCase, bool>> {};

// Writes a single group with a single shape, builds it and checks first what holds for every type,
// then the values of the case. The ASSERT lines guard the pointers fetched after them: without a
// group or a shape there would be nothing to dereference.
TEST_P(ShapeRoundTrip, BuildsTheShapeOfItsCodeWithTheWrittenValues) {
    const auto& [c, bigEndian] = GetParam();
    const HhdSource source = sourceOf({group(4, 1, {c.shape})}, bigEndian);
    const Built b(datatool::writeHumanHitData(source));
    ASSERT_TRUE(b.built);
    ASSERT_EQ(b.handler.getGroupCount(), 1u);
    CHitGroup* group = b.handler.getGroup(0);
    ASSERT_EQ(group->getShapeCount(), 1u);
    const CHitBase& shape = *group->getShape(0);
    // The numeric codes in the data and the type values of the built classes have to agree, so a
    // new shape needs the same number in both enums.
    EXPECT_EQ(shape.getType(), static_cast<int32_t>(c.shape.code));
    EXPECT_EQ(shape.getGroup(), group);
    EXPECT_EQ(shape.getBoneMatrices(), nullptr);  // the skeleton arrives with the fighter
    EXPECT_TRUE(shape.isEnabled());
    // Row 3 of the local matrix holds the position, with w = 1. The upper rows are left to the
    // checks of the single cases.
    expectRow(shape.getLocalMatrix(), 3, c.shape.x, c.shape.y, c.shape.z, 1.0f);
    c.check(shape);
}

// Combines the eight shapes with both byte orders, which makes sixteen tests.
INSTANTIATE_TEST_SUITE_P(HumanHitData, ShapeRoundTrip,
                         ::testing::Combine(::testing::ValuesIn(kShapeCases), ::testing::Bool()),
                         [](const auto& info) {
                             // The byte order is part of the name because gtest requires the names
                             // within a suite to be unique, and the same shape appears once for
                             // each order.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "BigEndian" : "LittleEndian");
                         });

// Groups of every kind a character has, an empty one and one of a type no one registers.
HhdSource body(bool bigEndian = false) {
    // Other tests lean on this layout. There are six groups, which the byte-order and damage tests
    // rely on, and the last one has two shapes, so that a count of 3 there is one too many. The
    // empty group sits in the middle, where a reader that mishandled it would go wrong on the
    // group after it.
    HhdSource s;
    s.bigEndian = bigEndian;
    s.groups = {
        group(10, 1,
              {{code(HhdShapeCode::kCapsule), 0.0f, 0.1f, 0.0f, {0.12f, 0.5f}, 3},
               {code(HhdShapeCode::kSphere), 0.0f, 0.05f, 0.0f, {0.1f}, 5}}),
        group(0, 2, {{code(HhdShapeCode::kSoftCylinder), 0.0f, 0.9f, 0.0f, {0.3f, 1.8f, 0.35f, 1.0f}, 0}}),
        group(20, 3, {{code(HhdShapeCode::kSphere), 0.0f, 0.0f, 0.0f, {0.08f}, 7}}),
        group(30, 0, {{code(HhdShapeCode::kObb), 0.1f, 0.0f, 0.0f, {0.1f, 0.1f, 0.2f}, 6}}),
        group(40, 1, {}),
        group(50, 5,
              {{code(HhdShapeCode::kPillar), 0.0f, 0.0f, 0.0f, {8.0f, 6.0f, 0.3f}, 0},
               {code(HhdShapeCode::kPlane), 0.0f, 0.0f, 0.0f, {0.0f, 1.0f, 0.0f}, 0}}),
    };
    return s;
}

TEST(HumanHitData, BothByteOrdersBuildTheSameGroupsInFileOrder) {
    const std::vector<uint8_t> little = datatool::writeHumanHitData(body(false));
    const std::vector<uint8_t> big = datatool::writeHumanHitData(body(true));
    // Six groups: the first word's bytes tell the orders apart.
    ASSERT_EQ(std::vector<uint8_t>(little.begin(), little.begin() + 4), (std::vector<uint8_t>{6, 0, 0, 0}));
    // Without this check, a writer that ignored bigEndian would produce equal files and the
    // comparison below would prove nothing.
    ASSERT_EQ(std::vector<uint8_t>(big.begin(), big.begin() + 4), (std::vector<uint8_t>{0, 0, 0, 6}));
    const Built a(little), b(big);
    ASSERT_TRUE(a.built);
    ASSERT_TRUE(b.built);
    EXPECT_EQ(fingerprint(a.handler), fingerprint(b.handler));

    // Equal fingerprints could also come from two builds that are wrong in the same way, so one of
    // them is checked against the source it was written from.
    const HhdSource source = body();
    ASSERT_EQ(a.handler.getGroupCount(), source.groups.size());
    for (uint32_t g = 0; g < source.groups.size(); ++g) {
        const CHitGroup& group = *a.handler.getGroup(g);
        SCOPED_TRACE(g);
        EXPECT_EQ(group.getId(), static_cast<int32_t>(source.groups[g].id));
        EXPECT_EQ(group.getType(), static_cast<int32_t>(source.groups[g].type));
        EXPECT_EQ(group.getShapeCount(), source.groups[g].shapes.size());
        EXPECT_TRUE(group.ownsShapes());
        // The data has no say in the masks here: a freshly built group has every bit set in both,
        // and so excludes nothing until someone narrows them.
        EXPECT_EQ(group.getCheckMask(), 0xFFFFFFFFu);
        EXPECT_EQ(group.getSideMask(), 0xFFFFFFFFu);
    }
    // The index one past the last group gives null, so a caller can probe without comparing
    // against the count first.
    EXPECT_EQ(a.handler.getGroup(a.handler.getGroupCount()), nullptr);
}

// The group declares four shapes, but codes 9 and 0 build nothing, which leaves two. The declared
// count therefore counts code words, not finished shapes. If the reader skipped extra words after
// an unknown code, it would land inside the capsule's record, and the type and bone index checked
// at the end would be wrong.
TEST(HumanHitData, ShapeCodeThatNamesNoShapeIsOneWordAndTheNextWordIsTheNextCode) {
    HhdSource source;
    source.groups = {group(1, 1,
                           {{code(HhdShapeCode::kSphere), 0.0f, 0.0f, 0.0f, {0.5f}, 1},
                            {9, 0.0f, 0.0f, 0.0f, {}, 0},
                            {0, 0.0f, 0.0f, 0.0f, {}, 0},
                            {code(HhdShapeCode::kCapsule), 0.0f, 0.0f, 0.0f, {0.1f, 0.2f}, 2}})};
    const Built b(datatool::writeHumanHitData(source));
    ASSERT_TRUE(b.built);
    const CHitGroup& group = *b.handler.getGroup(0);
    ASSERT_EQ(group.getShapeCount(), 2u);
    EXPECT_EQ(group.getShape(0)->getType(), CHitBase::kSphere);
    EXPECT_EQ(group.getShape(1)->getType(), CHitBase::kCapsule);
    EXPECT_EQ(group.getShape(1)->getBoneIndex(), 2u);
}

// Zero groups is a valid result and has to be told apart from a refusal: createGroups returns true
// although the handler holds nothing.
TEST(HumanHitData, NoGroupsBuildsNothingAndSucceeds) {
    const Built b(datatool::writeHumanHitData(HhdSource{}));
    EXPECT_TRUE(b.built);
    EXPECT_EQ(b.handler.getGroupCount(), 0u);
    EXPECT_EQ(b.handler.getGroup(0), nullptr);
}

TEST(HumanHitData, WordsAfterTheLastGroupAreNotRead) {
    HhdSource source = body();
    // The first extra word would be an enormous group id or count if the reader went on. Success
    // and an unchanged fingerprint together show that it stops after the declared groups.
    source.trailingWords = {0xFFFFFFFFu, 1, 2};
    const Built b(datatool::writeHumanHitData(source));
    EXPECT_TRUE(b.built);
    EXPECT_EQ(fingerprint(b.handler), fingerprint(Built(datatool::writeHumanHitData(body())).handler));
}

// Tries every length from 0 up to one byte short of the full data, in both byte orders, so cuts
// fall between groups, between words and inside a word. Groups that were already complete before
// the cut must go too: the handler ends with none, not with the first few.
TEST(HumanHitData, DataCutShortAnywhereIsRefusedWhole) {
    for (bool bigEndian : {false, true}) {
        const std::vector<uint8_t> full = datatool::writeHumanHitData(body(bigEndian));
        for (size_t length = 0; length < full.size(); ++length) {
            SCOPED_TRACE(std::to_string(length) + (bigEndian ? " big-endian" : " little-endian"));
            // The bytes are copied at their shortened length, so the data really ends at the cut
            // and a read past it leaves the allocation.
            const Built b(std::vector<uint8_t>(full.begin(), full.begin() + length));
            EXPECT_FALSE(b.built);
            EXPECT_FALSE(b.handler.isBuilt());
            EXPECT_EQ(b.handler.getGroupCount(), 0u);
        }
    }
}

struct DamageCase {
    const char* name;
    // Changes the source before it is written. The counts set this way replace the real ones in
    // the data, while the groups and shapes themselves stay as they were.
    void (*damage)(HhdSource&);
};

class Damaged : public ::testing::TestWithParam<std::tuple<DamageCase, bool>> {};

// Each case declares more than the data holds. The handler has to notice this while reading, give
// up the whole build and remember the refusal, in contrast to a resource that is still loading,
// where a later call may succeed.
TEST_P(Damaged, CountsBeyondTheDataAreRefused) {
    const auto& [c, bigEndian] = GetParam();
    HhdSource source = body(bigEndian);
    c.damage(source);
    Built b(datatool::writeHumanHitData(source));
    EXPECT_FALSE(b.built);
    EXPECT_TRUE(b.handler.isRefused());
    EXPECT_EQ(b.handler.getGroupCount(), 0u);
    // Refused for good: the same data is not read again.
    EXPECT_FALSE(b.handler.createGroups());
}

INSTANTIATE_TEST_SUITE_P(HumanHitData, Damaged,
                         ::testing::Combine(::testing::Values(DamageCase{"OneGroupMoreThanWritten",
                                                                         [](HhdSource& s) {
                                                                             // Six groups are written, so the seventh would begin
                                                                             // exactly where the data ends.
                                                                             s.groupCount = 7;
                                                                         }},
                                                              DamageCase{"GroupCountFarPastTheEnd",
                                                                         [](HhdSource& s) {
                                                                             // Far more groups than the data could hold, so the
                                                                             // count has to be checked against the data and not
                                                                             // taken as a size to reserve.
                                                                             s.groupCount = 0x00FFFFFFu;
                                                                         }},
                                                              DamageCase{"OneShapeMoreThanWritten",
                                                                         [](HhdSource& s) {
                                                                             // The last group has two shapes, and the code of a
                                                                             // third would lie just past the end.
                                                                             s.groups.back().shapeCount = 3;
                                                                         }},
                                                              DamageCase{"ShapeCountFarPastTheEnd",
                                                                         [](HhdSource& s) {
                                                                             // The largest 32-bit count: adding 1 to it wraps to
                                                                             // 0, so a bounds check done in 32 bits could be
                                                                             // fooled into accepting it.
                                                                             s.groups[0].shapeCount =
                                                                                 0xFFFFFFFFu;
                                                                         }},
                                                              // Read as a shape code that takes words the
                                                              // data does not have.
                                                              DamageCase{"ShapeCodeWhereTheEndWas",
                                                                         [](HhdSource& s) {
                                                                             // The count of 3 is matched by one more word, so
                                                                             // reading the third code succeeds. The refusal has
                                                                             // to come from checking the words that follow the
                                                                             // code, not just the code itself.
                                                                             s.groups.back().shapeCount = 3;
                                                                             s.trailingWords = {1};
                                                                         }}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "BigEndian" : "LittleEndian");
                         });

// Follows one handler through its life: nothing held, waiting, built, given the same resource
// again, given another one. A call that comes too early must return false without spoiling a later
// one, since the owner is expected to ask again until the load ends.
TEST(HumanHitData, HandlerWaitsForTheLoadAndBuildsOnce) {
    CHumanHitDataHandler handler;
    EXPECT_FALSE(handler.createGroups());  // nothing held

    auto resource = std::make_shared<vesk::ResourceDataGeneral>();
    resource->setState(ResourceData::kQueued);
    const HumanHitDataResourceHandle handle(resource);
    handler.setResource(handle);
    EXPECT_TRUE(handler.isLoadPending());
    EXPECT_FALSE(handler.createGroups());
    // Still pending after the early call: not being loaded yet is no refusal.
    EXPECT_TRUE(handler.isLoadPending());

    const std::vector<uint8_t> bytes = datatool::writeHumanHitData(body());
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    // The bytes are attached to the resource the handler already holds, and the state changes
    // last, so the handler needs no second setResource to see them.
    resource->attach(copy, bytes.size());
    resource->setState(ResourceData::kLoaded);
    ASSERT_TRUE(handler.createGroups());
    EXPECT_FALSE(handler.isLoadPending());
    // The address of the first group serves as proof: if a further createGroups rebuilt the
    // groups, pointers held elsewhere would be left dangling.
    CHitGroup* first = handler.getGroup(0);
    ASSERT_TRUE(handler.createGroups());
    EXPECT_EQ(handler.getGroup(0), first);
    EXPECT_EQ(handler.getGroupCount(), 6u);

    // The resource already held keeps the groups; another one drops them and waits again.
    handler.setResource(handle);
    EXPECT_EQ(handler.getGroup(0), first);
    // One group instead of six, so the final count cannot be mistaken for the old groups.
    HhdSource small;
    small.groups = {group(1, 2, {})};
    handler.setResource(HumanHitDataResourceHandle(resourceOf(datatool::writeHumanHitData(small))));
    EXPECT_FALSE(handler.isBuilt());
    EXPECT_EQ(handler.getGroupCount(), 0u);
    ASSERT_TRUE(handler.createGroups());
    EXPECT_EQ(handler.getGroupCount(), 1u);
}

// A failed load ends the wait without a build. isLoadPending turning false is what lets a caller
// stop asking, and the second createGroups shows that the answer does not change on a retry.
TEST(HumanHitData, FailedResourceBuildsNothingAndKeepsFailing) {
    auto resource = std::make_shared<vesk::ResourceDataGeneral>();
    resource->setState(ResourceData::kLoading);
    CHumanHitDataHandler handler;
    handler.setResource(HumanHitDataResourceHandle(resource));
    EXPECT_TRUE(handler.isLoadPending());
    resource->setState(ResourceData::kFailed);
    EXPECT_FALSE(handler.createGroups());
    EXPECT_FALSE(handler.isLoadPending());
    EXPECT_FALSE(handler.createGroups());
}

// A skeleton of exactly four matrices, so that any read past them is caught.
TEST(HumanHitData, ShapesOfBonesOutsideTheSkeletonSitOutEveryPass) {
    // With four matrices, bone 3 is the last usable one and bone 4 the first past the end.
    // 0xFFFFFFFF is the largest index, which a signed comparison would take for -1 and let
    // through.
    HhdSource source;
    source.groups = {
        group(1, 1,
              {{code(HhdShapeCode::kSphere), 0.0f, 0.0f, 0.0f, {0.5f}, 3},
               {code(HhdShapeCode::kCapsule), 0.0f, 0.0f, 0.0f, {0.5f, 1.0f}, 4}}),
        group(2, 2, {{code(HhdShapeCode::kCylinder), 0.0f, 0.0f, 0.0f, {0.5f, 1.0f}, 0xFFFFFFFFu}}),
    };
    const Built b(datatool::writeHumanHitData(source));
    ASSERT_TRUE(b.built);
    // Allocated separately at exactly four matrices. The groups keep the pointer and not a copy,
    // so the array has to stay alive through all the passes below.
    const auto bones = std::make_unique<vgMatrix44[]>(4);
    for (uint32_t g = 0; g < b.handler.getGroupCount(); ++g)
        b.handler.getGroup(g)->setBoneMatrices(bones.get(), 4);
    CHitGroup& bodyGroup = *b.handler.getGroup(0);
    // The build itself accepted all three records; it is the bone count given afterwards that
    // takes two of the shapes out.
    EXPECT_TRUE(bodyGroup.getShape(0)->isEnabled());
    EXPECT_FALSE(bodyGroup.getShape(1)->isEnabled());
    EXPECT_FALSE(b.handler.getGroup(1)->getShape(0)->isEnabled());

    // A second body of the same data, and an attack that reaches both.
    const Built other(datatool::writeHumanHitData(source));
    // Both bodies use the same skeleton and so stand in the same place, which puts the usable
    // sphere of each within reach of the attack.
    for (uint32_t g = 0; g < other.handler.getGroupCount(); ++g) {
        other.handler.getGroup(g)->setBoneMatrices(bones.get(), 4);
    }
    CHitGroup attack(true);
    // Nothing here deletes the fist, so the test relies on the group, created with true, to own
    // its shapes. It has no bone and stays at the origin, where its radius of 2 covers the body
    // spheres.
    auto* fist = new CHitSphere;
    fist->setRadius(2.0f);
    attack.addShape(fist);
    HitCheckManager manager;
    manager.addBodyGroup(&bodyGroup);
    manager.addPushGroup(b.handler.getGroup(1), nullptr);
    manager.addBodyGroup(other.handler.getGroup(0));
    manager.addPushGroup(other.handler.getGroup(1), nullptr);
    manager.addAttackGroup(&attack);
    // Runs all four steps and not just the attack, since each of them visits shapes and could
    // follow a bone index out of range.
    manager.runPushPass(1.0f);
    manager.runStagePass(1.0f);
    manager.runPushRecheck();
    manager.runAttackPass(1.0f);
    // The attack meets only the in-range sphere of the second body, its last test.
    EXPECT_EQ(attack.getContacts().size(), 1u);
}

}  // namespace
