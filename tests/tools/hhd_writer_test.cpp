// The body hit data writer and its JSON source against the engine's body hit data handler: two
// implementations of one format, in both byte orders, and the handler's refusal of damaged data.
#include "tools/datatool/hhd_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "combat/hit/hit_aabb.h"
#include "combat/hit/hit_capsule.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_cylinder_y_aligned.h"
#include "combat/hit/hit_group.h"
#include "combat/hit/hit_inverse_ellipse_pillar.h"
#include "combat/hit/hit_obb.h"
#include "combat/hit/hit_plane.h"
#include "combat/hit/hit_soft_cylinder_y_aligned.h"
#include "combat/hit/hit_sphere.h"
#include "combat/hit/human_hit_data_handler.h"
#include "tools/datatool/hhd_source.h"

namespace {

using datatool::HhdGroup;
using datatool::HhdShape;
using datatool::HhdShapeCode;
using datatool::HhdSource;
using kvAnimation::vgMatrix44;
using nlohmann::json;
using vesk::ResourceData;

constexpr uint32_t code(HhdShapeCode c) {
    return static_cast<uint32_t>(c);
}

HhdGroup group(uint32_t id, uint32_t type, std::vector<HhdShape> shapes) {
    HhdGroup g;
    g.id = id;
    g.type = type;
    g.shapes = std::move(shapes);
    return g;
}

HhdSource sourceOf(std::vector<HhdGroup> groups, bool bigEndian = false) {
    HhdSource s;
    s.bigEndian = bigEndian;
    s.groups = std::move(groups);
    return s;
}

// An exact-size copy of the bytes in a resource of the given state, as the loader leaves it.
std::shared_ptr<vesk::ResourceDataGeneral> resourceOf(const std::vector<uint8_t>& bytes,
                                                      uint32_t state = ResourceData::kLoaded) {
    auto resource = std::make_shared<vesk::ResourceDataGeneral>();
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
    resource->attach(copy, bytes.size());
    resource->setState(state);
    return resource;
}

// A handler given the bytes and asked to build; the result of createGroups in built.
struct Built {
    explicit Built(const std::vector<uint8_t>& bytes) {
        handler.setResource(HumanHitDataResourceHandle(resourceOf(bytes)));
        built = handler.createGroups();
    }
    CHumanHitDataHandler handler;
    bool built = false;
};

// Every value a shape was built with, type first, so that two builds compare word for word.
std::vector<float> fingerprint(const CHitBase& shape) {
    std::vector<float> out{static_cast<float>(shape.getType()), static_cast<float>(shape.getBoneIndex())};
    for (const auto& row : shape.getLocalMatrix().m) out.insert(out.end(), row, row + 4);
    switch (shape.getType()) {
        case CHitBase::kSphere:
            out.push_back(static_cast<const CHitSphere&>(shape).getRadius());
            break;
        case CHitBase::kCylinderYAligned:
        case CHitBase::kSoftCylinderYAligned: {
            const auto& c = static_cast<const CHitCylinderYAligned&>(shape);
            out.insert(out.end(), {c.getRadius(), c.getHeight()});
            if (shape.getType() == CHitBase::kSoftCylinderYAligned) {
                const auto& s = static_cast<const CHitSoftCylinderYAligned&>(shape);
                out.insert(out.end(), {s.getSecondRadius(), s.getSoftValue()});
            }
            break;
        }
        case CHitBase::kAABB:
        case CHitBase::kOBB:
            for (uint32_t i = 0; i < 3; ++i) out.push_back(static_cast<const CHitAABB&>(shape).getSize(i));
            break;
        case CHitBase::kPlane: {
            const BattleCore::Vector& n = static_cast<const CHitPlane&>(shape).getNormal();
            out.insert(out.end(), {n.x, n.y, n.z});
            break;
        }
        case CHitBase::kInverseEllipsePillar: {
            const auto& p = static_cast<const CHitInverseEllipsePillar&>(shape);
            out.insert(out.end(), {p.getRadiusX(), p.getRadiusZ()});
            break;
        }
        case CHitBase::kCapsule: {
            const auto& c = static_cast<const CHitCapsule&>(shape);
            out.insert(out.end(), {c.getRadius(), c.getHeight()});
            break;
        }
    }
    return out;
}

std::vector<std::vector<float>> fingerprint(const CHumanHitDataHandler& handler) {
    std::vector<std::vector<float>> out;
    for (uint32_t g = 0; g < handler.getGroupCount(); ++g) {
        const CHitGroup& group = *handler.getGroup(g);
        out.push_back({static_cast<float>(group.getId()), static_cast<float>(group.getType()),
                       static_cast<float>(group.getShapeCount())});
        for (uint32_t s = 0; s < group.getShapeCount(); ++s) out.push_back(fingerprint(*group.getShape(s)));
    }
    return out;
}

void expectRow(const vgMatrix44& m, int row, float x, float y, float z, float w) {
    SCOPED_TRACE(row);
    EXPECT_NEAR(m.m[row][0], x, 1e-6f);
    EXPECT_NEAR(m.m[row][1], y, 1e-6f);
    EXPECT_NEAR(m.m[row][2], z, 1e-6f);
    EXPECT_NEAR(m.m[row][3], w, 1e-6f);
}

bool sameMatrix(const vgMatrix44& a, const vgMatrix44& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// One shape record through the writer and the handler, and what the built shape must hold.
struct ShapeCase {
    const char* name;
    HhdShape shape;
    void (*check)(const CHitBase&);
};

const ShapeCase kShapeCases[] = {
    {"Sphere",
     {code(HhdShapeCode::kSphere), 0.0f, 0.1f, 0.0f, {0.05f}, 7},
     [](const CHitBase& b) {
         const auto& s = dynamic_cast<const CHitSphere&>(b);
         EXPECT_FLOAT_EQ(s.getRadius(), 0.05f);
         EXPECT_FLOAT_EQ(s.getWorldRadius(), 0.05f);
         EXPECT_EQ(s.getBoneIndex(), 7u);
         EXPECT_TRUE(sameMatrix(s.getDrawMatrix(), s.getLocalMatrix()));
     }},
    {"Cylinder",
     {code(HhdShapeCode::kCylinder), 1.0f, 2.0f, 3.0f, {0.3f, 1.7f}, 2},
     [](const CHitBase& b) {
         const auto& c = dynamic_cast<const CHitCylinderYAligned&>(b);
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
         EXPECT_FLOAT_EQ(c.getWorldSecondRadius(), 0.45f);
         EXPECT_FLOAT_EQ(c.getSoftValue(), 0.25f);
         EXPECT_EQ(c.getBoneIndex(), 11u);
         EXPECT_TRUE(sameMatrix(c.getDrawMatrix(), c.getLocalMatrix()));
     }},
    {"Aabb",
     {code(HhdShapeCode::kAabb), 0.0f, 0.0f, -1.0f, {0.2f, 0.4f, 0.6f}, 3},
     [](const CHitBase& b) {
         const auto& x = dynamic_cast<const CHitAABB&>(b);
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
         EXPECT_FLOAT_EQ(p.getNormal().y, 1.0f);  // stored normalised
         EXPECT_EQ(p.getBoneIndex(), 5u);
     }},
    {"PillarAtAQuarterTurn",
     {code(HhdShapeCode::kPillar), 1.0f, 0.0f, 2.0f, {5.0f, 4.0f, std::numbers::pi_v<float> / 2}, 0},
     [](const CHitBase& b) {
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

TEST_P(ShapeRoundTrip, BuildsTheShapeOfItsCodeWithTheWrittenValues) {
    const auto& [c, bigEndian] = GetParam();
    const HhdSource source = sourceOf({group(4, 1, {c.shape})}, bigEndian);
    const Built b(datatool::writeHumanHitData(source));
    ASSERT_TRUE(b.built);
    ASSERT_EQ(b.handler.getGroupCount(), 1u);
    CHitGroup* group = b.handler.getGroup(0);
    ASSERT_EQ(group->getShapeCount(), 1u);
    const CHitBase& shape = *group->getShape(0);
    EXPECT_EQ(shape.getType(), static_cast<int32_t>(c.shape.code));
    EXPECT_EQ(shape.getGroup(), group);
    EXPECT_EQ(shape.getBoneMatrices(), nullptr);  // the skeleton arrives with the fighter
    EXPECT_TRUE(shape.isEnabled());
    expectRow(shape.getLocalMatrix(), 3, c.shape.x, c.shape.y, c.shape.z, 1.0f);
    c.check(shape);
}

INSTANTIATE_TEST_SUITE_P(HumanHitData, ShapeRoundTrip,
                         ::testing::Combine(::testing::ValuesIn(kShapeCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "BigEndian" : "LittleEndian");
                         });

// Groups of every kind a character has, an empty one and one of a type no one registers.
HhdSource body(bool bigEndian = false) {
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
    ASSERT_EQ(std::vector<uint8_t>(big.begin(), big.begin() + 4), (std::vector<uint8_t>{0, 0, 0, 6}));
    const Built a(little), b(big);
    ASSERT_TRUE(a.built);
    ASSERT_TRUE(b.built);
    EXPECT_EQ(fingerprint(a.handler), fingerprint(b.handler));

    const HhdSource source = body();
    ASSERT_EQ(a.handler.getGroupCount(), source.groups.size());
    for (uint32_t g = 0; g < source.groups.size(); ++g) {
        const CHitGroup& group = *a.handler.getGroup(g);
        SCOPED_TRACE(g);
        EXPECT_EQ(group.getId(), static_cast<int32_t>(source.groups[g].id));
        EXPECT_EQ(group.getType(), static_cast<int32_t>(source.groups[g].type));
        EXPECT_EQ(group.getShapeCount(), source.groups[g].shapes.size());
        EXPECT_TRUE(group.ownsShapes());
        EXPECT_EQ(group.getCheckMask(), 0xFFFFFFFFu);
        EXPECT_EQ(group.getSideMask(), 0xFFFFFFFFu);
    }
    EXPECT_EQ(a.handler.getGroup(a.handler.getGroupCount()), nullptr);
}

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

TEST(HumanHitData, NoGroupsBuildsNothingAndSucceeds) {
    const Built b(datatool::writeHumanHitData(HhdSource{}));
    EXPECT_TRUE(b.built);
    EXPECT_EQ(b.handler.getGroupCount(), 0u);
    EXPECT_EQ(b.handler.getGroup(0), nullptr);
}

TEST(HumanHitData, WordsAfterTheLastGroupAreNotRead) {
    HhdSource source = body();
    source.trailingWords = {0xFFFFFFFFu, 1, 2};
    const Built b(datatool::writeHumanHitData(source));
    EXPECT_TRUE(b.built);
    EXPECT_EQ(fingerprint(b.handler), fingerprint(Built(datatool::writeHumanHitData(body())).handler));
}

TEST(HumanHitData, DataCutShortAnywhereIsRefusedWhole) {
    for (bool bigEndian : {false, true}) {
        const std::vector<uint8_t> full = datatool::writeHumanHitData(body(bigEndian));
        for (size_t length = 0; length < full.size(); ++length) {
            SCOPED_TRACE(std::to_string(length) + (bigEndian ? " big-endian" : " little-endian"));
            const Built b(std::vector<uint8_t>(full.begin(), full.begin() + length));
            EXPECT_FALSE(b.built);
            EXPECT_FALSE(b.handler.isBuilt());
            EXPECT_EQ(b.handler.getGroupCount(), 0u);
        }
    }
}

struct DamageCase {
    const char* name;
    void (*damage)(HhdSource&);
};

class Damaged : public ::testing::TestWithParam<std::tuple<DamageCase, bool>> {};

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
                                                                             s.groupCount = 7;
                                                                         }},
                                                              DamageCase{"GroupCountFarPastTheEnd",
                                                                         [](HhdSource& s) {
                                                                             s.groupCount = 0x00FFFFFFu;
                                                                         }},
                                                              DamageCase{"OneShapeMoreThanWritten",
                                                                         [](HhdSource& s) {
                                                                             s.groups.back().shapeCount = 3;
                                                                         }},
                                                              DamageCase{"ShapeCountFarPastTheEnd",
                                                                         [](HhdSource& s) {
                                                                             s.groups[0].shapeCount =
                                                                                 0xFFFFFFFFu;
                                                                         }},
                                                              // Read as a shape code that takes words the
                                                              // data does not have.
                                                              DamageCase{"ShapeCodeWhereTheEndWas",
                                                                         [](HhdSource& s) {
                                                                             s.groups.back().shapeCount = 3;
                                                                             s.trailingWords = {1};
                                                                         }}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "BigEndian" : "LittleEndian");
                         });

TEST(HumanHitData, HandlerWaitsForTheLoadAndBuildsOnce) {
    CHumanHitDataHandler handler;
    EXPECT_FALSE(handler.createGroups());  // nothing held

    auto resource = std::make_shared<vesk::ResourceDataGeneral>();
    resource->setState(ResourceData::kQueued);
    const HumanHitDataResourceHandle handle(resource);
    handler.setResource(handle);
    EXPECT_TRUE(handler.isLoadPending());
    EXPECT_FALSE(handler.createGroups());
    EXPECT_TRUE(handler.isLoadPending());

    const std::vector<uint8_t> bytes = datatool::writeHumanHitData(body());
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    resource->attach(copy, bytes.size());
    resource->setState(ResourceData::kLoaded);
    ASSERT_TRUE(handler.createGroups());
    EXPECT_FALSE(handler.isLoadPending());
    CHitGroup* first = handler.getGroup(0);
    ASSERT_TRUE(handler.createGroups());
    EXPECT_EQ(handler.getGroup(0), first);
    EXPECT_EQ(handler.getGroupCount(), 6u);

    // The resource already held keeps the groups; another one drops them and waits again.
    handler.setResource(handle);
    EXPECT_EQ(handler.getGroup(0), first);
    HhdSource small;
    small.groups = {group(1, 2, {})};
    handler.setResource(HumanHitDataResourceHandle(resourceOf(datatool::writeHumanHitData(small))));
    EXPECT_FALSE(handler.isBuilt());
    EXPECT_EQ(handler.getGroupCount(), 0u);
    ASSERT_TRUE(handler.createGroups());
    EXPECT_EQ(handler.getGroupCount(), 1u);
}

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
    HhdSource source;
    source.groups = {
        group(1, 1,
              {{code(HhdShapeCode::kSphere), 0.0f, 0.0f, 0.0f, {0.5f}, 3},
               {code(HhdShapeCode::kCapsule), 0.0f, 0.0f, 0.0f, {0.5f, 1.0f}, 4}}),
        group(2, 2, {{code(HhdShapeCode::kCylinder), 0.0f, 0.0f, 0.0f, {0.5f, 1.0f}, 0xFFFFFFFFu}}),
    };
    const Built b(datatool::writeHumanHitData(source));
    ASSERT_TRUE(b.built);
    const auto bones = std::make_unique<vgMatrix44[]>(4);
    for (uint32_t g = 0; g < b.handler.getGroupCount(); ++g)
        b.handler.getGroup(g)->setBoneMatrices(bones.get(), 4);
    CHitGroup& bodyGroup = *b.handler.getGroup(0);
    EXPECT_TRUE(bodyGroup.getShape(0)->isEnabled());
    EXPECT_FALSE(bodyGroup.getShape(1)->isEnabled());
    EXPECT_FALSE(b.handler.getGroup(1)->getShape(0)->isEnabled());

    // A second body of the same data, and an attack that reaches both.
    const Built other(datatool::writeHumanHitData(source));
    for (uint32_t g = 0; g < other.handler.getGroupCount(); ++g) {
        other.handler.getGroup(g)->setBoneMatrices(bones.get(), 4);
    }
    CHitGroup attack(true);
    auto* fist = new CHitSphere;
    fist->setRadius(2.0f);
    attack.addShape(fist);
    HitCheckManager manager;
    manager.addBodyGroup(&bodyGroup);
    manager.addPushGroup(b.handler.getGroup(1), nullptr);
    manager.addBodyGroup(other.handler.getGroup(0));
    manager.addPushGroup(other.handler.getGroup(1), nullptr);
    manager.addAttackGroup(&attack);
    manager.runPushPass(1.0f);
    manager.runStagePass(1.0f);
    manager.runPushRecheck();
    manager.runAttackPass(1.0f);
    // The attack meets only the in-range sphere of the second body, its last test.
    EXPECT_EQ(attack.getContacts().size(), 1u);
}

TEST(HumanHitDataWriter, RefusesValuesThatDoNotMatchTheShapeCode) {
    HhdSource source;
    source.groups = {group(1, 1, {{code(HhdShapeCode::kCylinder), 0, 0, 0, {0.5f}, 0}})};
    EXPECT_THROW(datatool::writeHumanHitData(source), std::invalid_argument);
    source.groups[0].shapes[0] = {9, 0, 0, 0, {1.0f}, 0};
    EXPECT_THROW(datatool::writeHumanHitData(source), std::invalid_argument);
}

TEST(HumanHitDataSource, ReadsNamedShapesWithDefaultsAndDegrees) {
    json source = json::parse(R"({"format": "hhd", "groups": [
        {"id": 3, "type": "body", "shapes": [
            {"shape": "sphere", "offset": [0, 0.1, 0], "radius": 0.05, "bone": 7},
            {"shape": "softCylinder", "radius": 0.3, "height": 1.6, "secondRadius": 0.35},
            {"shape": "pillar", "offset": [1, 0, 2], "radii": [5, 4], "angle": 90},
            {"code": 9},
            {"shape": "obb", "size": [1, 2, 3], "bone": 2}]},
        {"id": 4, "type": "stageContact", "shapes": [{"shape": "plane", "normal": [0, 1, 0]}]},
        {"id": 5, "type": 7}]})");
    const HhdSource read = datatool::humanHitDataFromJson(source);
    ASSERT_EQ(read.groups.size(), 3u);
    EXPECT_EQ(read.groups[0].type, datatool::kHhdBodyPart);
    EXPECT_EQ(read.groups[1].type, datatool::kHhdStageContact);
    EXPECT_EQ(read.groups[2].type, 7u);
    EXPECT_FLOAT_EQ(read.groups[0].shapes[1].values[3], 1.0f);  // soft value

    const Built little(datatool::writeHumanHitData(read));
    source["bigEndian"] = true;
    const Built big(datatool::writeHumanHitData(datatool::humanHitDataFromJson(source)));
    ASSERT_TRUE(little.built);
    ASSERT_TRUE(big.built);
    EXPECT_EQ(fingerprint(little.handler), fingerprint(big.handler));
    const CHitGroup& group = *little.handler.getGroup(0);
    ASSERT_EQ(group.getShapeCount(), 4u);
    EXPECT_EQ(group.getShape(0)->getBoneIndex(), 7u);
    expectRow(group.getShape(2)->getLocalMatrix(), 0, 0.0f, 0.0f, -1.0f, 0.0f);
    expectRow(group.getShape(2)->getLocalMatrix(), 3, 1.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_EQ(group.getShape(3)->getType(), CHitBase::kOBB);
    EXPECT_EQ(little.handler.getGroup(2)->getShapeCount(), 0u);
}

struct SourceErrorCase {
    const char* name;
    const char* source;
};

class SourceError : public ::testing::TestWithParam<SourceErrorCase> {};

TEST_P(SourceError, IsRefusedWithAReason) {
    EXPECT_THROW(datatool::humanHitDataFromJson(json::parse(GetParam().source)), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(
    HumanHitDataSource, SourceError,
    ::testing::Values(
        SourceErrorCase{"NoGroups", R"({"format": "hhd"})"},
        SourceErrorCase{"UnknownKey", R"({"groups": [], "group": []})"},
        SourceErrorCase{"GroupWithoutId", R"({"groups": [{"type": 1}]})"},
        SourceErrorCase{"UnknownGroupType", R"({"groups": [{"id": 1, "type": "head"}]})"},
        SourceErrorCase{"UnknownShape", R"({"groups": [{"id": 1, "shapes": [{"shape": "cone"}]}]})"},
        SourceErrorCase{"MissingRadius", R"({"groups": [{"id": 1, "shapes": [{"shape": "sphere"}]}]})"},
        SourceErrorCase{
            "ValueOfAnotherShape",
            R"({"groups": [{"id": 1, "shapes": [{"shape": "sphere", "radius": 1, "height": 2}]}]})"},
        SourceErrorCase{
            "PillarWithABone",
            R"({"groups": [{"id": 1, "shapes": [{"shape": "pillar", "radii": [1, 1], "bone": 2}]}]})"},
        SourceErrorCase{"CodeOfANamedShape", R"({"groups": [{"id": 1, "shapes": [{"code": 1}]}]})"},
        SourceErrorCase{
            "ShortOffset",
            R"({"groups": [{"id": 1, "shapes": [{"shape": "sphere", "radius": 1, "offset": [0, 1]}]}]})"},
        SourceErrorCase{
            "NegativeBoneOutOfRange",
            R"({"groups": [{"id": 1, "shapes": [{"shape": "sphere", "radius": 1, "bone": -3000000000}]}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
