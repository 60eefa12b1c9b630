// Fighters bound to body hit data in the hit checks: where registration puts each group, how the
// callbacks turn contacts into push-back, landing and received hits, and that shapes on bones the
// skeleton does not have take no part.
#include "fighter/fighter_hit_groups.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "combat/attack/player_attack_object.h"
#include "combat/attack/player_attack_object_manager.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_group.h"
#include "combat/hit/hit_plane.h"
#include "combat/hit/hit_sphere.h"
#include "fighter/fighter_hit_callbacks.h"
#include "fighter/fighter_pair.h"
#include "fighter/player_character.h"
#include "loaded_character_set.h"
#include "presentation/animation_component.h"
#include "tools/datatool/hhd_writer.h"

namespace {

using datatool::HhdGroup;
using datatool::HhdShape;
using datatool::HhdSource;
using fighter_test::loadedList;
using fighter_test::loadedResource;
using kvAnimation::vgMatrix44;
using testing::ElementsAre;

// Bone heights above the fighter's feet: push centre, foot, chest, head.
constexpr float kBoneHeights[] = {1.0f, 0.0f, 1.3f, 1.6f};
constexpr uint32_t kPushBone = 0;
constexpr uint32_t kFootBone = 1;
constexpr uint32_t kChestBone = 2;
constexpr uint32_t kBones = std::size(kBoneHeights);

// A skeleton the test places: exactly kBones output matrices, so that a read past them is caught.
class PlacedSkeleton : public external_component::CAnimationComponent {
public:
    PlacedSkeleton() : CAnimationComponent(2, 12), matrices_(kBones) {}
    const vgMatrix44* getOutputMatrices() const override { return matrices_.data(); }
    int getBoneCount() const override { return static_cast<int>(matrices_.size()); }

    // Every bone above the point at its height.
    void place(float x, float y) {
        for (uint32_t b = 0; b < kBones; ++b) {
            matrices_[b] = vgMatrix44{};
            matrices_[b].m[3][0] = x;
            matrices_[b].m[3][1] = y + kBoneHeights[b];
        }
    }

private:
    std::vector<vgMatrix44> matrices_;
};

// An attack whose window the test opens and closes.
class ScriptedAttack : public PlayerAttackObject {
public:
    using PlayerAttackObject::PlayerAttackObject;
    bool isActiveNow(bool) const override { return open; }
    bool open = true;
};

HhdShape sphere(uint32_t bone, float radius, float x = 0.0f) {
    HhdShape s;
    s.code = static_cast<uint32_t>(datatool::HhdShapeCode::kSphere);
    s.x = x;
    s.values = {radius};
    s.bone = bone;
    return s;
}

HhdGroup group(uint32_t id, uint32_t type, std::vector<HhdShape> shapes) {
    HhdGroup g;
    g.id = id;
    g.type = type;
    g.shapes = std::move(shapes);
    return g;
}

// A chest that attacks strike, a push body and a floor sensor under the foot.
HhdSource standardBody() {
    HhdSource source;
    source.groups = {
        group(10, datatool::kHhdBodyPart, {sphere(kChestBone, 0.3f)}),
        group(20, datatool::kHhdPushBody, {sphere(kPushBone, 0.5f)}),
        group(30, datatool::kHhdStageContact, {sphere(kFootBone, 0.1f)}),
    };
    return source;
}

vgMatrix44 translation(float x, float y, float z) {
    vgMatrix44 m;
    m.m[3][0] = x;
    m.m[3][1] = y;
    m.m[3][2] = z;
    return m;
}

struct Fighter {
    std::shared_ptr<PlacedSkeleton> skeleton = std::make_shared<PlacedSkeleton>();
    CharacterResourceSet set;
    std::unique_ptr<PlayerCharacter> character;

    PlayerCharacter& operator*() const { return *character; }
    PlayerCharacter* operator->() const { return character.get(); }

    // Moves the fighter and its skeleton to the point on the stage.
    void place(float x, float y = 0.0f) {
        character->setPosition({x, y, 0.0f, 1.0f});
        skeleton->place(x, y);
    }
};

class FighterHitGroupsTest : public fighter_test::ResourceManagerTest {
protected:
    void SetUp() override {
        ResourceManagerTest::SetUp();
        hits_ = HitCheckManager::createInstance();
    }
    void TearDown() override {
        attackGroups_.clear();
        fighters_.clear();
        floor_.reset();
        HitCheckManager::destroyInstance();
        ResourceManagerTest::TearDown();
    }

    // A fighter of the side bound to a loaded set of the character whose body hit data is the source,
    // its groups registered.
    Fighter& addFighter(int32_t side, const HhdSource& body, bool withSkeleton = true) {
        auto fighter = std::make_unique<Fighter>();
        const int32_t characterId = 5 + static_cast<int32_t>(fighters_.size());
        makeLoaded(fighter->set, characterId);
        fighter->set.commonList = loadedList({loadedResource(
            vesk::kTypeHumanHit, characterIdString(characterId), datatool::writeHumanHitData(body))});
        EXPECT_TRUE(fighter->set.isLoaded());
        fighter->character = std::make_unique<PlayerCharacter>(side);
        if (withSkeleton) fighter->character->animation = fighter->skeleton;
        EXPECT_TRUE(fighter->character->bindResources(fighter->set));
        fighter->character->registerHitGroups();
        // Facing each other along x, as the pair step turns them.
        fighter->character->facing = side == 0 ? 0.25f : -0.25f;
        fighters_.push_back(std::move(fighter));
        return *fighters_.back();
    }

    void link(Fighter& a, Fighter& b) {
        a->opponent = b.character.get();
        b->opponent = a.character.get();
    }

    void addFloor() {
        floorShape_ = std::make_unique<CHitPlane>();
        floorShape_->setNormal(0.0f, 1.0f, 0.0f);
        floor_ = std::make_unique<CHitGroup>(false);
        floor_->addShape(floorShape_.get());
        floor_->setType(CHitGroup::kStageFloor);
        hits_->addStageGroup(floor_.get());
    }

    // A running attack of the fighter whose striking sphere sits at the point and reaches the
    // opponent's body side.
    std::shared_ptr<ScriptedAttack> addAttack(Fighter& attacker, float x, float y, float radius = 0.2f) {
        auto attack = std::make_shared<ScriptedAttack>(attacker.character.get(), nullptr,
                                                       attacker->attackManager.get());
        EXPECT_TRUE(attacker->attackManager->activate(attack));
        attackGroups_.push_back(strikingGroup(attacker->playerIndex, attack.get(), x, y, radius));
        return attack;
    }

    std::unique_ptr<CHitGroup> strikingGroup(int32_t side, void* owner, float x, float y, float radius) {
        auto strike = std::make_unique<CHitGroup>(true);
        auto* shape = new CHitSphere();
        shape->setLocalMatrix(translation(x, y, 0.0f));
        shape->setRadius(radius);
        strike->addShape(shape);
        strike->setCheckMask(0x300u | (side == 0 ? 8u : 4u));
        strike->setSideMask(side == 0 ? 1u : 2u);
        strike->setOwnerData(owner);
        hits_->addAttackGroup(strike.get());
        return strike;
    }

    // The four passes of a step.
    void runPasses() {
        hits_->runPushPass(1.0f);
        hits_->runStagePass(1.0f);
        hits_->runPushRecheck();
        hits_->runAttackPass(1.0f);
    }

    static CHitGroup* groupOf(const PlayerCharacter& fighter, int32_t bodyPartId) {
        const auto& parts = fighter.hitGroups.getBodyParts();
        const auto found = parts.find(bodyPartId);
        if (found == parts.end()) return nullptr;
        return HitCheckManager::getInstance()->findGroup(static_cast<uint32_t>(found->second.registeredId));
    }

    HitCheckManager* hits_ = nullptr;
    std::vector<std::unique_ptr<Fighter>> fighters_;
    std::unique_ptr<CHitPlane> floorShape_;
    std::unique_ptr<CHitGroup> floor_;
    std::vector<std::unique_ptr<CHitGroup>> attackGroups_;
};

TEST_F(FighterHitGroupsTest, RegistrationPutsEachGroupTypeWhereItBelongs) {
    HhdSource body = standardBody();
    body.groups.push_back(group(40, datatool::kHhdAttackPart, {sphere(kChestBone, 0.2f)}));
    body.groups.push_back(group(50, 5, {sphere(kChestBone, 0.2f)}));
    body.groups.push_back(group(80, 8, {sphere(kChestBone, 0.2f)}));
    Fighter& second = addFighter(1, body);

    EXPECT_EQ(hits_->getGroupCount(HitCheckManager::kBody), 1u);
    EXPECT_EQ(hits_->getGroupCount(HitCheckManager::kPush), 1u);
    EXPECT_EQ(hits_->getGroupCount(HitCheckManager::kStageContact), 1u);
    for (int32_t category : {0, 4, 5, 6, 7, 8}) EXPECT_EQ(hits_->getGroupCount(category), 0u) << category;
    EXPECT_THAT(second->attackManager->getRegistry().partGroups, testing::SizeIs(1));
    EXPECT_EQ(second->attackManager->getRegistry().partGroups.count(40), 1u);

    const CHitGroup* chest = groupOf(*second, 10);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getSideMask(), FighterHitGroups::kSideMaskSecond);
    EXPECT_EQ(chest->getCheckMask(), CHitGroup::kAllBits);
    EXPECT_TRUE(chest->isTranslationOnly());
    EXPECT_TRUE(chest->isCallbackEnabled());
    EXPECT_EQ(chest->getCallback(), second->hitGroups.getYarareCallback());
    EXPECT_EQ(chest->getOwnerData(), &second->hitGroups.getBodyParts().at(10));
    EXPECT_EQ(chest->getShape(0)->getBoneMatrices(), second.skeleton->getOutputMatrices());

    const CHitGroup* push =
        hits_->findGroup(static_cast<uint32_t>(second->hitGroups.getPushGroupIds().at(0)));
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->getSideMask(), FighterHitGroups::kSideMaskSecond);
    EXPECT_EQ(push->getCallback(), second->hitGroups.getBodyCallback());
    const CHitGroup* sensor =
        hits_->findGroup(static_cast<uint32_t>(second->hitGroups.getFloorGroupIds().at(0)));
    ASSERT_NE(sensor, nullptr);
    // Floor sensors keep their side mask: the floor belongs to no side.
    EXPECT_EQ(sensor->getSideMask(), CHitGroup::kAllBits);
    EXPECT_EQ(sensor->getCallback(), second->hitGroups.getShowcaseCallback());
}

TEST_F(FighterHitGroupsTest, RegisteringAgainReplacesTheGroupsAndUnregisteringRemovesThem) {
    Fighter& first = addFighter(0, standardBody());
    CHitCallBackBase* body = first->hitGroups.getBodyCallback();
    const int32_t oldPushId = first->hitGroups.getPushGroupIds().at(0);

    first->registerHitGroups();
    EXPECT_EQ(hits_->getGroupCount(HitCheckManager::kBody), 1u);
    EXPECT_EQ(hits_->getGroupCount(HitCheckManager::kPush), 1u);
    EXPECT_EQ(hits_->getGroupCount(HitCheckManager::kStageContact), 1u);
    EXPECT_EQ(hits_->findGroup(static_cast<uint32_t>(oldPushId)), nullptr);
    // The push callback outlives re-registration.
    EXPECT_EQ(first->hitGroups.getBodyCallback(), body);

    // The attacks go with the old groups: the fighter keeps neither its current nor its reaction one.
    first->currentAttack =
        std::make_shared<PlayerAttackObject>(first.character.get(), nullptr, first->attackManager.get());
    first->reactionAttack = std::make_shared<PlayerAttackObject>(first.character.get(), nullptr, nullptr);
    first->registerHitGroups();
    EXPECT_EQ(first->currentAttack, nullptr);
    EXPECT_EQ(first->reactionAttack, nullptr);

    first->unregisterHitGroups();
    for (int32_t category = 0; category < HitCheckManager::kCategoryCount; ++category)
        EXPECT_EQ(hits_->getGroupCount(category), 0u) << category;
    EXPECT_TRUE(first->hitGroups.getBodyParts().empty());
    EXPECT_TRUE(first->hitGroups.getPushGroupIds().empty());
    EXPECT_TRUE(first->hitGroups.getFloorGroupIds().empty());
}

TEST_F(FighterHitGroupsTest, AFighterThatGoesTakesItsGroupsOutOfTheChecks) {
    Fighter& first = addFighter(0, standardBody());
    // The opponent's copy keeps the body hit data, and so the groups, alive.
    CharacterResourceSet opponentCopy = first.set;
    first.set = CharacterResourceSet{};
    first.character.reset();
    for (int32_t category = 0; category < HitCheckManager::kCategoryCount; ++category)
        EXPECT_EQ(hits_->getGroupCount(category), 0u) << category;
    runPasses();
}

TEST_F(FighterHitGroupsTest, WithoutAHitCheckManagerNothingIsRegistered) {
    HitCheckManager::destroyInstance();
    hits_ = nullptr;
    Fighter& first = addFighter(0, standardBody());
    EXPECT_TRUE(first->hitGroups.getBodyParts().empty());
    EXPECT_TRUE(first->hitGroups.getPushGroupIds().empty());
    first->setBodyGroupsEnabled(false);
    first->unregisterHitGroups();
    hits_ = HitCheckManager::createInstance();
}

TEST_F(FighterHitGroupsTest, OverlappingBodiesPushBothFightersApart) {
    Fighter& first = addFighter(0, standardBody());
    Fighter& second = addFighter(1, standardBody());
    link(first, second);
    // Push spheres of radius 0.5 whose centres are 0.4 apart overlap by 0.6.
    first.place(-0.2f);
    second.place(0.2f);

    hits_->runPushPass(1.0f);
    EXPECT_FLOAT_EQ(first->pushBack, 0.3f);
    EXPECT_FLOAT_EQ(second->pushBack, 0.3f);

    const BattleCore::Vector a = first->applyPushBack(true);
    const BattleCore::Vector b = second->applyPushBack(true);
    EXPECT_NEAR(a.x, -0.3f, 1e-5f);
    EXPECT_NEAR(b.x, 0.3f, 1e-5f);
    EXPECT_NEAR(first->position.x, -0.5f, 1e-5f);
    EXPECT_NEAR(second->position.x, 0.5f, 1e-5f);

    // Once apart, the following step pushes no more.
    first->postUpdate();
    second->postUpdate();
    first.place(first->position.x);
    second.place(second->position.x + 0.01f);
    hits_->runPushPass(1.0f);
    EXPECT_EQ(first->pushBack, 0.0f);
    EXPECT_EQ(second->pushBack, 0.0f);
}

TEST_F(FighterHitGroupsTest, TheBattleStepPushesOverlappingFightersApart) {
    Fighter& first = addFighter(0, standardBody());
    Fighter& second = addFighter(1, standardBody());
    link(first, second);
    first.place(-0.2f);
    second.place(0.2f);
    FighterPair pair(first.character.get(), second.character.get(), 0, nullptr);

    pair.step(0);
    EXPECT_NEAR(first->basePosition.x, -0.5f, 1e-3f);
    EXPECT_NEAR(second->basePosition.x, 0.5f, 1e-3f);

    // With push-back switched off the bodies stay where they are.
    first.place(-0.2f);
    second.place(0.2f);
    pair.pushEnabled = 0;
    pair.step(0);
    EXPECT_NEAR(first->basePosition.x, -0.2f, 1e-3f);
    EXPECT_NEAR(second->basePosition.x, 0.2f, 1e-3f);
}

TEST_F(FighterHitGroupsTest, PushBackKeepsTheLargerDistance) {
    Fighter& first = addFighter(0, standardBody());
    Fighter& second = addFighter(1, standardBody());
    link(first, second);
    first.place(-0.2f);
    second.place(0.2f);
    first->pushBack = 0.5f;
    hits_->runPushPass(1.0f);
    EXPECT_FLOAT_EQ(first->pushBack, 0.5f);
    EXPECT_FLOAT_EQ(second->pushBack, 0.3f);
}

TEST_F(FighterHitGroupsTest, AFightersOwnPushBodiesDoNotPushIt) {
    HhdSource body = standardBody();
    body.groups.push_back(group(21, datatool::kHhdPushBody, {sphere(kChestBone, 0.5f)}));
    Fighter& first = addFighter(0, body);
    first.place(0.0f);
    hits_->runPushPass(1.0f);
    EXPECT_EQ(first->pushBack, 0.0f);
}

TEST_F(FighterHitGroupsTest, AFallingFighterLandsOnTheStageFloor) {
    addFloor();
    Fighter& first = addFighter(0, standardBody());
    // The foot sensor has radius 0.1: the floor is reached once the feet are below 0.1.
    std::vector<float> heights;
    std::vector<int> landed;
    for (int tenths = 4; tenths >= 0; --tenths) {
        const float y = 0.1f * static_cast<float>(tenths);
        first.place(0.0f, y);
        hits_->runStagePass(1.0f);
        heights.push_back(std::round(y * 10.0f) / 10.0f);
        landed.push_back(first->landRequest);
        first->postUpdate();
        EXPECT_EQ(first->landRequest, 0);
    }
    EXPECT_THAT(heights, ElementsAre(0.4f, 0.3f, 0.2f, 0.1f, 0.0f));
    // At exactly 0.1 the sphere rests on the floor, which is no contact.
    EXPECT_THAT(landed, ElementsAre(0, 0, 0, 0, 1));
}

// The whole step: the fighter falls under gravity, its floor sensor meets the floor in the hit checks,
// and its following update ends the fall.
TEST_F(FighterHitGroupsTest, TheLandingRequestEndsTheFallAtTheFollowingUpdate) {
    addFloor();
    Fighter& first = addFighter(0, standardBody());
    first.place(0.0f, 0.5f);
    first->status->setBit(PlayerStatus::kAirborne, true);
    first->physics.gravity = -0.01f;

    int landedAt = -1;
    for (int step = 0; step < 40 && landedAt < 0; ++step) {
        first->update(1.0f);
        first->postUpdate();
        first.skeleton->place(first->bodyPosition.x, first->bodyPosition.y);
        runPasses();
        if (first->landRequest) landedAt = step;
    }
    ASSERT_GE(landedAt, 0) << "the floor sensor never met the floor";
    // The sensor (radius 0.1 at the feet) reaches the floor before the feet do.
    EXPECT_LT(first->bodyPosition.y, 0.1f);
    EXPECT_GT(first->physics.velocity.y, -1.0f);
    EXPECT_TRUE(first->status->checkStatus(PlayerStatus::kAirborne));

    const float height = first->bodyPosition.y;
    first->update(1.0f);
    EXPECT_FALSE(first->status->checkStatus(PlayerStatus::kAirborne));
    EXPECT_EQ(first->physics.grounded, 1);
    EXPECT_EQ(first->physics.velocity.y, 0.0f);
    EXPECT_NEAR(first->bodyPosition.y, height, 1e-4f);
}

TEST_F(FighterHitGroupsTest, OnlyTheStageFloorRequestsALanding) {
    Fighter& first = addFighter(0, standardBody());
    first.place(0.0f);
    CHitGroup notFloor(true);
    notFloor.setType(CHitGroup::kPushBody);
    first->hitGroups.getShowcaseCallback()->onHit(notFloor, notFloor);
    EXPECT_EQ(first->landRequest, 0);
    notFloor.setType(CHitGroup::kStageFloor);
    first->hitGroups.getShowcaseCallback()->onHit(notFloor, notFloor);
    EXPECT_EQ(first->landRequest, 1);
}

TEST_F(FighterHitGroupsTest, AnAttackOnTwoBodyPartsIsOneReceivedHit) {
    HhdSource body = standardBody();
    body.groups.push_back(group(11, datatool::kHhdBodyPart, {sphere(kChestBone, 0.3f, 0.1f)}));
    Fighter& first = addFighter(0, standardBody());
    Fighter& second = addFighter(1, body);
    link(first, second);
    first.place(-2.0f);
    second.place(2.0f);
    const auto attack = addAttack(first, 2.0f, 1.3f);

    runPasses();
    const auto& received = second->hitGroups.getReceivedHits();
    ASSERT_EQ(received.size(), 1u);
    const ReceivedHit& hit = received.front();
    EXPECT_EQ(hit.attack, attack);
    EXPECT_EQ(hit.situation, ReceivedHit::kNoSituation);
    EXPECT_EQ(hit.armorNoFlinch, 0);
    EXPECT_EQ(hit.armorRate, 0);
    EXPECT_EQ(hit.key, FighterHitGroups::receivedHitKey(*attack));
    for (int32_t part : {10, 11}) {
        EXPECT_THAT(second->hitGroups.getBodyParts().at(part).attacks, ElementsAre(attack)) << part;
    }
    // The attacker's own body is on the attack's side and is never reached.
    EXPECT_TRUE(first->hitGroups.getReceivedHits().empty());

    // The step ends with the fighter's post-update.
    second->postUpdate();
    EXPECT_TRUE(second->hitGroups.getReceivedHits().empty());
    EXPECT_TRUE(second->hitGroups.getBodyParts().at(10).attacks.empty());
}

TEST_F(FighterHitGroupsTest, ReceivedHitsAreKeptInListOrderAndAddedOnce) {
    Fighter& first = addFighter(0, standardBody());
    PlayerAttackObjectManager* manager = first->attackManager.get();
    auto later = std::make_shared<ScriptedAttack>(first.character.get(), nullptr, manager);
    auto earlier = std::make_shared<ScriptedAttack>(first.character.get(), nullptr, manager);
    later->setListIndex(1);
    earlier->setListIndex(0);
    ASSERT_LT(later->getId(), earlier->getId());

    first->addReceivedHit(later).situation = 0;
    first->addReceivedHit(earlier);
    // Adding again finds the entry and keeps what the classification wrote.
    EXPECT_EQ(first->addReceivedHit(later).situation, 0);
    const auto& hits = first->hitGroups.getReceivedHits();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].attack, earlier);
    EXPECT_EQ(hits[1].attack, later);
    EXPECT_EQ(hits[1].key, (1u << 20) | static_cast<uint32_t>(later->getId()));
}

TEST_F(FighterHitGroupsTest, ContactsThatAreNotARunningActiveAttackAreIgnored) {
    Fighter& first = addFighter(0, standardBody());
    Fighter& second = addFighter(1, standardBody());
    link(first, second);
    first.place(-2.0f);
    second.place(2.0f);

    // The window is closed.
    const auto closed = addAttack(first, 2.0f, 1.3f);
    closed->open = false;
    // Owner data that is no attack of either fighter, and none at all.
    int notAnAttack = 0;
    attackGroups_.push_back(strikingGroup(0, &notAnAttack, 2.0f, 1.3f, 0.2f));
    attackGroups_.push_back(strikingGroup(0, nullptr, 2.0f, 1.3f, 0.2f));
    // A finished attack: its manager has let it go.
    const auto finished = addAttack(first, 2.0f, 1.3f);
    first->attackManager->removeObject(finished->getId());

    runPasses();
    EXPECT_TRUE(second->hitGroups.getReceivedHits().empty());
    EXPECT_TRUE(second->hitGroups.getBodyParts().at(10).attacks.empty());

    closed->open = true;
    runPasses();
    EXPECT_EQ(second->hitGroups.getReceivedHits().size(), 1u);
}

TEST_F(FighterHitGroupsTest, DisabledBodyGroupsReceiveNoHits) {
    Fighter& first = addFighter(0, standardBody());
    Fighter& second = addFighter(1, standardBody());
    link(first, second);
    first.place(-2.0f);
    second.place(2.0f);
    addAttack(first, 2.0f, 1.3f);

    second->setBodyGroupsEnabled(false);
    EXPECT_FALSE(groupOf(*second, 10)->isEnabled());
    runPasses();
    EXPECT_TRUE(second->hitGroups.getReceivedHits().empty());

    second->setBodyGroupsEnabled(true);
    runPasses();
    EXPECT_EQ(second->hitGroups.getReceivedHits().size(), 1u);
}

TEST_F(FighterHitGroupsTest, GroupsTurnToTheFightersYaw) {
    Fighter& first = addFighter(0, standardBody());
    first->rotation.y = 0.25f;
    first->postUpdate();
    const vgMatrix44& m = groupOf(*first, 10)->getMatrix();
    EXPECT_NEAR(m.m[0][0], 0.0f, 1e-6f);
    EXPECT_NEAR(m.m[0][2], -1.0f, 1e-6f);
    EXPECT_NEAR(m.m[2][0], 1.0f, 1e-6f);
    const CHitGroup* push = hits_->findGroup(static_cast<uint32_t>(first->hitGroups.getPushGroupIds().at(0)));
    EXPECT_NEAR(push->getMatrix().m[0][2], -1.0f, 1e-6f);
    // Floor sensors keep their placement.
    const CHitGroup* sensor =
        hits_->findGroup(static_cast<uint32_t>(first->hitGroups.getFloorGroupIds().at(0)));
    EXPECT_EQ(sensor->getMatrix().m[0][2], 0.0f);
}

// Body data may name bones past the skeleton's last one: those shapes are off from the start, so no
// pass reads outside the bone matrices (the skeleton holds exactly kBones of them).
TEST_F(FighterHitGroupsTest, AShapeOnABoneTheSkeletonLacksIsDisabled) {
    struct Case {
        uint32_t bone;
        bool enabled;
    };
    const Case cases[] = {
        {kChestBone, true}, {kBones - 1, true}, {kBones, false}, {kBones + 100, false}, {0xFFFFFFFFu, false}};
    HhdSource body;
    std::vector<HhdShape> shapes;
    for (const Case& c : cases) shapes.push_back(sphere(c.bone, 0.3f));
    body.groups = {
        group(10, datatool::kHhdBodyPart, shapes),
        group(20, datatool::kHhdPushBody, shapes),
        group(30, datatool::kHhdStageContact, shapes),
        group(40, datatool::kHhdAttackPart, shapes),
    };
    addFloor();
    Fighter& first = addFighter(0, standardBody());
    Fighter& second = addFighter(1, body);
    link(first, second);
    first.place(-0.3f);
    second.place(0.3f);

    CHumanHitDataHandler& data = *second->resources.bodyHitData;
    ASSERT_EQ(data.getGroupCount(), 4u);
    for (uint32_t g = 0; g < data.getGroupCount(); ++g) {
        for (size_t s = 0; s < std::size(cases); ++s) {
            EXPECT_EQ(data.getGroup(g)->getShape(static_cast<uint32_t>(s))->isEnabled(), cases[s].enabled)
                << "group " << g << " bone " << cases[s].bone;
        }
    }

    // Shapes off the skeleton sit at their bare offset (the origin); an attack there finds nothing.
    addAttack(first, 0.0f, 0.0f, 0.05f);
    for (int step = 0; step < 3; ++step) runPasses();
    EXPECT_TRUE(second->hitGroups.getReceivedHits().empty());

    // The shapes on real bones still work.
    addAttack(first, 0.3f, 1.3f);
    runPasses();
    EXPECT_EQ(second->hitGroups.getReceivedHits().size(), 1u);
}

// A host without skeletons still fights: the fighter then stands for its root bone alone, so the
// shapes on bone 0 follow it and shapes on other bones take no part.
TEST_F(FighterHitGroupsTest, WithoutASkeletonShapesOnTheRootFollowTheFighter) {
    HhdSource body;
    body.groups = {
        group(10, datatool::kHhdBodyPart, {sphere(0, 0.3f), sphere(kChestBone, 0.3f)}),
        group(20, datatool::kHhdPushBody, {sphere(0, 0.5f)}),
    };
    Fighter& first = addFighter(0, body, false);
    Fighter& second = addFighter(1, body, false);
    link(first, second);
    EXPECT_EQ(first->poseBoneCount(), 1);
    CHumanHitDataHandler& data = *second->resources.bodyHitData;
    EXPECT_TRUE(data.getGroup(0)->getShape(0)->isEnabled());
    EXPECT_FALSE(data.getGroup(0)->getShape(1)->isEnabled());

    // Far apart the push bodies miss; once the fighters step inside each other they push apart.
    first->setPosition({-3.0f, 0.0f, 0.0f, 1.0f});
    second->setPosition({3.0f, 0.0f, 0.0f, 1.0f});
    FighterPair pair(first.character.get(), second.character.get(), 0, nullptr);
    pair.step(0);
    EXPECT_NEAR(first->basePosition.x, -3.0f, 1e-3f);
    first->setPosition({-0.2f, 0.0f, 0.0f, 1.0f});
    second->setPosition({0.2f, 0.0f, 0.0f, 1.0f});
    pair.step(0);
    EXPECT_NEAR(first->basePosition.x, -0.5f, 1e-3f);
    EXPECT_NEAR(second->basePosition.x, 0.5f, 1e-3f);
    // The body stands where the fighter does: the root is placed, not added to the placement.
    EXPECT_NEAR(first->bodyPosition.x, first->basePosition.x, 1e-5f);
    EXPECT_NEAR(first->getBoneMatrices()[0].m[3][0], -0.2f, 1e-5f);

    // An attack at the second fighter's root reaches it; one at its chest height finds nothing.
    first->postUpdate();
    second->postUpdate();
    addAttack(first, 0.5f, 1.3f, 0.05f);
    runPasses();
    EXPECT_TRUE(second->hitGroups.getReceivedHits().empty());
    addAttack(first, 0.5f, 0.0f, 0.05f);
    runPasses();
    EXPECT_EQ(second->hitGroups.getReceivedHits().size(), 1u);
}

// Two fighters bound to one set would share its groups: the second leaves them to the first.
TEST_F(FighterHitGroupsTest, GroupsAlreadyRegisteredByAnotherFighterAreLeftToIt) {
    Fighter& first = addFighter(0, standardBody());
    auto second = std::make_unique<PlayerCharacter>(1);
    second->animation = std::make_shared<PlacedSkeleton>();
    ASSERT_TRUE(second->bindResources(first.set));
    second->registerHitGroups();
    EXPECT_EQ(groupOf(*first, 10)->getShape(0)->getBoneMatrices(), first.skeleton->getOutputMatrices());
    EXPECT_TRUE(second->hitGroups.getBodyParts().empty());
    EXPECT_TRUE(second->hitGroups.getPushGroupIds().empty());
    EXPECT_EQ(hits_->getGroupCount(HitCheckManager::kBody), 1u);
    EXPECT_EQ(groupOf(*first, 10)->getSideMask(), FighterHitGroups::kSideMaskFirst);
    second.reset();
    EXPECT_EQ(hits_->getGroupCount(HitCheckManager::kBody), 1u);
}

}  // namespace
