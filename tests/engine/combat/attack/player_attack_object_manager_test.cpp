// The attack manager against the real hit-check manager: attacks start by name, wait one post-check
// pass for their groups, strike bodies inside their windows with their re-hit spacing, end with
// their motion state, settle clashes by the clash table, and come back whole from snapshots.
#include "combat/attack/player_attack_object_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "attack_object_fixture.h"
#include "combat/attack/player_attack_clash_table.h"
#include "combat/attack/player_attack_plain.h"
#include "combat/hit/hit_capsule.h"
#include "combat/hit/hit_cylinder_y_aligned.h"
#include "combat/hit/hit_obb.h"
#include "fighter/player_character.h"
#include "fighter/skill_info.h"

namespace {

using attacktest::advance;
using attacktest::json;
using attacktest::makeState;
using attacktest::State;
using attacktest::TestShot;

// "jab" may strike twice, three frames apart, which is why the spacing test expects contacts at
// frames 1 and 4. "shot" has kind 2 and goes through the shot factory, so it can start only in
// tests that set one.
const json kAttacks = {
    {"records",
     {
         {{"name", "jab"}, {"hitCount", 2}, {"rehitInterval", 3}, {"targetFlags", 1}, {"clashFlags", 1}},
         {{"name", "shot"}, {"kind", 2}, {"hitCount", 1}, {"targetFlags", 1}, {"clashFlags", 1}},
     }},
};
// "h_jab" is open for ten frames from the start, while "h_late" opens at frame 50, for tests that
// need an attack that runs without striking. Part 4294967295 in "h_shot" is -1 as a signed 32-bit
// value and names no part group, so the shot's shape comes from the record's sizes.
const json kHits = {
    {"records",
     {
         {{"name", "h_jab"}, {"part", 5}, {"size0", 1}, {"size1", 1}, {"size2", 1}, {"activeFrames", 10}},
         {{"name", "h_late"},
          {"part", 5},
          {"size0", 1},
          {"size1", 1},
          {"size2", 1},
          {"startFrame", 50},
          {"activeFrames", 10}},
         {{"name", "h_shot"}, {"part", 4294967295u}, {"size0", 1}, {"activeFrames", 100}},
         {{"name", "h_yaw"},
          {"part", 5},
          {"size0", 2},
          {"size1", 1},
          {"size2", 1},
          {"followYaw", 1},
          {"offset", {1, 2, 3}}},
     }},
};

// The body is built here but not put into the hit checks. A test that wants strikes adds it and
// takes it out again, because the hit-check manager is given a plain pointer to a group that the
// fixture owns.
class AttackManager : public attacktest::HitCheckFixture {
protected:
    void SetUp() override {
        HitCheckFixture::SetUp();
        part = attacktest::sphereGroup(5, 1.0f);
        body = attacktest::sphereGroup(1, 1.0f);
        // These masks pair with the ones attack groups carry. An attack of side 0 with targetFlags
        // 1 has check mask 0x308 and side mask 1: 0x308 contains this body's 8, and this 0x3
        // contains the attack's 1. A change to either number can stop strikes without any error.
        body->setCheckMask(0x3);
        body->setSideMask(8);  // the second fighter's body
        body->setCallback(&bodyHits, 0);
        body->setCallbackEnabled(true);
    }

    // The manager has no character to take its side from, so the side is set by hand. The part
    // group is handed over as a plain pointer and stays owned by the fixture, which outlives the
    // managers the tests create. Its id 5 is what "part" 5 in the hit records refers to.
    std::unique_ptr<PlayerAttackObjectManager> makeManager(int32_t side) {
        auto manager = std::make_unique<PlayerAttackObjectManager>(nullptr);
        manager->setSide(side);
        attacktest::loadFiles(*manager, kAttacks, kHits);
        manager->registerPartGroup(part.get());
        return manager;
    }

    // One engine step as the fighters run it: attacks, the hit checks, the post-check pass.
    void step(std::initializer_list<PlayerAttackObjectManager*> managers) {
        // Every manager updates before the single hit pass, so all attacks have taken their step
        // when contacts are looked for. The post-check passes come last and make the groups of
        // newly started attacks, which therefore meet the hit checks one step later at the
        // earliest.
        for (auto* manager : managers) manager->update();
        hitCheck->runAttackPass(1.0f);
        for (auto* manager : managers) manager->postUpdate();
    }

    std::unique_ptr<CHitGroup> part;
    std::unique_ptr<CHitGroup> body;
    // Collects the attack behind each contact with the body. It keeps adding until cleared, so a
    // test that wants the contacts of one step has to clear it before that step.
    attacktest::BodyRecorder bodyHits;
};

TEST_F(AttackManager, RefusesAttacksItCannotStart) {
    auto manager = makeManager(0);
    auto state = makeState(2);
    auto killed = makeState(CharacterMotHead::kKilledId);
    struct Case {
        const char* name;
        std::shared_ptr<State> state;
        const char* attack;
        const char* hit;
    };
    // Each row spoils one thing in a start that would otherwise work. The last row needs the shot
    // factory to be unset: the factory belongs to the class, not to one manager, so a factory left
    // over from elsewhere would let that attack start.
    const Case cases[] = {
        {"no state", nullptr, "jab", "h_jab"},
        {"killed state", killed, "jab", "h_jab"},
        {"unknown attack", state, "nope", "h_jab"},
        {"null attack", state, nullptr, "h_jab"},
        {"unknown hit", state, "jab", "nope"},
        {"null hit", state, "jab", nullptr},
        {"shot without a shot class", state, "shot", "h_shot"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager->createAttack(c.state, c.attack, c.hit, 0.0f), PlayerAttackObjectManager::kNoAttack)
            << c.name;
    }
    // A refusal must leave nothing behind, or the next post-check pass would activate half an
    // attack.
    EXPECT_TRUE(manager->getPendingList().empty());
    // With no records loaded, even names that are valid elsewhere have to be refused.
    PlayerAttackObjectManager empty(nullptr);
    EXPECT_EQ(empty.createAttack(state, "jab", "h_jab", 0.0f), PlayerAttackObjectManager::kNoAttack);
}

TEST_F(AttackManager, ActivatesAnAttackAtTheFollowingPostCheckPass) {
    auto manager = makeManager(0);
    auto state = makeState(2);
    const int32_t id = manager->createAttack(state, "jab", "h_jab", 0.0f);
    ASSERT_NE(id, PlayerAttackObjectManager::kNoAttack);
    auto attack = manager->findObject(id);
    ASSERT_NE(attack, nullptr);
    // The "jab" record gives no kind, and the default leads to the grapple class rather than to
    // the shot factory.
    EXPECT_NE(dynamic_cast<PlayerAttackObjectGrapple*>(attack.get()), nullptr);
    EXPECT_EQ(manager->getPendingList().size(), 1u);
    EXPECT_TRUE(attack->getHitGroupIds().empty());
    // -1 marks an attack that is not in the active list. It gets its real position when the
    // post-check pass moves it there.
    EXPECT_EQ(attack->getListIndex(), -1);

    manager->postUpdate();
    ASSERT_EQ(manager->getActiveList().size(), 1u);
    EXPECT_TRUE(manager->getPendingList().empty());
    EXPECT_EQ(attack->getListIndex(), 0);
    ASSERT_EQ(attack->getHitGroupIds().size(), 1u);
    ASSERT_EQ(attack->getClashGroupIds().size(), 1u);
    CHitGroup* hitGroup = hitCheck->findGroup(static_cast<uint32_t>(attack->getHitGroupIds()[0]));
    CHitGroup* clashGroup = hitCheck->findGroup(static_cast<uint32_t>(attack->getClashGroupIds()[0]));
    ASSERT_NE(hitGroup, nullptr);
    ASSERT_NE(clashGroup, nullptr);
    EXPECT_EQ(hitCheck->findCategory(hitGroup->getRegisteredId()), HitCheckManager::kAttack);
    EXPECT_EQ(hitCheck->findCategory(clashGroup->getRegisteredId()), HitCheckManager::kClash);
    // Both groups start switched off. Being registered is not enough to strike: the attack's own
    // update has to enable them once its window is open.
    EXPECT_FALSE(hitGroup->isEnabled());
    EXPECT_FALSE(clashGroup->isEnabled());
    EXPECT_EQ(hitGroup->getOwnerData(), attack.get());
    EXPECT_EQ(hitGroup->getShapeCount(), 1u);  // its own copy of the part's shape
    // A separate shape matters because moving or removing the attack's shape must not disturb the
    // part group that later attacks are copied from.
    EXPECT_NE(hitGroup->getShape(0), part->getShape(0));
    // The striking and the clash area of one attack lie in the same place, so without this entry
    // the attack would meet itself in the clash checks.
    EXPECT_TRUE(clashGroup->isIgnoring(static_cast<uint32_t>(hitGroup->getRegisteredId())));
    EXPECT_EQ(clashGroup->getCallback(), manager->getClashCallback());
    // The registry holds several groups under one key. Both areas are filed under the part id 5,
    // hence a count of 2 for a single attack.
    EXPECT_EQ(manager->getRegistry().attackGroups.count(5), 2u);
}

TEST_F(AttackManager, StrikesOnlyFromTheStepAfterItStartedAndSpacesItsHits) {
    auto manager = makeManager(0);
    hitCheck->addBodyGroup(body.get());
    auto state = makeState(2);
    const int32_t id = manager->createAttack(state, "jab", "h_jab", 0.0f);
    auto attack = manager->findObject(id);

    // This step only activates the attack: the hit pass has already run when the post-check pass
    // makes its groups.
    step({manager.get()});
    EXPECT_TRUE(bodyHits.hits.empty()) << "an attack started in a step cannot hit in it";

    // Each contact is settled by the hit reaction, which calls onHit.
    std::vector<int> hitSteps;
    // Frame 1 strikes and starts the three-frame spacing, which blocks frames 2 and 3. Frame 4
    // strikes again and spends the second of the two hits, so the later frames stay empty although
    // the ten-frame window is still open for some of them.
    for (int frame = 1; frame <= 12; ++frame) {
        advance(*state, static_cast<float>(frame));
        bodyHits.hits.clear();
        step({manager.get()});
        if (!bodyHits.hits.empty()) {
            EXPECT_EQ(bodyHits.hits[0], attack.get());
            attack->onHit();
            hitSteps.push_back(frame);
        }
    }
    // Two hits, the second three frames after the first; none once both are spent.
    EXPECT_EQ(hitSteps, (std::vector<int>{1, 4}));
    // The hit-check manager was given a plain pointer to the body, so the body is taken out before
    // the fixture destroys it.
    hitCheck->removeGroup(static_cast<uint32_t>(body->getRegisteredId()));
}

TEST_F(AttackManager, EndsAnAttackAtAHeaderChangeAndReleasesItsGroups) {
    auto manager = makeManager(0);
    auto state = makeState(2);
    const int32_t id = manager->createAttack(state, "jab", "h_jab", 0.0f);
    step({manager.get()});
    auto attack = manager->findObject(id);
    ASSERT_NE(attack, nullptr);
    // The id is copied now because ending the attack empties its id list, and the test must still
    // ask the hit-check manager about the old group.
    const uint32_t hitId = static_cast<uint32_t>(attack->getHitGroupIds()[0]);
    advance(*state, 1);
    step({manager.get()});
    EXPECT_TRUE(attack->getActiveFlag());

    // Raising the shift count is what tells the attack that its motion header changed. The frame
    // is left alone, so nothing but the header change can end the attack here.
    state->shiftCount += 1;
    step({manager.get()});
    // The attack is gone by the end of the same step. The checks below look at it through this
    // test's own pointer, which keeps the object alive after the manager has let go.
    EXPECT_EQ(manager->findObject(id), nullptr);
    EXPECT_EQ(hitCheck->findGroup(hitId), nullptr);
    EXPECT_TRUE(attack->getHitGroupIds().empty());
    EXPECT_TRUE(attack->getClashGroupIds().empty());
    EXPECT_FALSE(attack->getActiveFlag());
    EXPECT_TRUE(manager->getRegistry().attackGroups.empty());
    EXPECT_EQ(hitCheck->getGroupCount(HitCheckManager::kAttack), 0u);
    EXPECT_EQ(hitCheck->getGroupCount(HitCheckManager::kClash), 0u);

    // Held by this test, it stays in the keep list until let go.
    step({manager.get()});
    EXPECT_EQ(manager->getKeepList().size(), 1u);
    attack.reset();
    // Letting go of the pointer does not empty the list by itself. The manager drops an ended
    // attack when a later step finds that nobody else holds it.
    step({manager.get()});
    EXPECT_TRUE(manager->getKeepList().empty());
}

TEST_F(AttackManager, RemovesAttacksByIdWhetherPendingOrRunning) {
    auto manager = makeManager(0);
    auto state = makeState(2);
    const int32_t running = manager->createAttack(state, "jab", "h_jab", 0.0f);
    // This pass moves the first attack into the active list. The second is created afterwards and
    // stays pending, so the two removals below take different paths.
    manager->postUpdate();
    const int32_t pending = manager->createAttack(state, "jab", "h_late", 0.0f);
    ASSERT_NE(manager->findObject(pending), nullptr);

    manager->removeObject(pending);
    EXPECT_EQ(manager->findObject(pending), nullptr);
    EXPECT_TRUE(manager->getPendingList().empty());
    manager->removeObject(999999);  // absent: nothing happens
    EXPECT_EQ(manager->getActiveList().size(), 1u);
    manager->removeObject(running);
    EXPECT_TRUE(manager->getActiveList().empty());
    EXPECT_EQ(hitCheck->getGroupCount(HitCheckManager::kAttack), 0u);

    // One attack is made active and another left pending, so that clear has to empty both lists
    // and also release the groups of the active one.
    manager->createAttack(state, "jab", "h_jab", 0.0f);
    manager->postUpdate();
    manager->createAttack(state, "jab", "h_jab", 0.0f);
    manager->clear();
    EXPECT_TRUE(manager->getActiveList().empty());
    EXPECT_TRUE(manager->getPendingList().empty());
    EXPECT_TRUE(manager->getKeepList().empty());
    EXPECT_EQ(hitCheck->getGroupCount(HitCheckManager::kClash), 0u);
}

TEST_F(AttackManager, StartsAScriptAttackWithTheFightersAttribute) {
    PlayerCharacter fighter(1);
    fighter.attribute = 5;
    PlayerAttackObjectManager manager(&fighter);
    attacktest::loadFiles(manager, kAttacks, kHits);
    // No setSide call here: the manager has taken side 1 from its fighter.
    EXPECT_EQ(manager.getSide(), 1);
    auto state = makeState(2);
    const int32_t id = manager.startScriptAttack(state, "jab", "h_jab", 0.0f, true);
    auto attack = manager.findObject(id);
    ASSERT_NE(attack, nullptr);
    EXPECT_TRUE(attack->getFlag18());
    EXPECT_EQ(attack->getAttribute(), 5);
    EXPECT_EQ(attack->getCharacter(), &fighter);
    // When the start is refused there is no attack to give the flag and attribute to, so the
    // failure has to come back as kNoAttack.
    EXPECT_EQ(manager.startScriptAttack(state, "nope", "h_jab", 0.0f, true),
              PlayerAttackObjectManager::kNoAttack);
}

TEST_F(AttackManager, RefusesANewAttackWhoseWrappedIdIsStillRunning) {
    auto manager = makeManager(0);
    auto state = makeState(2);
    const int32_t id = manager->createAttack(state, "jab", "h_jab", 0.0f);
    manager->postUpdate();
    // Ids are 20 bits wide: the counter comes round to the running attack's id again.
    for (uint32_t i = 0; i < PlayerAttackObject::kIdMask; ++i)
        PlayerAttackObjectGrapple passing(nullptr, nullptr, nullptr);
    // Every constructed attack takes an id. With 20 bits the loop uses up 1,048,575 of them, so
    // this attempt draws exactly the id of the running attack. Accepting it would leave two
    // attacks answering to one id in findObject and removeObject.
    EXPECT_EQ(manager->createAttack(state, "jab", "h_jab", 0.0f), PlayerAttackObjectManager::kNoAttack);
    EXPECT_TRUE(manager->getPendingList().empty());
    EXPECT_EQ(manager->findObject(id)->getListIndex(), 0);
    // The refused attempt has used up its id all the same, so the next attack gets the running id
    // plus one, wrapped to 20 bits. A caller can therefore simply try again.
    const int32_t next = manager->createAttack(state, "jab", "h_jab", 0.0f);
    EXPECT_EQ(next, static_cast<int32_t>((static_cast<uint32_t>(id) + 1) & PlayerAttackObject::kIdMask));
}

// An attack whose own step ends other attacks, as a shot may end its siblings.
class EndingShot : public TestShot {
public:
    using TestShot::TestShot;
    // The victims are removed before the base step runs, and this shot's own id may be among them.
    // The manager must then keep the object alive until this call returns, since the base step
    // still works on it.
    bool update(HitCheckManager* hitCheck) override {
        for (int32_t id : victims) getManager()->removeObject(id);
        return TestShot::update(hitCheck);
    }
    std::vector<int32_t> victims;
};

TEST_F(AttackManager, LetsAnAttacksStepEndOtherAttacksAndItself) {
    // The factory is consulted when an attack of a shot kind is created, so it has to be set
    // before the createAttack calls below. It also makes the later cast to EndingShot valid.
    PlayerAttackObjectManager::setShotFactory(
        [](AttackOwner* character, const std::shared_ptr<State>& owner,
           PlayerAttackObjectManager* manager) -> std::shared_ptr<PlayerAttackObject> {
            return std::make_shared<EndingShot>(character, owner, manager);
        });
    auto manager = makeManager(0);
    auto state = makeState(2);
    std::vector<int32_t> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(manager->createAttack(state, "shot", "h_shot", 0.0f));
    manager->postUpdate();
    // This borrows the object from the active list. The killer ends itself during the update
    // below, so the reference must not be used after that.
    auto& killer = static_cast<EndingShot&>(*manager->findObject(ids[1]));
    // The second attack removes the first, which has already had its step, then itself, then the
    // last, which has not. The manager's walk over its list must survive entries vanishing before,
    // at and after its position, and only the third attack remains.
    killer.victims = {ids[0], ids[1], ids[3]};
    advance(*state, 1);
    manager->update();
    ASSERT_EQ(manager->getActiveList().size(), 1u);
    EXPECT_EQ(manager->getActiveList().front()->getId(), ids[2]);
    EXPECT_EQ(hitCheck->getGroupCount(HitCheckManager::kAttack), 1u);
    EXPECT_EQ(hitCheck->getGroupCount(HitCheckManager::kClash), 1u);
    manager->postUpdate();
    // The survivor started at position 2. After the post-check pass its stored index has to agree
    // with its new place at the front.
    EXPECT_EQ(manager->getActiveList().front()->getListIndex(), 0);
}

TEST_F(AttackManager, StartsTheBuiltInRecordForTheDummyHitName) {
    auto manager = makeManager(0);
    auto state = makeState(2);
    // This name is not in the loaded hit records, yet the start succeeds, unlike the unknown hit
    // name among the refused cases.
    const int32_t id = manager->createAttack(state, "jab", "--dummy--", 0.0f);
    ASSERT_NE(id, PlayerAttackObjectManager::kNoAttack);
    manager->postUpdate();
    auto attack = manager->findObject(id);
    EXPECT_TRUE(attack->getFlag11());
    CHitGroup* group = hitCheck->findGroup(static_cast<uint32_t>(attack->getHitGroupIds()[0]));
    ASSERT_NE(group, nullptr);
    // The built-in record leads to a group with id 0 and no shapes, so the attack runs its course
    // without an area that could touch anything.
    EXPECT_EQ(group->getId(), 0);
    EXPECT_EQ(group->getShapeCount(), 0u);
    // No shape: the lead point never moves.
    advance(*state, 1);
    step({manager.get()});
    EXPECT_FLOAT_EQ(attack->getPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(attack->getPosition().w, 1.0f);
}

TEST_F(AttackManager, PlacesAFollowYawGroupByItsRecordTurnedToTheLookPoint) {
    PlayerCharacter fighter(0);
    PlayerAttackObjectManager manager(&fighter);
    attacktest::loadFiles(manager, kAttacks, kHits);
    manager.registerPartGroup(part.get());
    auto state = makeState(2);
    struct Case {
        float turns;
        float row0[3];
        float translation[3];
    };
    // Scale (2, 1, 1), offset (1, 2, 3); a quarter turn takes x to -z and z to x.
    const Case cases[] = {{0.0f, {2, 0, 0}, {1, 2, 3}}, {0.25f, {0, 0, -2}, {3, 2, -1}}};
    for (const Case& c : cases) {
        // The look angle is set before the attack starts and its group is made, so the placement
        // checked below already includes it.
        fighter.turnTracker.angleToLook = c.turns;
        auto attack = manager.findObject(manager.createAttack(state, "jab", "h_yaw", 0.0f));
        manager.postUpdate();
        ASSERT_NE(attack, nullptr);
        CHitGroup* group = hitCheck->findGroup(static_cast<uint32_t>(attack->getHitGroupIds()[0]));
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(group->isTranslationOnly());
        const auto& m = group->getMatrix().m;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(m[0][i], c.row0[i], 1e-5f) << c.turns;
            EXPECT_NEAR(m[3][i], c.translation[i], 1e-5f) << c.turns;
        }
        // A turn about the vertical axis leaves the y row alone, so it keeps its scale of 1 in
        // both cases.
        EXPECT_NEAR(m[1][1], 1.0f, 1e-5f);
        manager.removeObject(attack->getId());
    }
}

struct ShotShapeCase {
    uint32_t shape;
    int kind;
    int32_t type;
    float a, b, c;  // radius and length, or the box's x, y, z
};

TEST_F(AttackManager, GivesAShotOneShapeFromItsRecordOnItsShotMatrix) {
    PlayerAttackObjectManager::setShotFactory(&TestShot::make);
    // The record's sizes are 0.5, 3 and 2. A capsule or cylinder takes 0.5 as radius and 3 as
    // length, except that kind 3 gets length 1. The box takes them in reverse, so x is 2, y is 3
    // and z is 0.5. Shape codes 0 and 9 both end up as spheres.
    const ShotShapeCase cases[] = {
        {1, 2, CHitBase::kCapsule, 0.5f, 3.0f, 0}, {1, 3, CHitBase::kCapsule, 0.5f, 1.0f, 0},
        {2, 2, CHitBase::kOBB, 2.0f, 3.0f, 0.5f},  {3, 2, CHitBase::kCylinderYAligned, 0.5f, 3.0f, 0},
        {0, 2, CHitBase::kSphere, 0.5f, 0, 0},     {9, 2, CHitBase::kSphere, 0.5f, 0, 0},
    };
    for (const ShotShapeCase& c : cases) {
        json attacks = {{"records", {{{"name", "s"}, {"kind", c.kind}, {"hitCount", 1}}}}};
        json hits = {{"records",
                      {{{"name", "h"},
                        {"part", 4294967295u},
                        {"shape", c.shape},
                        {"size0", 0.5},
                        {"size1", 3},
                        {"size2", 2}}}}};
        // Each case has its own manager, so its first shot must be given the same two keys every
        // time, whatever the cases before it did.
        PlayerAttackObjectManager manager(nullptr);
        attacktest::loadFiles(manager, attacks, hits);
        auto state = makeState(2);
        auto attack = manager.findObject(manager.createAttack(state, "s", "h", 0.0f));
        ASSERT_NE(attack, nullptr);
        manager.postUpdate();
        CHitGroup* group = hitCheck->findGroup(static_cast<uint32_t>(attack->getHitGroupIds()[0]));
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->getShapeCount(), 1u);
        CHitBase* shape = group->getShape(0);
        ASSERT_EQ(shape->getType(), c.type) << "shape " << c.shape;
        // The pointers themselves are compared: the shape has to read the attack's own matrix, so
        // that it follows the shot without being copied into place.
        EXPECT_EQ(shape->getBoneMatrices(), attack->getShotMatrix(0));
        if (auto* capsule = dynamic_cast<CHitCapsule*>(shape)) {
            EXPECT_FLOAT_EQ(capsule->getRadius(), c.a);
            EXPECT_FLOAT_EQ(capsule->getHeight(), c.b);
        } else if (auto* box = dynamic_cast<CHitOBB*>(shape)) {
            EXPECT_FLOAT_EQ(box->getSize(0), c.a);
            EXPECT_FLOAT_EQ(box->getSize(1), c.b);
            EXPECT_FLOAT_EQ(box->getSize(2), c.c);
        } else if (auto* cylinder = dynamic_cast<CHitCylinderYAligned*>(shape)) {
            EXPECT_FLOAT_EQ(cylinder->getRadius(), c.a);
            EXPECT_FLOAT_EQ(cylinder->getHeight(), c.b);
        }
        // Groups of part code -1 get keys from 0x10000 up: the striking area, then the clash area.
        EXPECT_EQ(group->getId(), 0x10000);
        EXPECT_EQ(manager.getRegistry().attackGroups.rbegin()->first, 0x10001u);
    }
}

struct MaskCase {
    int32_t side;
    int targetFlags;
    int clashFlags;
    uint32_t checkMask;
    uint32_t sideMask;
};

TEST_F(AttackManager, MasksItsGroupsBySideTargetsAndClashes) {
    // All rows share 0x300, and the side mask is 1 or 2 for side 0 or 1. For side 0, target flags
    // 1, 2 and 4 add 8, 4 and 0x800, and clash flags 1 and 2 add 2 and 1. Side 1 swaps 8 with 4
    // and 2 with 1. The last row sets everything: 0x300 + 0x80C + 3 = 0xB0F.
    const MaskCase cases[] = {
        {0, 0, 0, 0x300, 1}, {1, 0, 0, 0x300, 2}, {0, 1, 0, 0x308, 1}, {1, 1, 0, 0x304, 2},
        {0, 2, 0, 0x304, 1}, {1, 2, 0, 0x308, 2}, {0, 4, 0, 0xB00, 1}, {0, 0, 1, 0x302, 1},
        {1, 0, 1, 0x301, 2}, {0, 0, 2, 0x301, 1}, {1, 0, 2, 0x302, 2}, {0, 7, 3, 0xB0F, 1},
    };
    for (const MaskCase& c : cases) {
        json attacks = {{"records",
                         {{{"name", "a"},
                           {"hitCount", 1},
                           {"targetFlags", c.targetFlags},
                           {"clashFlags", c.clashFlags}}}}};
        PlayerAttackObjectManager manager(nullptr);
        manager.setSide(c.side);
        // No part group is registered with this manager, although "h_jab" names part 5. Both
        // groups must still be made and carry their masks.
        attacktest::loadFiles(manager, attacks, kHits);
        auto state = makeState(2);
        const int32_t id = manager.createAttack(state, "a", "h_jab", 0.0f);
        manager.postUpdate();
        auto attack = manager.findObject(id);
        ASSERT_NE(attack, nullptr);
        for (int32_t groupId : {attack->getHitGroupIds()[0], attack->getClashGroupIds()[0]}) {
            CHitGroup* group = hitCheck->findGroup(static_cast<uint32_t>(groupId));
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->getCheckMask(), c.checkMask)
                << "side " << c.side << " T " << c.targetFlags << " C " << c.clashFlags;
            EXPECT_EQ(group->getSideMask(), c.sideMask);
        }
    }
}

TEST(AttackClashTable, FollowsItsRows) {
    using attack_clash::cancelsOwn;
    // The arguments are own class and strength, then the other's class and strength; the answer is
    // about the own attack alone. Within class 0, an equal or weaker attack is cancelled: 5
    // against 5 and 3 against 5 are, 6 against 5 is not.
    EXPECT_TRUE(cancelsOwn(0, 5, 0, 5));
    EXPECT_TRUE(cancelsOwn(0, 3, 0, 5));
    EXPECT_FALSE(cancelsOwn(0, 6, 0, 5));
    // Between classes 0 and 1 strength does not count: class 0 with 9 gives way to class 1 with 0,
    // and the reverse call says the class 1 attack stays.
    EXPECT_TRUE(cancelsOwn(0, 9, 1, 0));
    EXPECT_FALSE(cancelsOwn(1, 0, 0, 9));
    EXPECT_FALSE(cancelsOwn(0, 0, 6, 0));
    EXPECT_TRUE(cancelsOwn(1, 0, 7, 0));
    EXPECT_FALSE(cancelsOwn(1, 0, 4, 0));
    // With strengths equal at 0, own classes from 2 up are not cancelled by any class in the
    // table.
    for (uint32_t own = 2; own <= 8; ++own)
        for (uint32_t other = 0; other <= 8; ++other) EXPECT_FALSE(cancelsOwn(own, 0, other, 0));
    // Class 9 lies just past the last row and column. The lookup has to answer kNothing there
    // instead of reading outside the table.
    EXPECT_EQ(attack_clash::lookup(9, 0), attack_clash::kNothing);
    EXPECT_EQ(attack_clash::lookup(0, 9), attack_clash::kNothing);
    // Strengths compare unsigned.
    EXPECT_FALSE(cancelsOwn(0, 0xFFFFFFFFu, 0, 1));
}

struct ClashCase {
    const char* name;
    uint32_t classA, strengthA, classB, strengthB;
    bool cancelA, cancelB;
};

// GoogleTest finds this function through the argument's namespace, so it must stay beside
// ClashCase. Without it, failures would print the struct as raw bytes.
void PrintTo(const ClashCase& c, std::ostream* out) {
    *out << c.name;
}

// A fixture of its own, because TEST_P needs the parameter interface, which AttackManager does not
// have.
class AttackClash : public attacktest::HitCheckFixture, public ::testing::WithParamInterface<ClashCase> {};

TEST_P(AttackClash, CancelsByTheClashTable) {
    const ClashCase& c = GetParam();
    PlayerAttackObjectManager::setShotFactory(&TestShot::make);
    // Both fighters use the same shot record except for class and strength, so the outcome can
    // depend only on the values under test.
    auto attacksOf = [](uint32_t clashClass, uint32_t strength) {
        return json{{"records",
                     {{{"name", "shot"},
                       {"kind", 2},
                       {"hitCount", 1},
                       {"clashFlags", 1},
                       {"clashClass", clashClass},
                       {"clashStrength", strength}}}}};
    };
    PlayerAttackObjectManager first(nullptr), second(nullptr);
    // Opposite sides are needed for the masks to meet. With clashFlags 1, side 0 gets check mask
    // 0x302 and side mask 1, and side 1 gets 0x301 and 2, so each check mask contains the other's
    // side bit.
    first.setSide(0);
    second.setSide(1);
    attacktest::loadFiles(first, attacksOf(c.classA, c.strengthA), kHits);
    attacktest::loadFiles(second, attacksOf(c.classB, c.strengthB), kHits);
    auto stateA = makeState(2);
    auto stateB = makeState(3);
    auto a = first.findObject(first.createAttack(stateA, "shot", "h_shot", 0.0f));
    auto b = second.findObject(second.createAttack(stateB, "shot", "h_shot", 0.0f));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    first.postUpdate();
    second.postUpdate();

    advance(*stateA, 1);
    advance(*stateB, 1);
    // Both attacks take their step at frame 1 before the one hit pass, so both are inside their
    // windows when the pass finds the contact.
    first.update();
    second.update();
    hitCheck->runAttackPass(1.0f);
    // The shots count their cancels, so a contact that cancelled the same attack twice would show
    // up as 2 and not pass as a plain yes.
    EXPECT_EQ(static_cast<TestShot&>(*a).cancels, c.cancelA ? 1 : 0);
    EXPECT_EQ(static_cast<TestShot&>(*b).cancels, c.cancelB ? 1 : 0);
}

// Each row is settled by asking the table once from each side. In "WeakerGivesWay" A asks with 5
// against 3 and stays, while B asks with 3 against 5 and is cancelled. The names become test
// names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, AttackClash,
                         ::testing::Values(ClashCase{"EqualStrengthsCancelBoth", 0, 5, 0, 5, true, true},
                                           ClashCase{"WeakerGivesWay", 0, 5, 0, 3, false, true},
                                           ClashCase{"HigherClassCancelsOnlyTheLower", 0, 9, 1, 0, true,
                                                     false},
                                           ClashCase{"EqualClassOne", 1, 2, 1, 2, true, true},
                                           ClashCase{"ClassTwoAgainstZero", 2, 0, 0, 0, false, true},
                                           ClashCase{"NoRule", 0, 0, 6, 0, false, false},
                                           ClashCase{"ClassOutsideTheTable", 9, 0, 0, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttackManager, ClashCallbackIgnoresWhatIsNotAnActiveAttack) {
    auto manager = makeManager(0);
    auto state = makeState(2);
    // The shot is built and set up by hand and never enters the manager's lists. The callback can
    // reach it only through the owner data of the group it is handed.
    auto shot = std::make_shared<TestShot>(nullptr, state, manager.get());
    PlayerAttackData record;
    record.hitCount = 1;
    shot->setup(record, attacktest::hitRecord(0, 10), 0.0f);
    CHitGroup own(true);
    own.setOwnerData(shot.get());

    CHitGroup barrier(true);
    barrier.setType(CHitGroup::kBarrier);
    CHitGroup ignored(true);
    ignored.setType(CHitGroup::kClashIgnored);
    // A group that is not registered as an attack's carries no attack, whatever its owner data.
    int stranger = 0;
    // The owner data points at a plain int, so treating it as an attack would be invalid. The
    // group is registered as a body, and the callback has to tell that apart from an attack's
    // group before using the pointer.
    CHitGroup foreign(true);
    foreign.setOwnerData(&stranger);
    hitCheck->addBodyGroup(&foreign);

    auto* callback = manager->getClashCallback();
    callback->onHit(own, ignored);
    callback->onHit(own, foreign);
    EXPECT_EQ(shot->cancels, 0);
    // A barrier is reported to the attack as a barrier hit, not as a cancel, so the cancel count
    // stays as it was.
    callback->onHit(own, barrier);
    EXPECT_EQ(shot->barrierHits, 1);

    // An attack outside its window does not clash.
    auto late = std::make_shared<TestShot>(nullptr, state, manager.get());
    late->setup(record, attacktest::hitRecord(50, 10), 0.0f);
    CHitGroup lateGroup(true);
    lateGroup.setOwnerData(late.get());
    hitCheck->addAttackGroup(&lateGroup);
    callback->onHit(own, lateGroup);
    EXPECT_EQ(shot->cancels, 0);
    // Frame 55 is inside the late shot's window, which opens at 50 for ten frames. The first
    // shot's own window is over by then and it is cancelled all the same, so the window that
    // decides is the other attack's.
    advance(*state, 55);
    callback->onHit(own, lateGroup);
    EXPECT_EQ(shot->cancels, 1);
    // Both groups are locals that the hit checks know by pointer, so they are removed before they
    // go out of scope.
    hitCheck->removeGroup(static_cast<uint32_t>(lateGroup.getRegisteredId()));
    hitCheck->removeGroup(static_cast<uint32_t>(foreign.getRegisteredId()));
}

// Everything an attack answers, for comparing an attack with its restored copy.
auto describe(const PlayerAttackObject& a) {
    const PlayerAttackObject::Vector p = a.getPosition(), v = a.getVelocity();
    return std::make_tuple(a.getId(), a.getListIndex(), a.getOwnerStateKey(), a.lockOwnerState().get(),
                           std::string(a.getOwnerHeaderName() ? a.getOwnerHeaderName() : "(none)"),
                           a.getStartFrame(), a.getEndFrame(), a.getHitsLeft(), a.getRehitTimer(),
                           a.getActiveFlag(), a.getAttribute(), a.getSkill(), a.getFlags(), a.hasLanded(),
                           p.x, p.y, p.z, v.x, v.y, v.z, a.getAttackData(), a.getHitData(),
                           a.isActiveNow(true));
}

TEST_F(AttackManager, RestoresASnapshotToTheSameAttacks) {
    auto manager = makeManager(0);
    std::map<uint64_t, std::shared_ptr<State>> states;
    auto state = makeState(2);
    states[state->stateKey()] = state;
    // A snapshot knows its owner state by key, and this turns the key back into the state. An
    // unknown key gives null. The map is captured by reference, so it must still exist whenever a
    // restore runs.
    manager->setStateResolver([&states](uint64_t key) {
        auto found = states.find(key);
        return found == states.end() ? nullptr : found->second;
    });

    const int32_t struck = manager->createAttack(state, "jab", "h_jab", 0.0f);
    const int32_t later = manager->createAttack(state, "jab", "h_late", 2.0f);
    step({manager.get()});
    advance(*state, 1);
    step({manager.get()});
    auto attack = manager->findObject(struck);
    // The hit spends one of two and starts the spacing. Together with the flag, attribute and
    // skill set below, it moves the attack away from its starting values, so that a field the
    // snapshot forgets shows as a difference.
    attack->onHit();
    attack->setFlag18(true);
    attack->setAttribute(4);
    attack->setSkill(std::make_shared<SkillInfo>(7, 1));
    CHitGroup* group = hitCheck->findGroup(static_cast<uint32_t>(attack->getHitGroupIds()[0]));
    kvAnimation::vgMatrix44 placed;
    placed.m[3][0] = 2.5f;
    group->getShape(0)->setWorldMatrix(placed);
    manager->postUpdate();
    // Created after the last post-check pass, so it is still pending when the snapshot is taken.
    // That gives two active attacks and one pending.
    const int32_t pending = manager->createAttack(state, "jab", "h_jab", 1.0f);

    std::vector<decltype(describe(*attack))> before;
    for (int32_t id : {struck, later, pending}) before.push_back(describe(*manager->findObject(id)));
    PlayerAttackObjectManager::Snapshot snapshot = manager->takeSnapshot();
    ASSERT_EQ(snapshot.active.size(), 2u);
    ASSERT_EQ(snapshot.pending.size(), 1u);

    // The fight goes on, then the snapshot is restored.
    advance(*state, 2);
    step({manager.get()});
    // By now the step above has activated the pending attack, this call spends a hit of the
    // second, and the next removes the first. The restore has to undo all three changes.
    manager->findObject(later)->onHit();
    manager->removeObject(struck);
    ASSERT_TRUE(manager->restoreSnapshot(snapshot));

    std::vector<decltype(describe(*attack))> after;
    for (int32_t id : {struck, later, pending}) {
        auto restored = manager->findObject(id);
        ASSERT_NE(restored, nullptr);
        after.push_back(describe(*restored));
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(manager->getActiveList().size(), 2u);
    EXPECT_EQ(manager->getPendingList().size(), 1u);
    // Only the two active attacks have groups. The pending one, activated in between, must have
    // lost its pair again.
    EXPECT_EQ(hitCheck->getGroupCount(HitCheckManager::kAttack), 2u);
    EXPECT_EQ(hitCheck->getGroupCount(HitCheckManager::kClash), 2u);
    auto restored = manager->findObject(struck);
    // The test still holds the old object, so its address cannot have been reused: a different
    // pointer proves that the restore built a new attack.
    EXPECT_NE(restored, attack);
    EXPECT_EQ(restored->getHitGroupIds().size(), 1u);

    // The restored attack goes on as the original would: its spacing runs out three frames on.
    advance(*state, 4);
    step({manager.get()});
    // The state stands at frame 2 when the restore happens. Going to 4 uses two of the three
    // spacing frames, so the attack is still blocked; going to 5 uses the last one and frees it.
    EXPECT_FALSE(restored->isActive());
    advance(*state, 5);
    step({manager.get()});
    EXPECT_TRUE(restored->isActive());
}

TEST_F(AttackManager, RefusesASnapshotItCannotRebuildAndDropsAGoneOwner) {
    auto manager = makeManager(0);
    auto state = makeState(2);
    const int32_t id = manager->createAttack(state, "jab", "h_jab", 0.0f);
    manager->postUpdate();
    PlayerAttackObjectManager::Snapshot broken = manager->takeSnapshot();
    // A null entry makes the snapshot impossible to rebuild. The restore must notice this before
    // it clears anything, which is why the running attack is still there below.
    broken.active.push_back(nullptr);
    EXPECT_FALSE(manager->restoreSnapshot(broken));
    ASSERT_EQ(manager->getActiveList().size(), 1u);
    EXPECT_EQ(manager->getActiveList().front()->getId(), id);

    // Without a way to find its state again the restored attack has no owner and ends.
    PlayerAttackObjectManager::Snapshot snapshot = manager->takeSnapshot();
    ASSERT_TRUE(manager->restoreSnapshot(snapshot));
    auto restored = manager->findObject(id);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->lockOwnerState(), nullptr);
    // One update is enough to end an attack whose owner state can no longer be found.
    manager->update();
    EXPECT_EQ(manager->findObject(id), nullptr);
}

// A restore taken while a throw hold is active: both fighters' references move to the restored
// attack, and the objects from before the restore are gone with nothing left pointing at them.
TEST_F(AttackManager, ARestoreRepointsTheFightersReferencesToTheRestoredAttacks) {
    PlayerCharacter holder(0);
    PlayerCharacter victim(1);
    // The fighters are linked both ways because the references to repair sit on both: the restore
    // runs on the holder's manager but must also reach the victim.
    holder.opponent = &victim;
    victim.opponent = &holder;
    PlayerAttackObjectManager& manager = *holder.attackManager;
    attacktest::loadFiles(manager, kAttacks, kHits);
    manager.registerPartGroup(part.get());
    auto state = makeState(2);
    // The state is captured by value, so the resolver shares ownership of it and does not depend
    // on this function's variable.
    manager.setStateResolver([state](uint64_t key) { return key == state->stateKey() ? state : nullptr; });

    const int32_t throwId = manager.createAttack(state, "jab", "h_jab", 0.0f);
    const int32_t goneId = manager.createAttack(state, "jab", "h_jab", 0.0f);
    step({&manager});
    // Held weakly, so that the test itself does not keep the old attack alive and the expiry check
    // further down means something.
    std::weak_ptr<PlayerAttackObject> before = manager.findObject(throwId);
    {
        // The strong pointer lives only inside this block. Outside it, the old attack is held by
        // the manager and the fighters' references, which the restore has to replace.
        const auto attack = manager.findObject(throwId);
        ASSERT_NE(attack, nullptr);
        holder.grabLink.holdingAttack = attack;
        holder.grabLink.linkAttack = attack;
        holder.grabLink.held = 1;
        holder.currentAttack = attack;
        victim.reactionAttack = attack;
        YarareRecord record;
        record.attack = attack;
        victim.hitHistory.push(record);
        victim.hitGroups.receivedHits().push_back({7, attack});
    }
    PlayerAttackObjectManager::Snapshot snapshot = manager.takeSnapshot();
    // An attack that ends before the restore has no restored twin: what refers to it is dropped.
    std::weak_ptr<PlayerAttackObject> gone = manager.findObject(goneId);
    // The second active entry is the attack created second, so the snapshot now knows only the
    // throw attack.
    snapshot.active.erase(snapshot.active.begin() + 1);
    // This entry holds the second attack strongly. Unless the restore drops the entry, the attack
    // could not expire.
    victim.hitGroups.receivedHits().push_back({8, gone.lock()});

    ASSERT_TRUE(manager.restoreSnapshot(snapshot));
    const auto restored = manager.findObject(throwId);
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(before.expired()) << "the attack from before the restore is still held";
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(holder.grabLink.holdingAttack.lock(), restored);
    EXPECT_EQ(holder.grabLink.linkAttack, restored);
    EXPECT_EQ(holder.currentAttack, restored);
    EXPECT_EQ(victim.reactionAttack, restored);
    ASSERT_EQ(victim.hitHistory.size(), 1u);
    EXPECT_EQ(victim.hitHistory.at(0)->attack.lock(), restored);
    // Of the two received hits, entry 7 stays and points at the restored attack, while entry 8 is
    // gone with the attack it referred to.
    ASSERT_EQ(victim.hitGroups.getReceivedHits().size(), 1u);
    EXPECT_EQ(victim.hitGroups.getReceivedHits()[0].attack, restored);
    // The hold goes on with the restored attack, which runs on.
    step({&manager});
    EXPECT_EQ(holder.grabLink.holdingAttack.lock(), manager.findObject(throwId));
    // Needed beside the comparison above, which would also hold if both sides were null.
    EXPECT_NE(manager.findObject(throwId), nullptr);
}

}  // namespace
