// The story service and the story progress: the progress record applied over the master data's arcs,
// the default chapter, the battle-finished marking, the run's start and end.
#include "game/backend/services/story_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/backend/services/server_api_facade.h"
#include "game/backend/services/story_progress.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/framework/message_hub.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/team_story_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

// Three arcs: arc 1 holds chapters 101 (tier 0) -> 102 (tier 1), arc 2 chapter 201, arc 3 chapters
// 301 -> 302. Each chapter's nodes are c1 -> c2; the last chapter of an arc leads out of it.
class StoryServiceTest : public TeamStoryTest {
protected:
    // Fills the master data and registers the services before the story component is created and
    // initialised. The hub is cleared first because its listeners are static and could remain from
    // an earlier test.
    StoryServiceTest() {
        MessageHub::Cleanup();
        // Chapter 102 leads to 201, which lies in arc 2, so completing it leaves the arc. The 999
        // further down belongs to no chapter and ends the story.
        AddArc(1, {{101, 0, 102}, {102, 1, 201}});
        AddArc(2, {{201, 0, 301}});
        AddArc(3, {{301, 0, 302}, {302, 1, 999}});
        // `teams` is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing; the default one would delete an object it does not own.
        ServiceLocator::Register(std::shared_ptr<TeamService>(&teams, [](TeamService*) {}));
        facade = ServiceLocator::Register(std::make_shared<ServerApiFacade>());
        story = platform::GameObject::Create("Story")->AddComponent<StoryService>();
        story->Init(*api.UserData);
    }

    struct ChapterSpec {
        int id;
        int tier;
        int next;
    };
    // Writes one arc with its chapters and nodes into the master data. It changes the tables only;
    // a progress already built needs another Apply to pick the rows up.
    static void AddArc(int id, const std::vector<ChapterSpec>& chapters) {
        MasterDataStore& store = MasterDataStore::Instance();
        StoryArcRow arc;
        arc.id = id;
        store.StoryArcs.Set(id, std::make_shared<StoryArcDefinition>(arc));
        for (const ChapterSpec& spec : chapters) {
            ChapterRow chapter;
            chapter.id = spec.id;
            chapter.arcId = id;
            chapter.tier = spec.tier;
            chapter.followingChapterIds = {spec.next};
            store.Chapters.Set(spec.id, std::make_shared<ChapterDefinition>(chapter));
            for (const int step : {1, 2}) {
                StoryNodeRow node;
                // Node ids derive from the chapter id: chapter 101 gets 1011 and 1012. The second
                // node has no follower, which makes it the chapter's end node.
                node.nodeId = spec.id * 10 + step;
                node.chapterId = spec.id;
                if (step == 1) node.followingNodeIds = {spec.id * 10 + 2};
                store.StoryNodes.Set(node.nodeId, std::make_shared<StoryNodeDefinition>(node));
            }
        }
    }

    ~StoryServiceTest() override { MessageHub::Cleanup(); }

    // Takes a position, not an arc id: Arc(0) is arc 1. The arc is looked up in the current
    // progress on each call, so it is right after a rebuild too.
    std::shared_ptr<StoryArc> Arc(int index) const { return story->get_Progress()->get_Arcs().at(index); }
    std::shared_ptr<StoryChapter> Chapter(int arc, int index) const {
        return Arc(arc)->get_Chapters().at(index);
    }
    // The service takes the record as text. A nullptr becomes the JSON literal null, which is how
    // the tests ask for a plain rebuild.
    void Apply(const Json& record) { story->ApplyProgress(*api.UserData, record.dump()); }
    // Locked, completed and on-path flags of every arc, chapter and node.
    std::string Flags() const {
        // One text for the whole tree makes two states easy to compare: a locked, uncompleted arc
        // starts with "10|", a chapter adds two digits and a colon, a node three digits.
        std::string flags;
        for (const auto& arc : story->get_Progress()->get_Arcs()) {
            flags += std::to_string(arc->IsLocked) + std::to_string(arc->IsCompleted) + "|";
            for (const auto& chapter : arc->get_Chapters()) {
                flags += std::to_string(chapter->IsLocked) + std::to_string(chapter->IsCompleted) + ":";
                for (const auto& node : chapter->get_Nodes())
                    flags += std::to_string(node->IsLocked) + std::to_string(node->IsCompleted) +
                             std::to_string(node->IsCleared);
            }
        }
        return flags;
    }

    platform::Ref<StoryService> story;
    std::shared_ptr<ServerApiFacade> facade;
};

// After a rebuild, one arc, one chapter and one node are open; all else waits for what comes
// before it to be completed.
TEST_F(StoryServiceTest, ARebuildOpensOnlyTheFirstArcChapterAndNode) {
    Apply(nullptr);
    EXPECT_TRUE(story->get_Progress()->get_IsReset());
    EXPECT_EQ(story->get_ActiveArc(), Arc(0));
    EXPECT_FALSE(Arc(0)->IsLocked);
    EXPECT_FALSE(Chapter(0, 0)->IsLocked);
    EXPECT_FALSE(Chapter(0, 0)->get_Nodes()[0]->IsLocked);
    EXPECT_TRUE(Chapter(0, 0)->get_Nodes()[1]->IsLocked);
    EXPECT_TRUE(Chapter(0, 1)->IsLocked);
    EXPECT_TRUE(Arc(1)->IsLocked);
    EXPECT_FALSE(story->get_CurrentChapter());  // the literal null chooses nothing
    // The count is that of the arcs, not of the five chapters.
    EXPECT_EQ(StoryService::GetTableRowCount(), 3);
}

// The active chapter decides the current arc by itself. Arc 2 lies between but is neither opened
// nor completed on the way, so code must not conclude from a current arc that the earlier ones are
// done.
TEST_F(StoryServiceTest, TheActiveChapterOfTheThirdArcIsCurrentWhileEarlierArcsStayLocked) {
    Apply({{"activeChapter", 301},
           {"currentPath", {3011, 1011}},
           {"chapters", {{"301", {{"numberPlays", 1}, {"nodes", {3011}}}}, {"101", {{"nodes", {1011}}}}}}});
    EXPECT_EQ(story->get_ActiveArc(), Arc(2));
    EXPECT_EQ(story->get_CurrentChapter(), Chapter(2, 0));
    EXPECT_TRUE(Arc(1)->IsLocked);
    EXPECT_FALSE(Arc(1)->IsCompleted);
    const auto& nodes = Chapter(2, 0)->get_Nodes();
    EXPECT_TRUE(nodes[0]->IsCompleted);
    EXPECT_FALSE(nodes[1]->IsLocked);  // the successor opened
    // One node of this chapter is on the path, so the step is 1, the position of the node that
    // comes next.
    EXPECT_EQ(Chapter(2, 0)->get_CurrentStep(), 1);
    // On chapter 101's path, but not of the active chapter: passed, not completed.
    const auto& first = Chapter(0, 0)->get_Nodes()[0];
    EXPECT_TRUE(first->IsCleared);
    EXPECT_FALSE(first->IsCompleted);
}

// There is neither an active chapter nor a path here, so the completion comes from the chapter's
// own node list alone. It holds 1012, the end node.
TEST_F(StoryServiceTest, AnEndNodeOnAChaptersListCompletesTheChapterAndOpensTheFollowingOne) {
    Apply({{"chapters", {{"101", {{"nodes", {1011, 1012}}}}}}});
    EXPECT_TRUE(Chapter(0, 0)->IsCompleted);
    EXPECT_FALSE(Chapter(0, 1)->IsLocked);
    EXPECT_EQ(story->get_CurrentChapter(), Chapter(0, 1));  // the default: first open chapter
}

// The two records differ only in numberPlays, 0 and 9. Comparing the full flag text catches a
// change at any arc, chapter or node.
TEST_F(StoryServiceTest, NumberPlaysChangesNothing) {
    Apply({{"activeChapter", 101},
           {"currentPath", {1011}},
           {"chapters", {{"101", {{"numberPlays", 0}, {"nodes", {1011}}}}}}});
    const std::string flags = Flags();
    Apply({{"activeChapter", 101},
           {"currentPath", {1011}},
           {"chapters", {{"101", {{"numberPlays", 9}, {"nodes", {1011}}}}}}});
    EXPECT_EQ(Flags(), flags);
}

TEST_F(StoryServiceTest, BadTextsThrowAfterTheResetAndWrongKindsAreNamed) {
    // Moves the active arc to the third one first. When the broken text then leaves the first arc
    // active, the reset must have run before the parse.
    Apply({{"activeChapter", 301}, {"chapters", {{"301", {{"nodes", Json::array()}}}}}});
    EXPECT_THROW(story->ApplyProgress(*api.UserData, "{not json"), nlohmann::json::parse_error);
    EXPECT_EQ(story->get_ActiveArc(), Arc(0));
    // This text parses but has a string where the node list belongs, and the failure has another
    // type: parse_error does not derive from std::runtime_error.
    EXPECT_THROW(story->ApplyProgress(*api.UserData, R"({"chapters":{"101":{"nodes":"x"}}})"),
                 std::runtime_error);
    // No "chapters" marks nothing and chooses the default chapter.
    Apply({{"activeChapter", 301}});
    // The named chapter 301 is ignored here, as the record has no "chapters" to go with it.
    EXPECT_EQ(story->get_CurrentChapter(), Chapter(0, 0));
}

TEST_F(StoryServiceTest, WithEveryArcCompletedTheFirstArcIsUnlockedAndChosen) {
    Apply(nullptr);
    // Leaves no open arc to choose, then locks the first by hand, so that finding it unlocked can
    // only be the work of SelectDefaultChapter.
    for (int i = 0; i < 3; ++i) Arc(i)->SetCompleted(true, false);
    Arc(0)->IsLocked = true;
    story->SelectDefaultChapter();
    EXPECT_EQ(story->get_ActiveArc(), Arc(0));
    EXPECT_FALSE(Arc(0)->IsLocked);
}

TEST_F(StoryServiceTest, TiersAreWalkedInAscendingKeyOrderWhateverTheKeys) {
    // Drops the three arcs from the constructor. The new arc lists the higher tier first, so a
    // walk in list order would choose chapter 102.
    MasterDataStore::ResetInstance();
    AddArc(1, {{102, 2, 101}, {101, 1, 999}});  // tier 2 first, keys without 0
    Apply(nullptr);
    Chapter(0, 1)->Unlock();  // chapter 101 (tier 1) open beside chapter 102 (tier 2)
    // A step other than 0 on the chapter that is not chosen shows that the selection resets the
    // steps of chapters it passes over.
    Chapter(0, 0)->set_CurrentStep(5);
    story->SelectDefaultChapter();
    EXPECT_EQ(story->get_CurrentChapter()->get_ChapterId(), 101);
    EXPECT_EQ(Chapter(0, 0)->get_CurrentStep(), 0);
}

// With empty tables, a record that names a chapter must neither throw nor leave a current arc or
// chapter behind.
TEST_F(StoryServiceTest, NoArcsLogsAndChoosesNothing) {
    MasterDataStore::ResetInstance();
    Apply({{"activeChapter", 1}});
    EXPECT_FALSE(story->get_ActiveArc());
    EXPECT_FALSE(story->get_CurrentChapter());
}

// The battle-finished event marks the match's story node by the result's outcome.
class StoryOutcomeTest : public StoryServiceTest,
                         public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(StoryOutcomeTest, MarksTheNodeByTheOutcome) {
    Apply({{"activeChapter", 101}, {"chapters", {{"101", {{"nodes", Json::array()}}}}}});
    const std::shared_ptr<StoryNode> node = Chapter(0, 0)->get_Nodes()[0];
    // Starts the node at the opposite of the expected value, so the test cannot pass unless the
    // event writes the flag, to true or to false.
    node->IsCompleted = !GetParam().second;
    auto match = std::make_shared<BattlePlayerControllers>();
    // The node travels with the match: the listener gets the match and the result, and finds the
    // node to mark in the match.
    match->set_StoryNode(node);
    auto result = std::make_shared<BattleResult>(match, BattleResult::Settings{});
    result->set_Winner(GetParam().first);
    MessageHub::Broadcast<std::shared_ptr<BattlePlayerControllers>, std::shared_ptr<BattleResult>>(
        ApiService::kBattleFinishedEvent, match, result);
    EXPECT_EQ(node->IsCompleted, GetParam().second);
    // The node is open whatever the outcome, so a fight that did not complete it can be played
    // again.
    EXPECT_FALSE(node->IsLocked);
}

// Pairs a winner value with the expected completion: 0 and 2 complete the node, -1 and 1 do not.
INSTANTIATE_TEST_SUITE_P(Outcomes, StoryOutcomeTest,
                         ::testing::Values(std::pair{-1, false}, std::pair{0, true}, std::pair{1, false},
                                           std::pair{2, true}));

// The hub outlives the component. A listener left behind would have the next broadcast call into a
// destroyed object.
TEST_F(StoryServiceTest, AfterDestroyTheBattleFinishedEventReachesNothing) {
    platform::Object::DestroyImmediate(&story->gameObject());
    EXPECT_EQ(MessageHub::GetListenerCount(ApiService::kBattleFinishedEvent), 0);
}

TEST_F(StoryServiceTest, ACompletedFightReleasesTheStoryTeamThenDropsTheFriendList) {
    std::vector<std::string> order;
    // Holds the replies back, so the state between sending the reset and its answer can be
    // checked.
    transport.hold = true;
    // A fight that is not completed sends nothing at all; the call with true sends one reset.
    story->OnFightResult(Json::object(), false);
    EXPECT_TRUE(transport.held.empty());
    story->OnFightResult(Json::object(), true);
    ASSERT_EQ(transport.sent, std::vector<std::string>{TeamService::kResetFunction});
    // The friend list must stay until the server has confirmed the release; it is dropped once the
    // held reply is let through.
    EXPECT_EQ(facade->get_Invalidations(), 0);
    transport.ReleaseHeld();
    EXPECT_EQ(facade->get_Invalidations(), 1);
}

// Starts from a chapter whose first node is already completed, to tell what a new run resets from
// what it keeps: step and locks go back to the beginning, completion does not.
TEST_F(StoryServiceTest, StartChapterSavesTheTeamAndOpensTheChapterAfresh) {
    Apply({{"activeChapter", 101}, {"currentPath", {1011}}, {"chapters", {{"101", {{"nodes", {1011}}}}}}});
    const auto chapter = Chapter(0, 0);
    for (const auto& node : chapter->get_Nodes()) {
        // The opponents go in with 40 health, so the 300 read at the end must come from the start
        // of the chapter.
        node->set_Opponent(Unit(OwnedUnitModel::Opponent, "cpu", 40));
    }
    const TeamService::Members fighters{AddOwned("inst-a")};
    // The save must be answered with a team, as the chapter opens after the server has accepted
    // the fighters.
    transport.answers[TeamService::kSaveFunction] = Team("g", {Fighter("inst-a", 300)}).dump();
    bool done = false;
    story->StartChapter(
        &fighters, chapter, [&] { done = true; }, nullptr);
    ASSERT_TRUE(done);
    EXPECT_EQ(transport.sent, std::vector<std::string>{TeamService::kSaveFunction});
    EXPECT_EQ(story->get_CurrentChapter(), chapter);
    EXPECT_EQ(chapter->get_CurrentStep(), 0);
    EXPECT_FALSE(chapter->get_Nodes()[0]->IsLocked);
    EXPECT_TRUE(chapter->get_Nodes()[1]->IsLocked);
    EXPECT_TRUE(chapter->get_Nodes()[0]->IsCompleted);  // completion stays
    for (const auto& node : chapter->get_Nodes()) EXPECT_EQ(node->get_Opponent()->get_Hp(), 300);
    // The chapter is returned now that the save has given the story mode a team.
    EXPECT_EQ(story->GetCurrentChapterIfTeamed(), chapter);
}

// Moving on changes which arc is active and leaves its lock alone, unlike OnArcCompleted, which
// also unlocks. After the last arc no arc is active.
TEST_F(StoryServiceTest, AdvanceToFollowingArcMovesOnWithoutUnlocking) {
    Apply(nullptr);
    story->AdvanceToFollowingArc(*Arc(0));
    EXPECT_EQ(story->get_ActiveArc(), Arc(1));
    EXPECT_TRUE(Arc(1)->IsLocked);
    story->AdvanceToFollowingArc(*Arc(2));
    EXPECT_FALSE(story->get_ActiveArc());
}

// -- The progress's own operations --

TEST_F(StoryServiceTest, ACompletedArcOpensTheNextAndAnArcOutsideTheListOpensTheFirst) {
    Apply(nullptr);
    StoryProgress& progress = *story->get_Progress();
    progress.OnArcCompleted(*Arc(0));
    EXPECT_EQ(progress.get_ActiveArc(), Arc(1));
    EXPECT_FALSE(Arc(1)->IsLocked);
    // Arc(2) has no successor, so the active arc stays the one set by the call above.
    progress.OnArcCompleted(*Arc(2));
    EXPECT_EQ(progress.get_ActiveArc(), Arc(1));  // the last arc changes nothing

    // An arc that is not in the progress's list has no position to continue from, so the first arc
    // is opened instead. It is locked beforehand to make the unlocking visible.
    StoryArc stranger(nullptr);
    Arc(0)->Lock();
    progress.OnArcCompleted(stranger);
    EXPECT_EQ(progress.get_ActiveArc(), Arc(0));
    EXPECT_FALSE(Arc(0)->IsLocked);
}

// Chapter 102 is followed by 201 in the next arc. Completing the chapter is enough to move the
// story on and unlock that arc; the test calls nothing on the progress.
TEST_F(StoryServiceTest, ChapterCompletionThatLeavesTheArcActivatesTheNextArc) {
    Apply(nullptr);
    Chapter(0, 1)->SetCompleted(true, false);
    EXPECT_EQ(story->get_ActiveArc(), Arc(1));
    EXPECT_FALSE(Arc(1)->IsLocked);
}

TEST_F(StoryServiceTest, TheStoryParameterIsTruncated) {
    // A parameter missing from the master data reads as 0.
    EXPECT_EQ(StoryProgress::GetParameterValue(), 0);
    MasterDataStore::Instance().GameParameters.Set(
        StoryProgress::kParameterKey,
        std::make_shared<MasterParam<float>>(StoryProgress::kParameterKey, std::vector<float>{2.9f}));
    // 2.9 becomes 2; rounding would give 3.
    EXPECT_EQ(StoryProgress::GetParameterValue(), 2);
}

}  // namespace
