/*
 * Pins down the tree of clocks that scales game time and the manager that drives it. A
 * chronometer's effective speed is its local speed times those of its ancestors, and the first
 * tests cover how links form, move and break. The manager keeps ten nodes in a fixed tree, creates
 * extra ones for shots, and applies timed speed entries to them. Entries wait in lists by key and
 * priority and reach the tree when update() runs, whereas a layout change freezes slots at once.
 * Fixture tests share the process-wide instance, which is created before and destroyed after each
 * of them.
 */
#include "base/chronometer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// ---- The tree ---------------------------------------------------------------------------------------

TEST(ChronometerTree, SpeedsComposeDownTheTreeAndFollowChanges) {
    auto root = Chronometer::create(0.5f);
    auto middle = Chronometer::create(4.0f);
    auto leaf = Chronometer::create(0.25f);
    middle->setParent(root);
    leaf->setParent(middle);
    // Effective speed is the product along the path to the root: 0.5 * 4 = 2 for the middle node,
    // and 0.5 * 4 * 0.25 = 0.5 for the leaf.
    EXPECT_FLOAT_EQ(middle->getSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(leaf->getSpeed(), 0.5f);

    // The change is made two levels above the leaf, so it has to travel through the middle node: 1
    // * 4 * 0.25 = 1. The leaf's own factor stays at 0.25.
    root->setSpeed(1.0f);
    EXPECT_FLOAT_EQ(leaf->getSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(leaf->getLocalSpeed(), 0.25f);

    // Moving a subtree takes its descendants along.
    auto other = Chronometer::create(3.0f);
    middle->setParent(other);
    EXPECT_FLOAT_EQ(leaf->getSpeed(), 3.0f);
    EXPECT_EQ(root->getChildCount(), 0u);
    EXPECT_EQ(other->getChildCount(), 1u);

    // A null parent detaches the node. It drops the inherited factor of 3, returns to its own 4,
    // and leaves the old parent's child list.
    middle->setParent(nullptr);
    EXPECT_FLOAT_EQ(middle->getSpeed(), 4.0f);
    EXPECT_EQ(other->getChildCount(), 0u);
}

TEST(ChronometerTree, ParentingTwiceListsTheChildOnce) {
    auto root = Chronometer::create(2.0f);
    auto child = Chronometer::create(1.0f);
    child->setParent(root);
    child->setParent(root);
    // A node offered itself as parent keeps the parent it had; the call neither detaches it nor
    // closes a loop of one.
    child->setParent(child);
    EXPECT_EQ(root->getChildCount(), 1u);
    EXPECT_EQ(child->getParent(), root);
    EXPECT_FLOAT_EQ(child->getSpeed(), 2.0f);
}

TEST(ChronometerTree, ADescendantAsParentIsRefused) {
    auto root = Chronometer::create(1.0f);
    auto child = Chronometer::create(2.0f);
    auto grandchild = Chronometer::create(3.0f);
    child->setParent(root);
    grandchild->setParent(child);

    root->setParent(grandchild);
    EXPECT_EQ(root->getParent(), nullptr);
    root->setSpeed(0.5f);  // would recurse without end if the loop had closed
    // With root still on top, its new speed flows down once: 0.5 * 2 * 3 = 3.
    EXPECT_FLOAT_EQ(grandchild->getSpeed(), 3.0f);
}

TEST(ChronometerTree, DestroyingANodeHandsItsChildrenToItsParent) {
    auto root = Chronometer::create(0.5f);
    auto middle = Chronometer::create(4.0f);
    auto leafA = Chronometer::create(1.0f);
    auto leafB = Chronometer::create(3.0f);
    middle->setParent(root);
    leafA->setParent(middle);
    leafB->setParent(middle);

    // This is the sole owner of the middle node, so the reset destroys it. Its factor of 4
    // vanishes from the path, leaving 0.5 * 1 for leafA and 0.5 * 3 = 1.5 for leafB.
    middle.reset();
    EXPECT_EQ(leafA->getParent(), root);
    EXPECT_FLOAT_EQ(leafA->getSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(leafB->getSpeed(), 1.5f);
    EXPECT_EQ(root->getChildCount(), 2u);

    // Without a grandparent the children become roots at their own speed.
    root.reset();
    EXPECT_EQ(leafA->getParent(), nullptr);
    EXPECT_FLOAT_EQ(leafB->getSpeed(), 3.0f);
}

TEST(ChronometerTree, ExpiredAndMovedChildrenArePruned) {
    auto root = Chronometer::create(1.0f);
    auto elsewhere = Chronometer::create(1.0f);
    {
        // A parent must not keep its children alive: this node dies at the end of the block
        // although root has listed it.
        auto shortLived = Chronometer::create(1.0f);
        shortLived->setParent(root);
    }
    auto moved = Chronometer::create(1.0f);
    moved->setParent(root);
    moved->setParent(elsewhere);
    root->setSpeed(2.0f);
    EXPECT_EQ(root->getChildCount(), 0u);
    // Reads 1 from the new parent. A leftover link to root would have pushed its speed of 2 down
    // here.
    EXPECT_FLOAT_EQ(moved->getSpeed(), 1.0f);
}

// ---- The manager ------------------------------------------------------------------------------------

class ChronometerManagerTest : public ::testing::Test {
protected:
    void SetUp() override { manager = ChronometerManager::createInstance(); }
    void TearDown() override { ChronometerManager::destroyInstance(); }

    // Gives the composed speed of a tree node. The result of getChronometer is dereferenced
    // unchecked, so the slot has to be one of the ten fixed ones; others yield null.
    float speedOf(int slot) const { return manager->getChronometer(slot)->getSpeed(); }
    void updates(int count) {
        for (int i = 0; i < count; ++i) manager->update();
    }
    void setGameSpeed(float speed) {
        // A duration of -1 means the entry has no end, and a delay of 0 lets it apply at the next
        // update. Key and priority are the same on each call, so a later call replaces the earlier
        // one.
        manager->addSpeedEntry(0, ChronometerManager::kGameSpeedSlot, ChronometerManager::kGameSpeedPriority,
                               speed, -1.0f, 0.0f);
    }

    ChronometerManager* manager = nullptr;
};

TEST_F(ChronometerManagerTest, OneInstanceWithTheNormalLayout) {
    EXPECT_EQ(ChronometerManager::getInstance(), manager);
    // A second create returns the existing instance instead of building a new one.
    EXPECT_EQ(ChronometerManager::createInstance(), manager);
    EXPECT_EQ(manager->getLayout(), ChronometerManager::kLayoutNormal);
    ASSERT_NE(ChronometerManager::getStoppedChronometer(), nullptr);
    EXPECT_FLOAT_EQ(ChronometerManager::getStoppedChronometer()->getSpeed(), 0.0f);

    // Index is the slot, value its parent slot, and -1 marks the root. Slot 6, for instance,
    // inherits through 4, 2, 1 and 0, while slot 9 hangs directly under 1 and so bypasses the
    // battle slot 2.
    const int parents[] = {-1, 0, 1, 2, 2, 2, 4, 5, 2, 1};
    for (int slot = 0; slot < ChronometerManager::kChronometerCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_FLOAT_EQ(speedOf(slot), 1.0f);
        auto expected = parents[slot] < 0 ? nullptr : manager->getChronometer(parents[slot]);
        EXPECT_EQ(manager->getChronometer(slot)->getParent(), expected);
    }
    EXPECT_EQ(manager->getChronometer(-1), nullptr);
    EXPECT_EQ(manager->getChronometer(10), nullptr);
}

TEST_F(ChronometerManagerTest, DestroyReleasesTheStoppedChronometerAndTheGlobal) {
    // Held weakly, so the test can watch the object die without keeping it alive itself.
    std::weak_ptr<Chronometer> stopped = ChronometerManager::getStoppedChronometer();
    auto shot = manager->createShotChronometer(0);
    ChronometerManager::destroyInstance();
    EXPECT_EQ(ChronometerManager::getInstance(), nullptr);
    EXPECT_TRUE(stopped.expired());
    // A shot that outlives the manager keeps running on its own.
    EXPECT_FLOAT_EQ(shot->getSpeed(), 1.0f);
    // Destroying with no instance present is allowed, and a later create has to bring the stopped
    // chronometer back.
    ChronometerManager::destroyInstance();
    manager = ChronometerManager::createInstance();
    EXPECT_NE(ChronometerManager::getStoppedChronometer(), nullptr);
}

TEST_F(ChronometerManagerTest, LayoutsStopEverythingButTheMovingFighter) {
    struct Case {
        int layout;
        std::vector<float> speeds;  // slots 0-9
    };
    // The order matters: it goes straight from one frozen layout to the other, then back to
    // normal, then freezes again, so slots left stopped or running by the previous layout would
    // show up. In layout 1 slot 6 stands still although its normal parent, slot 4, keeps moving.
    const Case cases[] = {
        {1, {1, 1, 1, 0, 1, 0, 0, 0, 0, 0}},
        {2, {1, 1, 1, 0, 0, 1, 0, 0, 0, 0}},
        {0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {1, {1, 1, 1, 0, 1, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        manager->setLayout(c.layout);
        EXPECT_EQ(manager->getLayout(), c.layout);
        for (int slot = 0; slot < ChronometerManager::kChronometerCount; ++slot) {
            // Read before any update, because a layout takes effect in the tree as soon as it is
            // set.
            EXPECT_FLOAT_EQ(speedOf(slot), c.speeds[slot]) << "slot " << slot;
        }
        // The tree stays that way across frames.
        manager->update();
        EXPECT_FLOAT_EQ(speedOf(ChronometerManager::kRoundClockSlot), c.layout == 0 ? 1.0f : 0.0f);
    }
    // An unknown layout changes nothing.
    manager->setLayout(7);
    // Still 1, the layout of the last case above.
    EXPECT_EQ(manager->getLayout(), 1);
    EXPECT_FLOAT_EQ(manager->getSpeed(0), 1.0f);
    EXPECT_FLOAT_EQ(manager->getSpeed(1), 0.0f);
}

TEST(ChronometerManagerAlone, FrozenSlotsStandStillEvenAfterTheStoppedChronometerWasReleased) {
    // A plain local object, separate from the process-wide instance. The test avoids the fixture
    // so that the create and destroy below are the first calls on that instance here.
    ChronometerManager kept;
    ChronometerManager::createInstance();
    ChronometerManager::destroyInstance();  // releases the process-wide stopped chronometer
    kept.setLayout(ChronometerManager::kLayoutPlayer0Alone);
    EXPECT_FLOAT_EQ(kept.getSpeed(1), 0.0f);
    EXPECT_FLOAT_EQ(kept.getChronometer(ChronometerManager::kRoundClockSlot)->getSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(kept.getSpeed(0), 1.0f);
    ChronometerManager::destroyInstance();
}

TEST_F(ChronometerManagerTest, ShotChronometersHangUnderTheirSlots) {
    auto shot0 = manager->createShotChronometer(0);
    auto shot1 = manager->createShotChronometer(1);
    // An index other than 0 or 1 has no shot slot of its own, so the chronometer goes under the
    // battle slot 2.
    auto shotOther = manager->createShotChronometer(5);
    auto shotGame = manager->createChronometer(ChronometerManager::kShotGameSlot);
    EXPECT_EQ(shot0->getParent(), manager->getChronometer(6));
    EXPECT_EQ(shot1->getParent(), manager->getChronometer(7));
    EXPECT_EQ(shotOther->getParent(), manager->getChronometer(2));
    EXPECT_EQ(shotGame->getParent(), manager->getChronometer(9));
    // Slot 12 does not exist; the result is a usable chronometer without a parent, not a null.
    EXPECT_EQ(manager->createChronometer(12)->getParent(), nullptr);

    manager->addSpeedEntry(0, ChronometerManager::kPlayer0Slot, 2, 0.5f, -1.0f, 0.0f);
    manager->update();
    // Shots inherit their fighter's speed: slot 6 sits under player 0's slot, which now runs at
    // 0.5, while slot 7 sits under the other fighter's.
    EXPECT_FLOAT_EQ(shot0->getSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(shot1->getSpeed(), 1.0f);

    manager->setLayout(ChronometerManager::kLayoutPlayer0Alone);
    EXPECT_FLOAT_EQ(shot0->getSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(shotGame->getSpeed(), 0.0f);
}

TEST_F(ChronometerManagerTest, DelayPostponesAndDurationLimitsAnEntry) {
    struct Case {
        float delay;
        float duration;
        // An entry first applies at the update whose number exceeds the delay. A delay of 1 skips
        // update 1 and starts at 2; 2.5 is used up during update 3. From there it holds for as
        // many updates as the duration says: 2 + 180 - 1 = 181.
        int firstApplied;  // 1-based update
        int lastApplied;
    };
    const Case cases[] = {
        {0.0f, 180.0f, 1, 180},
        {1.0f, 180.0f, 2, 181},
        {2.5f, 1.0f, 3, 3},
        {0.0f, 0.0f, 0, -1},  // ends as it becomes active
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " duration " << c.duration);
        manager->addSpeedEntry(0, ChronometerManager::kBattleSlot, 4, 0.25f, c.duration, c.delay);
        // Runs past the last applied update to see the speed return to 1. For the entry of zero
        // duration, -1 + 2 gives a single update, in which it must already be gone.
        for (int frame = 1; frame <= c.lastApplied + 2; ++frame) {
            manager->update();
            const bool applied = frame >= c.firstApplied && frame <= c.lastApplied;
            ASSERT_FLOAT_EQ(speedOf(ChronometerManager::kBattleSlot), applied ? 0.25f : 1.0f) << frame;
            // States: 2 is waiting, 1 is applied, 0 is no such entry.
            EXPECT_EQ(manager->getEntryState(0, 2, 4), frame < c.firstApplied ? 2 : applied ? 1 : 0) << frame;
        }
        EXPECT_TRUE(manager->getEntries(ChronometerManager::kBattleSlot).empty());
    }
}

TEST_F(ChronometerManagerTest, EntryStateOfKeysAndPriorities) {
    EXPECT_EQ(manager->getEntryState(0, 4, 2), 0);
    // A key outside the map reports 0, the same as a valid key without entries.
    EXPECT_EQ(manager->getEntryState(0, 42, 2), 0);
    manager->addSpeedEntry(0, 4, 2, 0.0f, 30.0f, 0.0f);
    EXPECT_EQ(manager->getEntryState(0, 4, 2), 2);  // added, not yet counted down
    EXPECT_EQ(manager->getEntryState(0, 4, 3), 0);
    EXPECT_EQ(manager->getEntryState(0, 5, 2), 0);
    manager->update();
    EXPECT_EQ(manager->getEntryState(0, 4, 2), 1);
    EXPECT_FLOAT_EQ(manager->getSpeed(0), 0.0f);
    EXPECT_FLOAT_EQ(manager->getSpeed(1), 1.0f);
}

TEST_F(ChronometerManagerTest, TheNewestGameSpeedWins) {
    setGameSpeed(0.5f);
    setGameSpeed(2.0f);
    // Replacing only marks the older entry; it stays in the list until the next update erases it,
    // so the size is 2 here and 1 below.
    ASSERT_EQ(manager->getEntries(1).size(), 2u);
    EXPECT_TRUE(manager->getEntries(1)[0].replaced);
    manager->update();
    EXPECT_EQ(manager->getEntries(1).size(), 1u);
    EXPECT_FLOAT_EQ(speedOf(1), 2.0f);
    EXPECT_FLOAT_EQ(speedOf(2), 2.0f);
    EXPECT_FLOAT_EQ(manager->getSpeed(0), 2.0f);
    // Endless: still there many frames later.
    updates(1000);
    EXPECT_FLOAT_EQ(manager->getSpeed(7), 2.0f);
}

TEST_F(ChronometerManagerTest, GameSpeedAndEventSlowMotionMultiply) {
    setGameSpeed(0.5f);
    manager->addEventSpeedEntry(2, 0.2f, 180.0f, 0.0f);
    manager->update();
    // 0.5 from slot 1 times 0.2 from slot 2.
    EXPECT_FLOAT_EQ(speedOf(2), 0.1f);
    EXPECT_FLOAT_EQ(manager->getSpeed(0), 0.1f);
    EXPECT_FLOAT_EQ(manager->getSpeed(99), 0.1f);
    // The exclusive-self event: everything slows but the player keeps normal battle time.
    manager->addSpeedEntry(0, ChronometerManager::kPlayer0Slot, 3, 1.0f / 0.2f, 10.0f, 0.0f);
    manager->update();
    // The entry of 5 on the player's slot cancels the event's 0.2 but not the game speed: 0.5 *
    // 0.2 * 5 = 0.5. Since 1 / 0.2 is rounded, the check allows a small tolerance.
    EXPECT_NEAR(manager->getSpeed(0), 0.5f, 1e-6);
    EXPECT_FLOAT_EQ(manager->getSpeed(1), 0.1f);
}

TEST_F(ChronometerManagerTest, EntriesOfOneKeyMultiplyInPriorityOrder) {
    manager->addSpeedEntry(0, 2, 3, 0.5f, -1.0f, 0.0f);
    manager->addSpeedEntry(0, 2, 1, 0.5f, -1.0f, 0.0f);
    manager->addSpeedEntry(0, 2, 3, 0.8f, -1.0f, 0.0f);  // replaces the first
    manager->addSpeedEntry(0, 2, 2, 0.5f, -1.0f, 0.0f);
    // A reference to the live list, not a copy: the size of 3 read after the update comes through
    // this same variable.
    const auto& list = manager->getEntries(2);
    ASSERT_EQ(list.size(), 4u);
    // Lists are sorted by priority, and an entry goes behind older ones of equal priority. That is
    // why index 2 holds the replaced 0.5 and index 3 the 0.8 that counts.
    const int priorities[] = {1, 2, 3, 3};
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].priority, priorities[i]);
    EXPECT_TRUE(list[2].replaced);
    EXPECT_FALSE(list[3].replaced);
    manager->update();
    EXPECT_EQ(list.size(), 3u);
    EXPECT_FLOAT_EQ(speedOf(2), 0.5f * 0.5f * 0.8f);
}

TEST_F(ChronometerManagerTest, AReplacedWaitingEntryNeverApplies) {
    manager->addSpeedEntry(0, 5, 2, 0.0f, 10.0f, 3.0f);
    manager->addSpeedEntry(0, 5, 2, 0.5f, 10.0f, 1.0f);
    manager->update();
    EXPECT_EQ(manager->getEntries(5).size(), 1u);
    // The old entry is gone and the new one still has its delay of 1 to serve, so nothing applies
    // yet. It starts at update 2, and the old speed of 0 never shows.
    EXPECT_FLOAT_EQ(manager->getSpeed(1), 1.0f);
    manager->update();
    EXPECT_FLOAT_EQ(manager->getSpeed(1), 0.5f);
}

TEST_F(ChronometerManagerTest, ALayoutChangeEndsEveryEntryAtTheNextFrame) {
    setGameSpeed(0.5f);
    // With a delay of 5 this entry is still waiting when the layout changes, which shows that
    // waiting entries are dropped as well as applied ones.
    manager->addSpeedEntry(0, 4, 2, 0.0f, 30.0f, 5.0f);
    manager->update();
    EXPECT_FLOAT_EQ(speedOf(1), 0.5f);

    manager->setLayout(ChronometerManager::kLayoutPlayer1Alone);
    EXPECT_FLOAT_EQ(speedOf(1), 0.5f);  // the chronometers keep their speeds until the frame
    manager->update();
    EXPECT_FLOAT_EQ(speedOf(1), 1.0f);
    EXPECT_TRUE(manager->getEntries(1).empty());
    EXPECT_TRUE(manager->getEntries(4).empty());

    // Setting the same layout again changes nothing, so a new entry survives it.
    setGameSpeed(0.5f);
    manager->setLayout(ChronometerManager::kLayoutPlayer1Alone);
    manager->update();
    EXPECT_FLOAT_EQ(speedOf(1), 0.5f);
}

TEST_F(ChronometerManagerTest, TargetEntriesSetTheirTargetAndRestoreIt) {
    auto shot = manager->createShotChronometer(1);
    shot->setSpeed(0.75f);
    // Without a target there is nothing to act on, so no entry is made and the result is empty.
    EXPECT_FALSE(manager->addTargetSpeedEntry(1, nullptr, 0.0f, 5.0f, 0.0f).has_value());
    ASSERT_TRUE(manager->addTargetSpeedEntry(1, shot, 0.25f, 2.0f, 0.0f).has_value());
    EXPECT_EQ(manager->getEntryState(1, ChronometerManager::kTargetKey, 4), 2);
    EXPECT_EQ(manager->getEntryState(1, ChronometerManager::kTargetKey, 2), 0);

    manager->update();
    // A target entry overwrites the local speed instead of multiplying it: 0.25, not 0.75 * 0.25.
    EXPECT_FLOAT_EQ(shot->getSpeed(), 0.25f);
    manager->update();
    EXPECT_FLOAT_EQ(shot->getSpeed(), 0.25f);
    manager->update();  // duration over: back to the speed from before
    EXPECT_FLOAT_EQ(shot->getLocalSpeed(), 0.75f);
    EXPECT_TRUE(manager->getEntries(ChronometerManager::kTargetKey).empty());
    // The fixed slots are untouched by key-10 entries.
    EXPECT_FLOAT_EQ(speedOf(7), 1.0f);
}

TEST_F(ChronometerManagerTest, ANewerTargetEntryReplacesTheOlderOneOfTheSameTarget) {
    auto shotA = manager->createShotChronometer(0);
    auto shotB = manager->createShotChronometer(0);
    manager->addTargetSpeedEntry(0, shotA, 0.5f, -1.0f, 0.0f);
    manager->addTargetSpeedEntry(0, shotB, 0.5f, -1.0f, 0.0f);
    manager->addTargetSpeedEntry(0, shotA, 0.1f, -1.0f, 0.0f);
    manager->update();
    EXPECT_FLOAT_EQ(shotA->getSpeed(), 0.1f);
    // Both shots share key and priority, yet B's entry survives: replacement here also compares
    // the target. Of the three entries added, the update erases one.
    EXPECT_FLOAT_EQ(shotB->getSpeed(), 0.5f);
    EXPECT_EQ(manager->getEntries(ChronometerManager::kTargetKey).size(), 2u);

    // A target that dies first leaves an entry that still counts down and does no harm.
    shotB.reset();
    manager->update();
    EXPECT_FLOAT_EQ(shotA->getSpeed(), 0.1f);
}

TEST_F(ChronometerManagerTest, KeysOutsideTheMapAreRefused) {
    EXPECT_FALSE(manager->addSpeedEntry(0, -1, 0, 0.0f, -1.0f, 0.0f).has_value());
    // 10 is the key for target entries, so 11 is the first key past the end.
    EXPECT_FALSE(manager->addSpeedEntry(0, 11, 0, 0.0f, -1.0f, 0.0f).has_value());
    EXPECT_TRUE(manager->getEntries(11).empty());
    manager->update();
    for (int slot = 0; slot < ChronometerManager::kChronometerCount; ++slot)
        EXPECT_FLOAT_EQ(speedOf(slot), 1.0f);
}

TEST_F(ChronometerManagerTest, TheRoundClockStandsStillWhileOneFighterAloneMoves) {
    float clock = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        const int layout = frame >= 10 && frame < 20 ? 1 : 0;
        // Called on every frame with mostly the same value, which is harmless because repeating a
        // layout does nothing. The clock gains 0 in frames 10 to 19 and 1 in the other twenty.
        manager->setLayout(layout);
        manager->update();
        clock += speedOf(ChronometerManager::kRoundClockSlot);
    }
    EXPECT_FLOAT_EQ(clock, 20.0f);
}

TEST_F(ChronometerManagerTest, BaseTimeScalesTheCountdowns) {
    // With chronometer 0 at half speed an entry lasts twice as many frames.
    manager->addSpeedEntry(0, 0, 0, 0.5f, -1.0f, 0.0f);
    // Brings the half speed into force before the second entry starts to count down.
    manager->update();
    manager->addSpeedEntry(0, 2, 4, 0.0f, 2.0f, 0.0f);
    int frozen = 0;
    for (int frame = 0; frame < 10; ++frame) {
        manager->update();
        if (speedOf(2) == 0.0f) ++frozen;
    }
    // Each update takes 0.5 off the duration of 2, which makes four frozen frames. The loop runs
    // ten so that the end of the entry is seen too.
    EXPECT_EQ(frozen, 4);
}

}  // namespace
