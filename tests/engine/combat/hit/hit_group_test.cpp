// Hit groups: callbacks by priority, copies that own fresh shapes, the pairwise group test and its
// contact records, and the bone array handed to every shape.
#include "combat/hit/hit_group.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "combat/hit/hit_callback.h"
#include "combat/hit/hit_check_manager.h"
#include "hit_test_shapes.h"

namespace {

using hittest::NearPoint;
using hittest::translation;
using kvAnimation::vgMatrix44;

// Does nothing when called; the tests only compare its address to see which callback a group
// holds.
class NullCallback : public CHitCallBackBase {
public:
    void onHit(CHitGroup&, CHitGroup&) override {}
};

// Returns a raw heap pointer, so the caller must hand the sphere to a group that owns its shapes
// or keep it in a smart pointer. The position goes into the local matrix, so getPosition()
// reflects it only after the group's updateWorldMatrices() has run.
CHitSphere* newSphere(float radius, float x, float y = 0.0f, float z = 0.0f) {
    auto* s = new CHitSphere;
    s->setLocalMatrix(translation(x, y, z));
    s->setRadius(radius);
    return s;
}

// Places the group's shapes and sizes them, as a pass does before testing.
void refresh(CHitGroup& group) {
    // Placing comes before sizing, the same order the dispatch tests use for single shapes. Call
    // this again after changing a matrix, a bone or a size, before the next hitTest().
    group.updateWorldMatrices();
    group.updateShapes(1.0f);
}

// An offer made to a group that already holds a callback at priority 5; accepted tells whether the
// offer should replace it.
struct CallbackCase {
    const char* name;
    bool nullCallback;
    uint32_t priority;
    bool accepted;
};

class SetCallback : public ::testing::TestWithParam<CallbackCase> {};

TEST_P(SetCallback, ReplacesTheCurrentOneOnlyAtAnEqualOrHigherPriority) {
    const CallbackCase& c = GetParam();
    NullCallback current, offered;
    CHitGroup group(true);
    // A new group takes its first callback at priority 5. This is an ASSERT because every check
    // below measures the offer against that holder.
    ASSERT_TRUE(group.setCallback(&current, 5));
    EXPECT_EQ(group.setCallback(c.nullCallback ? nullptr : &offered, c.priority), c.accepted);
    // A refused offer must leave both the callback and its priority alone: after the offer at 4
    // the group still reports the current callback and 5, not 4.
    EXPECT_EQ(group.getCallback(), c.accepted ? &offered : &current);
    EXPECT_EQ(group.getCallbackPriority(), c.accepted ? c.priority : 5u);
}

// 0xFFFFFFFF pins the comparison as unsigned: read as a signed value it would be -1 and lose to 5.
// The null case is offered at 9, which would win on priority, so its refusal can only come from
// the null pointer.
INSTANTIATE_TEST_SUITE_P(HitGroup, SetCallback,
                         ::testing::Values(CallbackCase{"Lower", false, 4, false},
                                           CallbackCase{"Equal", false, 5, true},
                                           CallbackCase{"Higher", false, 0xFFFFFFFFu, true},
                                           CallbackCase{"NullAtHigher", true, 9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HitGroup, StartsOpenToEverythingAndGetShapeStopsAtTheCount) {
    CHitGroup group(true);
    EXPECT_EQ(group.getCheckMask(), 0xFFFFFFFFu);
    EXPECT_EQ(group.getSideMask(), 0xFFFFFFFFu);
    // The registered id is -1 as long as no manager has given the group one.
    EXPECT_EQ(group.getRegisteredId(), -1);
    EXPECT_TRUE(group.isEnabled());
    EXPECT_FALSE(group.isCallbackEnabled());
    EXPECT_THAT(group.getContactSum(), NearPoint(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(group.getShape(0), nullptr);

    CHitSphere* s = newSphere(1.0f, 0.0f);
    // addShape() also sets the shape's back pointer to the group. A null shape is refused and not
    // counted, so the count stays 1 and index 1 is the first one past the end, where getShape()
    // answers null instead of reading on.
    EXPECT_TRUE(group.addShape(s));
    EXPECT_FALSE(group.addShape(nullptr));
    EXPECT_EQ(s->getGroup(), &group);
    EXPECT_EQ(group.getShapeCount(), 1u);
    EXPECT_EQ(group.getShape(0), s);
    EXPECT_EQ(group.getShape(1), nullptr);
}

// One shape of every class, each with a value that tells it apart.
void fillWithEveryShape(CHitGroup& group) {
    // The order matters: the tests cast by index, with 0 the sphere, 2 the soft cylinder, 3 the
    // axis-aligned box, 4 the oriented box, 6 the pillar and 7 the capsule. Insert a class only at
    // the end, or those static_casts hit the wrong type. The reuse test for spares also relies on
    // the count of eight.
    group.addShape(newSphere(0.25f, 1.0f));
    auto* cylinder = new CHitCylinderYAligned;
    cylinder->setRadius(0.5f);
    cylinder->setHeight(2.0f);
    group.addShape(cylinder);
    auto* soft = new CHitSoftCylinderYAligned;
    soft->setSecondRadius(0.75f);
    soft->setSoftValue(0.5f);
    group.addShape(soft);
    auto* aabb = new CHitAABB;
    aabb->setSize(1.0f, 2.0f, 3.0f);
    group.addShape(aabb);
    auto* obb = new CHitOBB;
    obb->setSize(4.0f, 5.0f, 6.0f);
    group.addShape(obb);
    auto* plane = new CHitPlane;
    plane->setNormal(0.0f, 0.0f, 1.0f);
    group.addShape(plane);
    auto* pillar = new CHitInverseEllipsePillar;
    pillar->setRadii(5.0f, 4.0f);
    group.addShape(pillar);
    auto* capsule = new CHitCapsule;
    capsule->setHeight(1.5f);
    // No test that uses this set gives the group a skeleton; the index is here to be read back
    // from copies.
    capsule->setBoneIndex(3);
    group.addShape(capsule);
}

TEST(HitGroup, CopyOwnsNewShapesOfEveryClassAndLeavesTheSourceIntact) {
    NullCallback callback;
    int owner = 0;
    // Built with false, the group does not own its shapes, so the unique_ptrs in kept take them
    // over. They must outlive the source for the last check of the test to read one.
    auto source = std::make_unique<CHitGroup>(false);
    std::vector<std::unique_ptr<CHitBase>> kept;
    fillWithEveryShape(*source);
    for (uint32_t i = 0; i < source->getShapeCount(); ++i) kept.emplace_back(source->getShape(i));
    source->setId(12);
    source->setType(CHitGroup::kBarrier);
    source->setCheckMask(0x30F);
    source->setSideMask(2);
    source->addIgnoreId(7);
    source->setMatrix(translation(1.0f, 2.0f, 3.0f));
    source->setCallback(&callback, 3);
    source->setCallbackEnabled(true);
    source->setOwnerData(&owner);
    source->setEnabled(false);
    source->setTranslationOnly(true);

    {
        // The second argument decides ownership, not the source: the source was made with false,
        // yet this copy owns its shapes and destroys them at the end of the block.
        const CHitGroup copy(*source, true);
        EXPECT_TRUE(copy.ownsShapes());
        EXPECT_EQ(copy.getId(), 12);
        EXPECT_EQ(copy.getType(), CHitGroup::kBarrier);
        EXPECT_EQ(copy.getCheckMask(), 0x30Fu);
        EXPECT_EQ(copy.getSideMask(), 2u);
        EXPECT_TRUE(copy.isIgnoring(7));
        // Row 3 of the matrix holds the translation, so m[3][2] is the z of translation(1, 2, 3).
        EXPECT_FLOAT_EQ(copy.getMatrix().m[3][2], 3.0f);
        // The callback and the owner data are shared by address, not duplicated, so both must
        // outlive every group that refers to them. The shapes, in contrast, are made anew.
        EXPECT_EQ(copy.getCallback(), &callback);
        EXPECT_EQ(copy.getCallbackPriority(), 3u);
        EXPECT_TRUE(copy.isCallbackEnabled());
        EXPECT_EQ(copy.getOwnerData(), &owner);
        EXPECT_FALSE(copy.isEnabled());
        EXPECT_TRUE(copy.isTranslationOnly());

        ASSERT_EQ(copy.getShapeCount(), source->getShapeCount());
        for (uint32_t i = 0; i < copy.getShapeCount(); ++i) {
            const CHitBase* original = source->getShape(i);
            const CHitBase* made = copy.getShape(i);
            SCOPED_TRACE(original->getType());
            EXPECT_NE(made, original);
            EXPECT_EQ(made->getType(), original->getType());
            // typeid on the dereferenced pointers gives the dynamic class. The type code alone
            // would not do, since an object of a base class could carry the same code and have
            // lost the derived values.
            EXPECT_EQ(typeid(*made), typeid(*original));
            // The copy's shapes must point back to the copy, and making them must not redirect the
            // originals, which still belong to the source.
            EXPECT_EQ(made->getGroup(), &copy);
            EXPECT_EQ(original->getGroup(), source.get());
        }
        EXPECT_FLOAT_EQ(static_cast<const CHitSphere*>(copy.getShape(0))->getRadius(), 0.25f);
        EXPECT_FLOAT_EQ(static_cast<const CHitSoftCylinderYAligned*>(copy.getShape(2))->getSecondRadius(),
                        0.75f);
        // Sizes were 4, 5 and 6, so index 2 is the last one; the pillar below has radii 5 and 4,
        // so its second radius is 4. Values in the last position show that the whole set was
        // copied.
        EXPECT_FLOAT_EQ(static_cast<const CHitOBB*>(copy.getShape(4))->getSize(2), 6.0f);
        EXPECT_FLOAT_EQ(static_cast<const CHitInverseEllipsePillar*>(copy.getShape(6))->getRadiusZ(), 4.0f);
        EXPECT_EQ(copy.getShape(7)->getBoneIndex(), 3u);
    }
    // The copy's shapes are gone with it; the source's are still whole.
    EXPECT_FLOAT_EQ(static_cast<const CHitSphere*>(source->getShape(0))->getRadius(), 0.25f);
    // Destroying a group that does not own its shapes must not delete them. Reading kept[1]
    // afterwards would be a use after free if it did.
    source.reset();
    EXPECT_EQ(kept[1]->getType(), CHitBase::kCylinderYAligned);
}

// Two spheres of A, at x = -0.5 and x = 0.5, both reach the sphere of B at the origin.
struct TwoOnOne {
    CHitGroup a{true};
    CHitGroup b{true};
    CHitGroup empty{true};
    TwoOnOne() {
        // Depth is the sum of the radii minus the distance. The first sphere gives 0.5 + 0.25 -
        // 0.5 = 0.25, the second 0.75 + 0.25 - 0.5 = 0.5. They lie on opposite sides of B, so
        // their contact vectors point in opposite directions along x.
        a.addShape(newSphere(0.5f, -0.5f));
        a.addShape(newSphere(0.75f, 0.5f));
        b.addShape(newSphere(0.25f, 0.0f));
        // Both groups are placed and sized here, so a test can call hitTest() at once. The empty
        // group has nothing to refresh.
        refresh(a);
        refresh(b);
    }
};

TEST(HitGroup, AssignmentAppendsCopiesAndKeepsOwnershipAndContacts) {
    TwoOnOne pair;
    // The source must hold contacts before the assignment, otherwise the check that the target has
    // none would prove nothing.
    ASSERT_TRUE(pair.a.hitTest(&pair.b, true));
    ASSERT_EQ(pair.a.getContacts().size(), 2u);

    CHitGroup target(true);
    CHitSphere* own = newSphere(2.0f, 0.0f);
    target.addShape(own);
    // Assignment adds to what the target already holds: its own sphere stays at index 0 and the
    // two copies follow, which makes three. This differs from the copy constructor, which starts
    // with no shapes, and from reuseAs(), which replaces them.
    target = pair.a;
    ASSERT_EQ(target.getShapeCount(), 3u);
    EXPECT_EQ(target.getShape(0), own);
    EXPECT_EQ(target.getShape(1)->getGroup(), &target);
    EXPECT_TRUE(target.getContacts().empty());
    EXPECT_TRUE(target.ownsShapes());
    const CHitGroup& self = target;
    // Self-assignment must change nothing. If it appended copies as usual, the count would go from
    // 3 to 6, and the loop would be reading a list that grows under it.
    target = self;
    EXPECT_EQ(target.getShapeCount(), 3u);

    // A group that owns no shapes still deletes the copies it made itself.
    CHitGroup borrowing(false);
    borrowing = pair.a;
    EXPECT_EQ(borrowing.getShapeCount(), 2u);
    // The flag speaks for shapes passed to addShape(); it stays false even though the group now
    // holds two copies it must delete.
    EXPECT_FALSE(borrowing.ownsShapes());
}

TEST(HitGroup, CollectingTestRecordsEveryContactAndSumsTheirVectors) {
    TwoOnOne pair;
    ASSERT_TRUE(pair.a.hitTest(&pair.b, true));
    const auto contacts = pair.a.getContacts();
    ASSERT_EQ(contacts.size(), 2u);
    // The expected sum is built from the recorded contacts. With sphere vectors running from the
    // tester towards the other, they are (0.25, 0, 0) and (-0.5, 0, 0), so the sum is (-0.25, 0,
    // 0).
    BattleCore::Vector sum{0.0f, 0.0f, 0.0f, 1.0f};
    for (uint32_t i = 0; i < 2; ++i) {
        const CHitBase* shape = pair.a.getShape(i);
        // Each record must match what its shape holds after the test. Contacts come in shape order
        // here because each shape of A meets the single shape of B once.
        EXPECT_THAT(contacts[i].vector, NearPoint(shape->getContactVector().x, shape->getContactVector().y,
                                                  shape->getContactVector().z));
        EXPECT_THAT(contacts[i].point, NearPoint(shape->getContactPoint().x, shape->getContactPoint().y,
                                                 shape->getContactPoint().z));
        sum.x += contacts[i].vector.x;
        sum.y += contacts[i].vector.y;
        sum.z += contacts[i].vector.z;
    }
    // Absolute values are added because the two vectors oppose each other. Without this check,
    // records and sums that were all zero would pass the comparisons.
    EXPECT_GT(std::fabs(contacts[0].vector.x) + std::fabs(contacts[1].vector.x), 0.0f);
    EXPECT_THAT(pair.a.getContactSum(), NearPoint(sum.x, sum.y, sum.z));
    // The other group's results are its own tests' business.
    EXPECT_TRUE(pair.b.getContacts().empty());

    // The second shape reaches deeper (0.5 against 0.5 apart with radii 0.75 + 0.25).
    const BattleCore::Vector deepest = pair.a.getDeepestContact();
    const BattleCore::Vector& second = pair.a.getShape(1)->getContactVector();
    EXPECT_THAT(deepest, NearPoint(second.x, second.y, second.z));

    // Not collecting: the answer alone, with the results cleared.
    EXPECT_TRUE(pair.a.hitTest(&pair.b, false));
    // The second call finds the same overlap but must also drop the two contacts and the sum left
    // by the first, so a caller never sees old records next to a new answer.
    EXPECT_TRUE(pair.a.getContacts().empty());
    EXPECT_THAT(pair.a.getContactSum(), NearPoint(0.0f, 0.0f, 0.0f));
}

// disabledInA lists shape indices of group A, disableB switches off the only shape of B, and
// contacts is the count expected afterwards.
struct DisabledCase {
    const char* name;
    std::vector<int> disabledInA;
    bool disableB;
    size_t contacts;
};

class DisabledShapes : public ::testing::TestWithParam<DisabledCase> {};

TEST_P(DisabledShapes, AreSkippedInEveryPairAndTheResultsStillReset) {
    const DisabledCase& c = GetParam();
    TwoOnOne pair;
    // A first test with everything enabled leaves two contacts behind. Only then does a later
    // count of zero show that the results were reset rather than never written.
    ASSERT_TRUE(pair.a.hitTest(&pair.b, true));
    for (int i : c.disabledInA) pair.a.getShape(i)->setEnabled(false);
    pair.b.getShape(0)->setEnabled(!c.disableB);
    // The answer must agree with the records: true exactly when at least one contact is expected.
    // Both groups stay enabled, so the test runs and resets its results even when it skips every
    // pair.
    EXPECT_EQ(pair.a.hitTest(&pair.b, true), c.contacts > 0);
    EXPECT_EQ(pair.a.getContacts().size(), c.contacts);
    if (c.contacts == 0) {
        EXPECT_THAT(pair.a.getContactSum(), NearPoint(0.0f, 0.0f, 0.0f));
    }
}

// Disabling shape 0 of A leaves only the deeper sphere at x = 0.5, hence one contact. The other
// two cases leave no enabled pair, one from each side.
INSTANTIATE_TEST_SUITE_P(HitGroup, DisabledShapes,
                         ::testing::Values(DisabledCase{"OneOfA", {0}, false, 1},
                                           DisabledCase{"AllOfA", {0, 1}, false, 0},
                                           DisabledCase{"TheOnlyOneOfB", {}, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EarlyOutCase {
    const char* name;
    // The pointer is passed by reference so that a case can replace the group to test against; the
    // other cases ignore it and change the pair instead. The lambdas capture nothing, which lets
    // them convert to this plain function pointer.
    void (*prepare)(TwoOnOne&, CHitGroup*& other);
};

class GroupTestEarlyOut : public ::testing::TestWithParam<EarlyOutCase> {};

TEST_P(GroupTestEarlyOut, AnswersFalseAndLeavesTheLatestResults) {
    TwoOnOne pair;
    ASSERT_TRUE(pair.a.hitTest(&pair.b, true));
    CHitGroup* other = &pair.b;
    GetParam().prepare(pair, other);
    EXPECT_FALSE(pair.a.hitTest(other, true));
    // Unlike a test whose shapes are all disabled, one that stops at the group level keeps the two
    // contacts of the earlier call. After a false answer the records may therefore be old, so
    // callers must go by the return value first.
    EXPECT_EQ(pair.a.getContacts().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    HitGroup, GroupTestEarlyOut,
    ::testing::Values(
        EarlyOutCase{"NullOther", [](TwoOnOne&, CHitGroup*& other) { other = nullptr; }},
        EarlyOutCase{"OtherWithoutShapes", [](TwoOnOne& p, CHitGroup*& other) { other = &p.empty; }},
        EarlyOutCase{"OwnGroupDisabled", [](TwoOnOne& p, CHitGroup*&) { p.a.setEnabled(false); }},
        EarlyOutCase{"OtherGroupDisabled", [](TwoOnOne& p, CHitGroup*&) { p.b.setEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the OtherWithoutShapes case: here the group that runs the test is the one
// without shapes.
TEST(HitGroup, GroupWithoutShapesTestsNothing) {
    TwoOnOne pair;
    EXPECT_FALSE(pair.empty.hitTest(&pair.b, true));
}

TEST(HitGroup, DeepestContactIsTheOriginWithoutShapesOrDepth) {
    EXPECT_THAT(CHitGroup(true).getDeepestContact(), NearPoint(0.0f, 0.0f, 0.0f));
    // These shapes are placed and overlapping, but no test has run, so their contact vectors still
    // have no length and the origin is the answer.
    TwoOnOne pair;
    EXPECT_THAT(pair.a.getDeepestContact(), NearPoint(0.0f, 0.0f, 0.0f));
}

TEST(HitGroup, ShapesArePlacedByTheGroupMatrixAndFollowTheBoneOrOnlyItsPosition) {
    // Bone 0 is the identity and bone 1 turns and lifts, so using the wrong bone would leave the
    // sphere at (1, 0, 2) and show up at once.
    const vgMatrix44 bones[2] = {vgMatrix44{}, hittest::turnedZ90(0.0f, 5.0f, 0.0f)};
    CHitGroup group(true);
    CHitSphere* s = newSphere(1.0f, 1.0f);
    group.addShape(s);
    s->setBoneIndex(1);
    group.setBoneMatrices(bones, 2);
    group.setMatrix(translation(0.0f, 0.0f, 2.0f));

    // The order is local matrix, then group matrix, then bone. The sphere starts at (1, 0, 0) and
    // the group moves it to (1, 0, 2) before the bone applies.
    group.updateWorldMatrices();
    EXPECT_THAT(s->getPosition(), NearPoint(0.0f, 6.0f, 2.0f));  // (1, 0, 2) turned x -> y, then up 5
    group.setTranslationOnly(true);
    group.updateWorldMatrices();
    // With translation only, the bone's turn is dropped and its position kept: (1, 0, 2) plus (0,
    // 5, 0). The flag takes effect through the second updateWorldMatrices().
    EXPECT_THAT(s->getPosition(), NearPoint(1.0f, 5.0f, 2.0f));
}

TEST(HitGroup, ShapeWhoseBoneIsNotInTheSkeletonNeverReadsItAndTakesNoPart) {
    // Exactly two matrices: a read of a third is caught by the address sanitizer.
    const auto bones = std::make_unique<vgMatrix44[]>(2);
    // Bone 1 carries its shape 10 along x, far out of reach of b, whose sphere of radius 0.5 stays
    // at the origin.
    bones[1] = translation(10.0f, 0.0f, 0.0f);
    CHitGroup a(true), b(true);
    CHitSphere* follows = newSphere(0.5f, 0.0f);
    CHitSphere* outside = newSphere(0.5f, 0.0f);
    a.addShape(follows);
    a.addShape(outside);
    follows->setBoneIndex(1);
    // Index 2 equals the bone count, the first value out of range, so a bounds check that is off
    // by one would let it through.
    outside->setBoneIndex(2);
    a.setBoneMatrices(bones.get(), 2);
    b.addShape(newSphere(0.5f, 0.0f));
    refresh(a);
    refresh(b);

    EXPECT_TRUE(follows->isEnabled());
    // Refreshing the group disables the shape whose bone is missing. It stays at the origin, where
    // it would coincide with b's sphere, so the false answer below depends on this flag.
    EXPECT_FALSE(outside->isEnabled());
    EXPECT_THAT(follows->getPosition(), NearPoint(10.0f, 0.0f, 0.0f));
    EXPECT_THAT(outside->getPosition(), NearPoint(0.0f, 0.0f, 0.0f));
    // Only the shape outside the skeleton sits on b.
    EXPECT_FALSE(a.hitTest(&b, true));
}

TEST(HitGroup, GroupThatGoesWhileRegisteredTakesItselfOutButItsCopyDoesNot) {
    HitCheckManager* manager = HitCheckManager::createInstance();
    auto group = std::make_unique<CHitGroup>(true);
    group->addShape(newSphere(1.0f, 0.0f));
    const uint32_t id = manager->addBodyGroup(group.get());
    { const CHitGroup copy(*group, true); }
    // The short-lived copy above must not carry the registration with it; if it did, its
    // destructor would have removed the source's entry.
    EXPECT_EQ(manager->findGroup(id), group.get());
    group.reset();
    EXPECT_EQ(manager->findGroup(id), nullptr);
    // The manager is a shared instance, so the test destroys it to keep its state from reaching
    // other tests. The group is already gone by then.
    HitCheckManager::destroyInstance();
}

// A reused group must be indistinguishable from a new copy: settings, shape classes and order, the
// shapes' own values (seen through a test against a probe), and fresh contacts.
void expectSameAs(CHitGroup& reused, CHitGroup& fresh) {
    EXPECT_EQ(reused.getId(), fresh.getId());
    EXPECT_EQ(reused.getType(), fresh.getType());
    EXPECT_EQ(reused.getCheckMask(), fresh.getCheckMask());
    EXPECT_EQ(reused.getSideMask(), fresh.getSideMask());
    EXPECT_EQ(reused.getRegisteredId(), fresh.getRegisteredId());
    EXPECT_EQ(reused.getIgnoreIds(), fresh.getIgnoreIds());
    // Compared byte for byte: the matrix is copied, not recomputed, so no rounding is allowed for.
    EXPECT_EQ(std::memcmp(&reused.getMatrix(), &fresh.getMatrix(), sizeof(vgMatrix44)), 0);
    EXPECT_EQ(reused.getCallback(), fresh.getCallback());
    EXPECT_EQ(reused.getCallbackPriority(), fresh.getCallbackPriority());
    EXPECT_EQ(reused.isCallbackEnabled(), fresh.isCallbackEnabled());
    EXPECT_EQ(reused.getOwnerData(), fresh.getOwnerData());
    EXPECT_EQ(reused.isEnabled(), fresh.isEnabled());
    EXPECT_EQ(reused.isTranslationOnly(), fresh.isTranslationOnly());
    EXPECT_TRUE(reused.getContacts().empty());
    // An ASSERT, because the loops below index both groups by the same count.
    ASSERT_EQ(reused.getShapeCount(), fresh.getShapeCount());
    for (uint32_t i = 0; i < fresh.getShapeCount(); ++i) {
        const CHitBase& mine = *reused.getShape(i);
        const CHitBase& theirs = *fresh.getShape(i);
        EXPECT_EQ(typeid(mine), typeid(theirs)) << i;
        EXPECT_EQ(reused.getShape(i)->getGroup(), &reused);
    }
    const vgMatrix44 identity;
    for (uint32_t i = 0; i < reused.getShapeCount(); ++i) {
        // The drawing values start fresh in a copy, so they must in a reused box too.
        if (const auto* box = dynamic_cast<const CHitAABB*>(reused.getShape(i))) {
            // The cast gives null for shapes that are not boxes of this class, which are skipped.
            // A default matrix is the identity.
            EXPECT_EQ(std::memcmp(&box->getDrawMatrix(), &identity, sizeof(vgMatrix44)), 0);
        }
    }
    CHitGroup probe(true);
    probe.addShape(newSphere(1.5f, 0.5f, 0.25f));
    refresh(probe);
    // A disabled group would answer false without testing, and two such answers would agree
    // whatever the shapes hold. Both are switched on only after isEnabled() has been compared
    // above, which is why the parameters are not const.
    reused.setEnabled(true);
    fresh.setEnabled(true);
    refresh(reused);
    refresh(fresh);
    EXPECT_EQ(reused.hitTest(&probe, true), fresh.hitTest(&probe, true));
    ASSERT_EQ(reused.getContacts().size(), fresh.getContacts().size());
    // Both groups send equal shapes through the same arithmetic against one probe, so the records
    // must match exactly. A shape value left over from earlier use would show here.
    for (size_t i = 0; i < fresh.getContacts().size(); ++i)
        EXPECT_EQ(std::memcmp(&reused.getContacts()[i], &fresh.getContacts()[i], sizeof(CHitGroup::Contact)),
                  0);
}

TEST(HitGroup, ReuseMakesWhatANewCopyWouldWhateverTheGroupHeldBefore) {
    NullCallback callback;
    int owner = 0;
    auto source = std::make_unique<CHitGroup>(true);
    fillWithEveryShape(*source);
    source->setId(12);
    source->setType(CHitGroup::kBarrier);
    source->setCheckMask(0x30F);
    source->addIgnoreId(7);
    source->setMatrix(translation(1.0f, 2.0f, 3.0f));
    source->setCallback(&callback, 3);
    source->setOwnerData(&owner);
    source->setTranslationOnly(true);
    // Drawing values a copy does not take.
    static_cast<CHitAABB*>(source->getShape(3))->setDrawMatrix(translation(7.0f, 7.0f, 7.0f));
    // A box that took these values, or kept old ones, would fail the identity check in
    // expectSameAs().
    static_cast<CHitOBB*>(source->getShape(4))->setDrawMatrix(translation(7.0f, 7.0f, 7.0f));

    struct Case {
        const char* name;
        void (*fill)(CHitGroup&);
    };
    const Case cases[] = {
        {"empty", [](CHitGroup&) {}},
        {"every shape", [](CHitGroup& g) { fillWithEveryShape(g); }},
        {"other classes first",
         [](CHitGroup& g) {
             // The source has a sphere at index 0 and a cylinder at index 1, so neither position
             // matches by class. The radius and position of 9 must not survive into the result.
             g.addShape(new CHitCapsule);
             g.addShape(newSphere(9.0f, 9.0f));
         }},
        {"more shapes than the source",
         [](CHitGroup& g) {
             // Filling twice gives sixteen shapes against the source's eight, so some are left
             // over even when reuse can take one for every shape it needs.
             fillWithEveryShape(g);
             fillWithEveryShape(g);
         }},
    };
    for (const Case& c : cases) {
        // Each starting state is reused twice: once to match the source and once with null, which
        // must give what a newly made, empty, owning group looks like.
        for (const CHitGroup* from :
             {static_cast<const CHitGroup*>(source.get()), static_cast<const CHitGroup*>(nullptr)}) {
            SCOPED_TRACE(std::string(c.name) + (from ? " from the source" : " made empty"));
            CHitGroup reused(true);
            c.fill(reused);
            // Priority 9 is above the source's 3. Reuse that offered the source's callback under
            // the usual priority rule would be refused, so the old callback and priority must be
            // cleared first.
            reused.setCallback(&callback, 9);
            reused.addIgnoreId(99);
            reused.setId(5);
            CHitGroup other(true);
            other.addShape(newSphere(1.0f, 0.0f));
            refresh(reused);
            refresh(other);
            reused.setEnabled(true);
            // Running a test gives the group placed shapes and possibly contacts, none of which
            // may remain after reuse.
            reused.hitTest(&other, true);
            std::vector<std::unique_ptr<CHitBase>> spare;
            // Room for three spares is the limit: even when all sixteen shapes are left over,
            // reuse must not let the list grow past three.
            spare.reserve(3);
            reused.reuseAs(from, &spare);
            EXPECT_LE(spare.size(), 3u);
            auto fresh = from ? std::make_unique<CHitGroup>(*from, true) : std::make_unique<CHitGroup>(true);
            expectSameAs(reused, *fresh);
        }
    }
    // The source keeps its own shapes.
    EXPECT_EQ(source->getShape(0)->getGroup(), source.get());
}

TEST(HitGroup, ReuseLeavesTheHitChecksAndTheLeftoverShapesGoToTheSpares) {
    HitCheckManager* manager = HitCheckManager::createInstance();
    CHitGroup group(true);
    fillWithEveryShape(group);
    const uint32_t id = manager->addAttackGroup(&group);
    std::vector<std::unique_ptr<CHitBase>> spare;
    // Sixteen places are more than the eight shapes in the group, so here every leftover shape
    // fits and none is dropped.
    spare.reserve(16);
    group.reuseAs(nullptr, &spare);
    // The group is still alive, so its removal from the manager comes from reuseAs() itself, not
    // from the destructor.
    EXPECT_EQ(manager->findGroup(id), nullptr);
    EXPECT_EQ(group.getShapeCount(), 0u);
    EXPECT_EQ(spare.size(), 8u);
    HitCheckManager::destroyInstance();
}

TEST(HitGroup, IgnoredIdsStaySortedWithoutRepeats) {
    CHitGroup group(true);
    // Six calls with two repeats leave four ids. 0xFFFFFFFF must sort last, as an unsigned value;
    // compared as signed it would come before 0.
    for (uint32_t id : {9u, 3u, 9u, 0xFFFFFFFFu, 0u, 3u}) group.addIgnoreId(id);
    EXPECT_EQ(group.getIgnoreIds(), (std::vector<uint32_t>{0u, 3u, 9u, 0xFFFFFFFFu}));
    EXPECT_TRUE(group.isIgnoring(0xFFFFFFFFu));
    // 4 lies between the stored 3 and 9, so a search that stops at the nearest entry without
    // comparing it for equality would wrongly answer true.
    EXPECT_FALSE(group.isIgnoring(4u));
}

}  // namespace
