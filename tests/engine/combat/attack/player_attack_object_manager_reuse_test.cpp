// Attacks started and ended over and over: the manager reuses its list entries, groups, registry
// entries and pooled blocks, and every reused object must behave exactly as a new one would.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "attack_object_fixture.h"
#include "base/sys/fixed_block_pool.h"
#include "combat/attack/player_attack_object_manager.h"
#include "combat/hit/hit_capsule.h"
#include "combat/hit/hit_group.h"
#include "combat/hit/hit_sphere.h"

namespace {

using attacktest::advance;
using attacktest::json;
using attacktest::makeState;
using attacktest::State;

const json kAttacks = {
    {"records", {{{"name", "jab"}, {"hitCount", 1}, {"targetFlags", 1}, {"clashFlags", 1}}}},
};
const json kHits = {
    {"records",
     {
         {{"name", "h_jab"}, {"part", 5}, {"size0", 1}, {"size1", 1}, {"size2", 1}, {"activeFrames", 10}},
         {{"name", "h_free"}, {"part", 77}, {"size0", 1}, {"size1", 1}, {"size2", 1}, {"activeFrames", 10}},
     }},
};

class AttackReuse : public attacktest::HitCheckFixture {
protected:
    void SetUp() override {
        HitCheckFixture::SetUp();
        part = attacktest::sphereGroup(5, 1.0f);
        // A second shape of another class, so that reuse has to keep the order and the classes.
        auto* capsule = new CHitCapsule();
        capsule->setRadius(0.5f);
        capsule->setHeight(2.0f);
        part->addShape(capsule);
        body = attacktest::sphereGroup(1, 1.0f);
        body->setCheckMask(0x3);
        body->setSideMask(8);
        body->setCallback(&bodyHits, 0);
        body->setCallbackEnabled(true);
        hitCheck->addBodyGroup(body.get());
        manager = std::make_unique<PlayerAttackObjectManager>(nullptr);
        attacktest::loadFiles(*manager, kAttacks, kHits);
        manager->registerPartGroup(part.get());
    }

    void TearDown() override {
        manager.reset();
        HitCheckFixture::TearDown();
    }

    void step() {
        manager->update();
        hitCheck->runAttackPass(1.0f);
        manager->postUpdate();
    }

    // Starts an attack, lets it strike once, ends it with a header change. The attack, still held.
    std::shared_ptr<PlayerAttackObject> strikeOnce(const char* hit) {
        auto state = makeState(2);
        const int32_t id = manager->createAttack(state, "jab", hit, 0.0f);
        step();
        std::shared_ptr<PlayerAttackObject> attack = manager->findObject(id);
        if (!attack) return nullptr;
        const CHitGroup* striking =
            hitCheck->findGroup(static_cast<uint32_t>(attack->getHitGroupIds().at(0)));
        const CHitGroup* clash = hitCheck->findGroup(static_cast<uint32_t>(attack->getClashGroupIds().at(0)));
        EXPECT_NE(striking, nullptr);
        EXPECT_NE(clash, nullptr);
        if (striking && clash) {
            // What a new copy of the part group would be.
            EXPECT_EQ(striking->getShapeCount(), std::string(hit) == "h_jab" ? 2u : 0u);
            EXPECT_EQ(striking->getOwnerData(), attack.get());
            EXPECT_EQ(striking->getCallback(), nullptr);
            EXPECT_EQ(clash->getCallback(), manager->getClashCallback());
            EXPECT_EQ(clash->getIgnoreIds(),
                      std::vector<uint32_t>{static_cast<uint32_t>(striking->getRegisteredId())});
            for (uint32_t i = 0; i < striking->getShapeCount(); ++i) {
                EXPECT_EQ(striking->getShape(i)->getType(), part->getShape(i)->getType());
                EXPECT_EQ(striking->getShape(i)->getGroup(), striking);
            }
        }
        advance(*state, 1);
        step();
        state->shiftCount += 1;
        step();
        EXPECT_EQ(manager->findObject(id), nullptr);
        return attack;
    }

    std::unique_ptr<CHitGroup> part;
    std::unique_ptr<CHitGroup> body;
    attacktest::BodyRecorder bodyHits;
    std::unique_ptr<PlayerAttackObjectManager> manager;
};

TEST_F(AttackReuse, ReusedGroupsStrikeAndEndLikeNewOnes) {
    const char* hits[] = {"h_jab", "h_free", "h_jab", "h_jab", "h_free"};
    for (int round = 0; round < 4; ++round) {
        for (const char* hit : hits) {
            SCOPED_TRACE(hit);
            bodyHits.hits.clear();
            std::shared_ptr<PlayerAttackObject> attack = strikeOnce(hit);
            ASSERT_NE(attack, nullptr);
            // Only the part group's copy has shapes to strike with.
            EXPECT_EQ(bodyHits.hits.size(), std::string(hit) == "h_jab" ? 1u : 0u);
            EXPECT_TRUE(manager->getRegistry().attackGroups.empty());
            EXPECT_EQ(hitCheck->getGroupCount(HitCheckManager::kAttack), 0u);
            EXPECT_EQ(hitCheck->getGroupCount(HitCheckManager::kClash), 0u);
            EXPECT_TRUE(attack->getHitGroupIds().empty());
        }
    }
    // The part group itself is untouched by the copies made of it.
    EXPECT_EQ(part->getShapeCount(), 2u);
    EXPECT_EQ(part->getShape(0)->getGroup(), part.get());
}

TEST_F(AttackReuse, AnEndedAttackExpiresWhenItsLastHolderLetsGo) {
    std::weak_ptr<PlayerAttackObject> watched;
    {
        std::shared_ptr<PlayerAttackObject> attack = strikeOnce("h_jab");
        ASSERT_NE(attack, nullptr);
        watched = attack;
        step();
        EXPECT_FALSE(watched.expired());
    }
    // The keep list still holds it until the next pass looks.
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(manager->getKeepList().size(), 1u);
    step();
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(manager->getKeepList().empty());
}

TEST_F(AttackReuse, SteadyFightingTakesNoFreshPoolBlocks) {
    // The first attacks may still fill the pools; after that everything is reused.
    for (int i = 0; i < 4; ++i) strikeOnce("h_jab");
    manager->update();
    const uint64_t before = KV::BlockPools::instance().heapFallbacks();
    for (int i = 0; i < 50; ++i) {
        strikeOnce(i % 3 == 0 ? "h_free" : "h_jab");
        manager->update();
    }
    EXPECT_EQ(KV::BlockPools::instance().heapFallbacks(), before);
}

TEST_F(AttackReuse, AGroupSomeoneElseHoldsIsNotReused) {
    auto state = makeState(2);
    const int32_t id = manager->createAttack(state, "jab", "h_jab", 0.0f);
    step();
    ASSERT_FALSE(manager->getRegistry().attackGroups.empty());
    std::shared_ptr<CHitGroup> held = manager->getRegistry().attackGroups.begin()->second;
    const int32_t registered = held->getRegisteredId();
    manager->removeObject(id);
    // Still whole for its holder, and no longer in the hit checks.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(held->getShapeCount(), 2u);
    EXPECT_NE(hitCheck->findGroup(static_cast<uint32_t>(registered)), held.get());
    // The next attack gets a group of its own.
    const int32_t next = manager->createAttack(state, "jab", "h_jab", 0.0f);
    step();
    auto attack = manager->findObject(next);
    ASSERT_NE(attack, nullptr);
    EXPECT_NE(hitCheck->findGroup(static_cast<uint32_t>(attack->getHitGroupIds()[0])), held.get());
}

}  // namespace
