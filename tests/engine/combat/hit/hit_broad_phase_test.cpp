// The broad phase of the attack pass: every shape's bounds hold it as each pair test reads it, and the
// attack pass reports the same contacts in the same order with the broad phase as without, also when
// callbacks take groups out or add new ones while the checks run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <initializer_list>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "combat/hit/hit_bounds.h"
#include "combat/hit/hit_callback.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_group.h"
#include "hit_test_shapes.h"

namespace {

using hittest::scaled;
using hittest::translation;
using kvAnimation::vgMatrix44;

enum class Kind { kSphere, kCylinder, kSoftCylinder, kAabb, kObb, kCapsule, kPlane, kPillar };
constexpr Kind kKinds[] = {Kind::kSphere, Kind::kCylinder, Kind::kSoftCylinder, Kind::kAabb,
                           Kind::kObb,    Kind::kCapsule,  Kind::kPlane,        Kind::kPillar};

// A turn about all three axes, an uneven scale and an offset: what a bone with a scaled part gives.
vgMatrix44 randomTurn(std::mt19937& random, float spread) {
    std::uniform_real_distribution<float> angle(-3.2f, 3.2f);
    std::uniform_real_distribution<float> scale(0.5f, 1.6f);
    std::uniform_real_distribution<float> offset(-spread, spread);
    vgMatrix44 m = hittest::turnedX(angle(random));
    const vgMatrix44 y = hittest::turnedY(angle(random));
    const vgMatrix44 z = hittest::turnedZ(angle(random), offset(random), offset(random), offset(random));
    m = kvAnimation::multiplyMatrix44(&m, &y);
    m = kvAnimation::multiplyMatrix44(&m, &z);
    return scaled(m, scale(random), scale(random), scale(random));
}

// Every fourth placement is turned and scaled twice, which shears it.
vgMatrix44 randomPlacement(std::mt19937& random, float spread) {
    std::uniform_int_distribution<int> quarter(0, 3);
    if (quarter(random) == 0) {
        const vgMatrix44 inner = scaled(hittest::turnedY(0.7f), 1.5f, 0.6f, 1.0f);
        const vgMatrix44 outer = randomTurn(random, spread);
        return kvAnimation::multiplyMatrix44(&inner, &outer);
    }
    return randomTurn(random, spread);
}

CHitBase* randomShape(Kind kind, std::mt19937& random) {
    std::uniform_real_distribution<float> size(0.05f, 1.0f);
    switch (kind) {
        case Kind::kSphere: {
            auto* s = new CHitSphere;
            s->setRadius(size(random));
            return s;
        }
        case Kind::kCylinder:
        case Kind::kSoftCylinder: {
            CHitCylinderYAligned* c =
                kind == Kind::kCylinder ? new CHitCylinderYAligned : new CHitSoftCylinderYAligned;
            c->setRadius(size(random));
            c->setHeight(2.0f * size(random));
            return c;
        }
        case Kind::kAabb:
        case Kind::kObb: {
            CHitAABB* b = kind == Kind::kAabb ? new CHitAABB : new CHitOBB;
            b->setSize(size(random), size(random), size(random));
            return b;
        }
        case Kind::kCapsule: {
            auto* c = new CHitCapsule;
            c->setRadius(size(random));
            c->setHeight(2.0f * size(random));
            return c;
        }
        case Kind::kPlane: {
            auto* p = new CHitPlane;
            p->setNormal(size(random) - 0.5f, 1.0f, size(random) - 0.5f);
            return p;
        }
        case Kind::kPillar: {
            auto* p = new CHitInverseEllipsePillar;
            p->setRadii(2.0f + size(random), 2.0f + size(random));
            return p;
        }
    }
    return nullptr;
}

// Places a shape as a hit-check pass does: local placement, then the group's matrix.
void place(CHitBase& shape, const vgMatrix44& local) {
    shape.setLocalMatrix(local);
    shape.updateWorldMatrix(vgMatrix44(), false);
    shape.updateShape(1.0f);
}

class ShapeBounds : public ::testing::TestWithParam<Kind> {};

// Thousands of close placements of the shape against every kind: whenever a test touches, in either
// direction, the two boxes meet.
TEST_P(ShapeBounds, EveryPairThatTouchesHasMeetingBounds) {
    std::mt19937 random(7 + static_cast<int>(GetParam()));
    for (const Kind other : kKinds) {
        int touching = 0;
        for (int i = 0; i < 3000; ++i) {
            const std::unique_ptr<CHitBase> a(randomShape(GetParam(), random));
            const std::unique_ptr<CHitBase> b(randomShape(other, random));
            place(*a, randomPlacement(random, 1.5f));
            place(*b, randomPlacement(random, 1.5f));
            if (!a->hitTest(*b) && !b->hitTest(*a)) continue;
            ++touching;
            ASSERT_TRUE(a->getWorldBounds().meets(b->getWorldBounds()))
                << "shape kind " << static_cast<int>(GetParam()) << " against " << static_cast<int>(other)
                << ", placement " << i;
        }
        // Planes and pillars have no bounds to test, and some of their pairs never touch.
        const auto bounded = [](Kind k) { return k != Kind::kPlane && k != Kind::kPillar; };
        if (bounded(GetParam()) && bounded(other)) {
            EXPECT_GT(touching, 50) << "against kind " << static_cast<int>(other);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HitBounds, ShapeBounds, ::testing::ValuesIn(kKinds));

TEST(HitBounds, SizesNoBoxDescribesHoldEverything) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    CHitSphere negative;
    negative.setRadius(-1.0f);
    CHitAABB box;
    box.setSize(1.0f, -1.0f, 1.0f);
    CHitSphere lost;
    lost.setRadius(1.0f);
    lost.setWorldMatrix(translation(kNaN, 0.0f, 0.0f));
    const HitBounds far = HitBounds::around(std::array<float, 3>{1e6f, 1e6f, 1e6f}.data(),
                                            std::array<float, 3>{1.0f, 1.0f, 1.0f}.data());
    for (const CHitBase* shape : std::initializer_list<const CHitBase*>{&negative, &box, &lost})
        EXPECT_TRUE(shape->getWorldBounds().meets(far));
    const CHitGroup empty(true);
    EXPECT_TRUE(empty.computeBounds().isEmpty());
    EXPECT_FALSE(empty.computeBounds().meets(HitBounds::everywhere()));
}

// ---- The attack pass with and without the broad phase --------------------------------------------

using Log = std::vector<std::string>;

// Groups of one to three random shapes spread over a few metres, in the attack, clash and body
// categories, with masks and ignored ids drawn from the values the checks read. What a callback does
// beyond logging is set per scene.
struct Scene : CHitCallBackBase {
    enum class Mutation { kNone, kRemoveOnHit, kAddOnHit, kMasksOnHit };

    // With attacksClashOnly, every attack group starts without the bits that reach a body.
    Scene(uint32_t seed, bool broad, Mutation mutation, bool attacksClashOnly = false) : mutation(mutation) {
        manager.setBroadPhase(broad);
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> count(1, 3);
        std::uniform_int_distribution<int> kind(0, 5);  // finite shapes mostly
        std::uniform_int_distribution<int> rare(0, 19);
        std::uniform_int_distribution<int> category(0, 2);
        const uint32_t checkMasks[] = {0x3, 0xC, 0xF, 0x300 | 0x8 | 0x2, 0x300 | 0x4 | 0x1};
        const uint32_t sideMasks[] = {1, 2, 3};
        std::uniform_int_distribution<int> pick(0, 4);
        std::uniform_int_distribution<int> side(0, 2);
        const HitCheckManager::Category categories[] = {HitCheckManager::kAttack, HitCheckManager::kClash,
                                                        HitCheckManager::kBody};
        for (int g = 0; g < 40; ++g) {
            CHitGroup& group = groups.emplace_back(true);
            const int shapes = count(random);
            for (int s = 0; s < shapes; ++s) {
                const Kind k = rare(random) == 0 ? Kind::kPlane : kKinds[kind(random)];
                CHitBase* shape = randomShape(k, random);
                shape->setLocalMatrix(randomPlacement(random, 0.4f));
                group.addShape(shape);
            }
            group.setMatrix(randomPlacement(random, 3.0f));
            group.setCheckMask(checkMasks[pick(random)]);
            group.setSideMask(sideMasks[side(random)]);
            group.setCallback(this, 0);
            group.setCallbackEnabled(true);
            if (rare(random) == 0) group.setEnabled(false);
            names.push_back("g" + std::to_string(g));
            group.setOwnerData(&names.back());
            const HitCheckManager::Category placed = categories[category(random)];
            if (attacksClashOnly && placed == HitCheckManager::kAttack)
                group.setCheckMask(group.getCheckMask() & ~HitCheckManager::kBodySideBits);
            manager.addGroup(placed, &group);
            if (g > 0 && rare(random) < 4) group.addIgnoreId(static_cast<uint32_t>(g - 1));
        }
    }

    void onHit(CHitGroup& own, CHitGroup& other) override {
        log.push_back(name(own) + ">" + name(other));
        if (log.size() % 3 != 0) return;
        if (mutation == Mutation::kRemoveOnHit) {
            // Takes out the other group, and every fourth time the own one too.
            manager.removeGroup(static_cast<uint32_t>(other.getRegisteredId()));
            if (log.size() % 4 == 0) manager.removeGroup(static_cast<uint32_t>(own.getRegisteredId()));
        } else if (mutation == Mutation::kAddOnHit && added.size() < 6) {
            // A copy of the other group, unrefreshed, in the clash and body categories in turn.
            CHitGroup& copy = added.emplace_back(other, true);
            copy.setCallback(this, 0);
            names.push_back("copy" + std::to_string(added.size()));
            copy.setOwnerData(&names.back());
            manager.addGroup(added.size() % 2 ? HitCheckManager::kClash : HitCheckManager::kBody, &copy);
        } else if (mutation == Mutation::kMasksOnHit) {
            // Groups that took part in no check so far may now.
            for (CHitGroup& group : groups) group.setCheckMask(group.getCheckMask() | 0xF);
        }
    }

    static const std::string& name(const CHitGroup& group) {
        return *static_cast<const std::string*>(group.getOwnerData());
    }

    Log run() {
        for (int step = 0; step < 3; ++step) {
            manager.runAttackPass(1.0f);
            // The scene drifts between steps, so that other pairs meet.
            for (CHitGroup& group : groups) {
                vgMatrix44 m = group.getMatrix();
                m.m[3][0] += 0.3f;
                group.setMatrix(m);
            }
        }
        return log;
    }

    const Mutation mutation;
    // Declared before the groups, so that it outlives them.
    HitCheckManager manager;
    std::deque<std::string> names;
    std::deque<CHitGroup> groups;
    std::deque<CHitGroup> added;
    Log log;
};

struct SceneCase {
    const char* name;
    Scene::Mutation mutation;
};

class BroadPhase : public ::testing::TestWithParam<SceneCase> {};

TEST_P(BroadPhase, ReportsTheSameContactsInTheSameOrderAsTestingEveryPair) {
    int contacts = 0;
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        Scene everyPair(seed, false, GetParam().mutation);
        Scene broad(seed, true, GetParam().mutation);
        const Log expected = everyPair.run();
        ASSERT_EQ(broad.run(), expected) << "seed " << seed;
        contacts += static_cast<int>(expected.size());
    }
    // Enough contacts that the comparison means something.
    EXPECT_GT(contacts, 200);
}

// No attack may reach a body until a clash's callback widens the masks: the body check must
// notice the widened masks of that same pass.
TEST(BroadPhaseMasks, AttacksThatReachNoBodyMeetBodiesOnceTheirMasksDo) {
    int contacts = 0;
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        for (const Scene::Mutation mutation : {Scene::Mutation::kNone, Scene::Mutation::kMasksOnHit}) {
            Scene everyPair(seed, false, mutation, true);
            Scene broad(seed, true, mutation, true);
            const Log expected = everyPair.run();
            ASSERT_EQ(broad.run(), expected) << "seed " << seed;
            if (mutation == Scene::Mutation::kMasksOnHit) contacts += static_cast<int>(expected.size());
        }
    }
    EXPECT_GT(contacts, 100);
}

INSTANTIATE_TEST_SUITE_P(HitCheckManager, BroadPhase,
                         ::testing::Values(SceneCase{"Plain", Scene::Mutation::kNone},
                                           SceneCase{"CallbacksRemoveGroups", Scene::Mutation::kRemoveOnHit},
                                           SceneCase{"CallbacksAddGroups", Scene::Mutation::kAddOnHit},
                                           SceneCase{"CallbacksChangeMasks", Scene::Mutation::kMasksOnHit}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
