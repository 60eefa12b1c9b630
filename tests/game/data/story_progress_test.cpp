/*
 * Checks how progress moves through a story: completing a node unlocks the nodes after it, an end
 * node completes its chapter, and a chapter leading out of the arc completes the arc. The first
 * tests use a bare ProgressNode with a recording owner; the others put rows into the master data
 * store and let StoryArc::Init build chapters and nodes from them. Init must therefore come after
 * the rows are added. It also walks the node graph to set depths, and the later tests feed it
 * loops, shared nodes, missing rows and too many paths.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/master_data_store.h"
#include "game/data/progress_node.h"
#include "game/data/story_arc.h"
#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// Records the completions an owner hears of.
class RecordingOwner : public ProgressNode {
public:
    // Keeps the address of the child so a test can tell which node reported and how often. Nothing
    // is passed on, so the report ends here.
    void OnChildCompleted(ProgressNode& child) override { heard.push_back(&child); }
    std::vector<ProgressNode*> heard;
};

TEST(ProgressNodeTest, UncompletingWithoutPropagationKeepsTheLockAndTellsNobody) {
    RecordingOwner owner;
    ProgressNode node;
    node.Owner = &owner;
    node.Unlock();
    // The second argument is the propagation. Without it only the completed flag goes down: the
    // node stays open and keeps the visited mark that Unlock gave it.
    node.SetCompleted(false, false);
    EXPECT_FALSE(node.IsLocked);
    EXPECT_FALSE(node.IsCompleted);
    EXPECT_TRUE(node.IsVisited);
    EXPECT_TRUE(owner.heard.empty());
}

// The counterpart of the test above: the same call with propagation also locks the node again.
TEST(ProgressNodeTest, UncompletingWithPropagationLocks) {
    ProgressNode node;
    node.Unlock();
    node.SetCompleted(false, true);
    EXPECT_TRUE(node.IsLocked);
}

class ProgressNodeCompletion : public ::testing::TestWithParam<bool> {};

// The parameter is the propagation argument. It makes a difference when a node is uncompleted, but
// completing has to give the same result with either value, including exactly one report to the
// owner.
TEST_P(ProgressNodeCompletion, CompletingALockedNodeUnlocksItAndTellsTheOwnerOnce) {
    RecordingOwner owner;
    ProgressNode node;
    node.Owner = &owner;
    node.Lock();
    node.SetCompleted(true, GetParam());
    EXPECT_FALSE(node.IsLocked);
    EXPECT_TRUE(node.IsCompleted);
    EXPECT_TRUE(node.IsVisited);
    ASSERT_EQ(owner.heard.size(), 1u);
    EXPECT_EQ(owner.heard[0], &node);
}

INSTANTIATE_TEST_SUITE_P(EitherPropagation, ProgressNodeCompletion, ::testing::Bool());

// Lock takes back the visited mark as well as the open state, so a locked node never looks as if
// the player had been there.
TEST(ProgressNodeTest, LockAfterUnlockLeavesItLockedAndNotVisited) {
    ProgressNode node;
    node.Unlock();
    node.Lock();
    EXPECT_TRUE(node.IsLocked);
    EXPECT_FALSE(node.IsVisited);
}

// Builds story tables by hand in the master data store. The store is a singleton, so it is reset
// on both sides of a test to keep rows with the same ids from mixing.
class StoryTest : public platform::testing::RuntimeTest {
protected:
    StoryTest() { MasterDataStore::ResetInstance(); }
    ~StoryTest() override { MasterDataStore::ResetInstance(); }

    static MasterDataStore& Store() { return MasterDataStore::Instance(); }

    static void AddArc(int id) {
        StoryArcRow row;
        row.id = id;
        Store().StoryArcs.Set(id, std::make_shared<StoryArcDefinition>(row));
    }
    // The following chapters are given as ids and need not exist: an id outside the arc is how a
    // chapter says that the arc ends after it.
    static void AddChapter(int id, int arc, int tier, std::vector<int> next, int group = 0) {
        ChapterRow row;
        row.id = id;
        row.arcId = arc;
        row.tier = tier;
        row.groupKey = group;
        row.followingChapterIds = std::move(next);
        Store().Chapters.Set(id, std::make_shared<ChapterDefinition>(row));
    }
    // An empty list of following nodes makes this an end node, which completes its chapter and is
    // where the chapter's reward is looked for.
    static void AddNode(int id, int chapter, std::vector<int> next, std::vector<std::string> rewards = {}) {
        StoryNodeRow row;
        row.nodeId = id;
        row.chapterId = chapter;
        row.followingNodeIds = std::move(next);
        row.rewardItemIds = std::move(rewards);
        Store().StoryNodes.Set(id, std::make_shared<StoryNodeDefinition>(row));
    }
    // Arc 1, chapter 10: the diamond A(1) -> B(2), A -> C(3), B -> D(4), C -> D; chapter 10 leads to
    // chapter 20 (a single node) which leads to 99, no chapter of the arc.
    static std::shared_ptr<StoryArc> DiamondArc() {
        AddArc(1);
        AddChapter(10, 1, 2, {20});
        AddChapter(20, 1, 2, {99});
        AddNode(1, 10, {2, 3});
        AddNode(2, 10, {4});
        AddNode(3, 10, {4, StoryNode::NoNode});
        AddNode(4, 10, {});
        AddNode(5, 20, {});
        auto arc = std::make_shared<StoryArc>(Store().StoryArcs[1]);
        // Init reads the chapter and node rows, so it runs after all of them are in the store.
        arc->Init(Store());
        return arc;
    }

    // Returns a reference into the arc, so it is good only while the arc lives. The id must belong
    // to the given chapter; the throw answers for an unknown chapter.
    static StoryNode& Node(StoryArc& arc, int chapter, int id) {
        for (const auto& c : arc.Chapters) {
            if (c->ChapterId == chapter) return *c->FindNode(id);
        }
        throw std::logic_error("no such node");
    }
};

TEST_F(StoryTest, ADiamondGivesTheJoinDepthTwo) {
    const auto arc = DiamondArc();
    const StoryChapter& chapter = *arc->Chapters[0];
    // Depth counts steps from the root: node 1 is at 0, nodes 2 and 3 at 1, and node 4 at 2 by
    // either branch. The greatest of these is the chapter's MaxDepth.
    EXPECT_EQ(chapter.MaxDepth, 2);
    EXPECT_EQ(chapter.FindNode(1)->Definition->Depth, 0);
    EXPECT_EQ(chapter.FindNode(2)->Definition->Depth, 1);
    EXPECT_EQ(chapter.FindNode(3)->Definition->Depth, 1);
    EXPECT_EQ(chapter.FindNode(4)->Definition->Depth, 2);
    // Both branches are recorded as parents of the join, though it is a single node.
    EXPECT_EQ(chapter.FindNode(4)->Definition->Parents.size(), 2u);
    // The no-node marker is skipped without a search.
    EXPECT_EQ(chapter.FindNode(3)->FollowingNodes.size(), 1u);
}

TEST_F(StoryTest, CompletingANodeUnlocksWhatFollowsAndAdvancesTheStep) {
    const auto arc = DiamondArc();
    arc->Unlock();
    StoryChapter& chapter = *arc->Chapters[0];
    EXPECT_FALSE(chapter.FindNode(1)->IsLocked);
    EXPECT_TRUE(chapter.FindNode(4)->IsLocked);
    // Completing node 2 alone opens node 4, although node 3, its other parent, is not completed:
    // one finished parent is enough.
    chapter.FindNode(2)->SetCompleted(true, false);
    EXPECT_FALSE(chapter.FindNode(4)->IsLocked);
    // Node 2 lies at depth 1, and the step moves on to 2, the depth of the node that has just
    // opened.
    EXPECT_EQ(chapter.CurrentStep, 2);
    EXPECT_TRUE(chapter.FindNode(2)->IsCleared);
    EXPECT_FALSE(chapter.IsCompleted);
}

TEST_F(StoryTest, AnEndNodeCompletesItsChapterAndAChapterLeavingTheArcCompletesItOnce) {
    const auto arc = DiamondArc();
    int fired = 0;
    arc->add_Completed([&](StoryArc& completed) {
        EXPECT_EQ(&completed, arc.get());
        ++fired;
    });
    // Node 4 is completed directly, with nodes 1 to 3 untouched. Reaching an end node is enough
    // for the chapter; its other nodes need not be done.
    Node(*arc, 10, 4).SetCompleted(true, false);
    EXPECT_TRUE(arc->Chapters[0]->IsCompleted);
    EXPECT_FALSE(arc->Chapters[1]->IsLocked);
    // Chapter 10 leads to chapter 20, which is part of the arc, so the arc goes on and the handler
    // stays silent.
    EXPECT_FALSE(arc->IsCompleted);
    EXPECT_EQ(fired, 0);

    // Chapter 20 leads to 99, which the arc doesn't have, so completing its only node ends the
    // chapter and the arc with it.
    Node(*arc, 20, 5).SetCompleted(true, false);
    EXPECT_TRUE(arc->Chapters[1]->IsCompleted);
    EXPECT_TRUE(arc->IsCompleted);
    EXPECT_EQ(fired, 1);

    // With the handlers cleared, completing the same node again can't reach the lambda, and the
    // count stays at 1.
    arc->ClearCompletedHandlers();
    Node(*arc, 20, 5).SetCompleted(true, false);
    EXPECT_EQ(fired, 1);
}

// Tiers are addressed by position, not by the number in the row: the tier numbers 2, 2 and 5
// become position 0 with chapters 10 and 11, and position 1 with chapter 12.
TEST_F(StoryTest, TierPositionsFollowTheOrderTiersAreMet) {
    AddArc(1);
    AddChapter(10, 1, 2, {});
    AddChapter(11, 1, 2, {});
    AddChapter(12, 1, 5, {});
    // Each chapter gets one node with ten times its id: 100, 110 and 120.
    for (int chapter : {10, 11, 12}) AddNode(chapter * 10, chapter, {});
    StoryArc arc(Store().StoryArcs[1]);
    arc.Init(Store());
    const auto tiers = arc.GetTiers();
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_EQ(tiers[1].front()->ChapterId, 12);
    EXPECT_TRUE(arc.IsTierUnlocked(0));
    EXPECT_FALSE(arc.IsTierUnlocked(1));
    arc.Chapters[0]->FindNode(100)->SetCompleted(true, false);
    // Chapter 10 is finished but chapter 11 is not, and a tier opens only when the whole tier
    // before it is finished.
    EXPECT_FALSE(arc.IsTierUnlocked(1));
    // Cleared from the server's list counts as finished too.
    arc.Chapters[1]->FindNode(110)->IsCleared = true;
    EXPECT_TRUE(arc.IsTierUnlocked(1));
    // Both start at -1, a value no count can have, so an output left unwritten would show.
    int completed = -1;
    int total = -1;
    arc.GetTierCounts(0, completed, total);
    // Chapter 11 counts as finished for the unlock through its cleared node, but it was never
    // completed, so the count is 1 of 2.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(total, 2);
}

// Init is not called, so the arc has no chapters at all. The first tier depends on nothing before
// it, and the completion of an empty tier has to be 0 and not the result of dividing by zero.
TEST_F(StoryTest, AnArcWithoutChaptersHasItsFirstTierUnlocked) {
    AddArc(3);
    StoryArc arc(Store().StoryArcs[3]);
    EXPECT_TRUE(arc.IsTierUnlocked(0));
    EXPECT_EQ(arc.GetTierCompletion(0), 0.0f);
}

TEST_F(StoryTest, CompletionCountsClearedNodesWhateverTheCompletedFlags) {
    AddArc(1);
    AddChapter(10, 1, 0, {});
    for (int id = 1; id <= 4; ++id) AddNode(id, 10, {});
    StoryArc arc(Store().StoryArcs[1]);
    arc.Init(Store());
    StoryChapter& chapter = *arc.Chapters[0];
    for (int id = 1; id <= 3; ++id) chapter.FindNode(id)->IsCleared = true;
    // Node 4 has only the completed flag and is not counted: 3 cleared nodes of 4 give 0.75, shown
    // as "75%".
    chapter.FindNode(4)->IsCompleted = true;
    EXPECT_FLOAT_EQ(chapter.GetCompletion(), 0.75f);
    EXPECT_EQ(chapter.GetCompletionText(), "75%");
}

TEST_F(StoryTest, ResettingAnArcLocksEverythingButKeepsTheClearedMarks) {
    const auto arc = DiamondArc();
    arc->Unlock();
    Node(*arc, 10, 1).SetCompleted(true, false);
    // With propagation the reset goes down from the arc through its chapters to every node. The
    // cleared mark is a separate record of what was once done and survives it.
    arc->SetCompleted(false, true);
    for (const auto& chapter : arc->Chapters) {
        EXPECT_TRUE(chapter->IsLocked);
        EXPECT_FALSE(chapter->IsCompleted);
        for (const auto& node : chapter->Nodes) {
            EXPECT_TRUE(node->IsLocked);
            EXPECT_FALSE(node->IsCompleted);
        }
    }
    EXPECT_TRUE(Node(*arc, 10, 1).IsCleared);
}

TEST_F(StoryTest, ACycleIsReportedOnceAndTheChapterStillLoads) {
    // 1 -> 2 -> 3 -> 2: a downloaded table may hold a loop.
    AddArc(1);
    AddChapter(10, 1, 0, {});
    AddNode(1, 10, {2});
    AddNode(2, 10, {3});
    AddNode(3, 10, {2});
    platform::testing::LogCapture log;
    StoryArc arc(Store().StoryArcs[1]);
    arc.Init(Store());
    // The walk gives node 1 depth 0, node 2 depth 1 and node 3 depth 2. The step from 3 back to 2
    // meets a node already on the current path, so it is logged and not followed, and the depths
    // stay finite.
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(log.contains("node 2"));
    const StoryChapter& chapter = *arc.Chapters[0];
    EXPECT_EQ(chapter.FindNode(3)->Definition->Depth, 2);
    EXPECT_EQ(chapter.MaxDepth, 2);
}

// Following nodes are walked in the order of the row. The path over node 2 first gives node 3
// depth 2 and raises MaxDepth to 2; the direct step from node 1 then sets node 3 to 1. MaxDepth is
// not lowered, so it can be greater than any depth left on the nodes.
TEST_F(StoryTest, ANodeReachedTwiceKeepsTheDepthOfItsLastVisit) {
    // 1 -> 2 -> 3 and 1 -> 3: the shorter path is walked last.
    AddArc(1);
    AddChapter(10, 1, 0, {});
    AddNode(1, 10, {2, 3});
    AddNode(2, 10, {3});
    AddNode(3, 10, {});
    StoryArc arc(Store().StoryArcs[1]);
    arc.Init(Store());
    EXPECT_EQ(arc.Chapters[0]->FindNode(3)->Definition->Depth, 1);
    EXPECT_EQ(arc.Chapters[0]->MaxDepth, 2);
}

TEST_F(StoryTest, TheRewardIsTheFirstEndNodeRewardThatIsNotTheMarker) {
    AddArc(1);
    AddChapter(10, 1, 0, {});
    // Both nodes are end nodes. The first carries only the marker for no reward, so the search
    // goes on to the second and takes its first entry.
    AddNode(1, 10, {}, {StoryChapter::kNoReward});
    AddNode(2, 10, {}, {"gem_pack", "other"});
    Store().CatalogItems.Set("gem_pack", std::make_shared<CatalogItemDefinition>("gem_pack"));
    StoryArc arc(Store().StoryArcs[1]);
    arc.Init(Store());
    const StoryChapter& chapter = *arc.Chapters[0];
    ASSERT_NE(chapter.GetRewardName(), nullptr);
    EXPECT_EQ(*chapter.GetRewardName(), "gem_pack");
    ASSERT_NE(chapter.GetRewardItem(), nullptr);
    EXPECT_EQ(chapter.GetRewardItem()->ItemId, "gem_pack");

    // The reward's name comes from the node, but the item is looked up in the catalog at each
    // call. With the catalog empty the result is null and one error is logged.
    Store().CatalogItems.Clear();
    platform::testing::LogCapture log;
    EXPECT_EQ(chapter.GetRewardItem(), nullptr);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
}

TEST_F(StoryTest, AMissingDefinitionIsLoggedAndTheOldOneKept) {
    const auto arc = DiamondArc();
    Store().StoryNodes.Clear();
    platform::testing::LogCapture log;
    arc->Init(Store());
    // One error for each node, four in chapter 10 and one in chapter 20. A second Init over
    // missing rows leaves the earlier definitions and depths in place.
    EXPECT_EQ(log.count(platform::LogType::Error), 5u);
    EXPECT_NE(Node(*arc, 10, 4).Definition, nullptr);
    EXPECT_EQ(arc->Chapters[0]->MaxDepth, 2);
}

}  // namespace

namespace {

TEST_F(StoryTest, AGraphOfTooManyPathsStopsWalkingWithAnError) {
    // 80 nodes of chained diamonds: about 2^40 paths, far past the visit budget.
    AddArc(1);
    AddChapter(10, 1, 0, {});
    // Each even node leads to the next two nodes and each odd node only to the next one, so the
    // number of paths doubles with every two nodes while the table stays small.
    for (int n = 0; n < 80; ++n) {
        std::vector<int> next;
        if (n + 1 < 80) next.push_back(n + 1);
        if (n + 2 < 80 && n % 2 == 0) next.push_back(n + 2);
        AddNode(n, 10, next);
    }
    platform::testing::LogCapture log;
    StoryArc arc(Store().StoryArcs[1]);
    arc.Init(Store());
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(log.contains("too many paths"));
    // The walk is cut short, so the exact depth depends on the budget; the test only asks that the
    // chapter kept some depth from the part that was walked.
    EXPECT_GT(arc.Chapters[0]->MaxDepth, 0);
}

TEST_F(StoryTest, TwoRootsIntoOneLoopReportItOnce) {
    // 1 -> 3, 2 -> 3, 3 -> 4 -> 3.
    AddArc(1);
    AddChapter(10, 1, 0, {});
    AddNode(1, 10, {3});
    AddNode(2, 10, {3});
    AddNode(3, 10, {4});
    AddNode(4, 10, {3});
    platform::testing::LogCapture log;
    StoryArc arc(Store().StoryArcs[1]);
    arc.Init(Store());
    // The walk enters the loop once from node 1 and once from node 2, and each time the step from
    // 4 back to 3 closes it. The report must not be repeated for the second root.
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
}

}  // namespace
