/*
 * Puts variables into a Blackboard, turns them into text and reads that text into a second one,
 * then feeds it texts it has to refuse. Object references go through SetObject and GetObject,
 * which keep them apart from the variables and out of the text. The refusal cases reuse the same
 * fixture, so each starts from a new board.
 */
#include "platform/bt/blackboard.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::bt::Blackboard;
using platform::bt::BlackboardError;

class BlackboardTest : public platform::testing::RuntimeTest {
protected:
    BlackboardTest() { board = platform::GameObject::Create("Flags")->AddComponent<Blackboard>(); }
    platform::Ref<Blackboard> board;
};

TEST_F(BlackboardTest, ItsTextReadsBackToTheSameVariables) {
    board->SetValue("tutorialDone", true);
    board->SetValue("wins", 12);
    // 0.5 has an exact binary form, so the trip through text can be compared with plain equality.
    board->SetValue("ratio", 0.5f);
    // Wrapped in std::string because a bare literal is a const char pointer, which converts to
    // bool more readily than to a string class.
    board->SetValue("lastScreen", std::string("home"));
    const std::string text = board->Serialize();

    const platform::Ref<Blackboard> other = platform::GameObject::Create("Other")->AddComponent<Blackboard>();
    other->Deserialize(text);
    EXPECT_EQ(other->Get<bool>("tutorialDone"), true);
    EXPECT_EQ(other->Get<std::int32_t>("wins"), 12);
    EXPECT_EQ(other->Get<float>("ratio"), 0.5f);
    EXPECT_EQ(other->Get<std::string>("lastScreen"), "home");
    // Serializing again also pins the layout and the order of the entries, which the four reads
    // above would not notice.
    EXPECT_EQ(other->Serialize(), text);
}

TEST_F(BlackboardTest, SetAllBoolsLeavesTheOtherKindsAlone) {
    board->SetValue("a", false);
    board->SetValue("b", false);
    board->SetValue("n", 3);
    board->SetAllBools(true);
    EXPECT_EQ(board->Get<bool>("a"), true);
    EXPECT_EQ(board->Get<bool>("b"), true);
    EXPECT_EQ(board->Get<std::int32_t>("n"), 3);
}

TEST_F(BlackboardTest, ObjectsAreHeldBesideTheValuesAndLeaveTheTextAlone) {
    // Taken while the board is empty, as the baseline for the comparison after two objects have
    // been set.
    const std::string text = board->Serialize();
    const platform::Ref<platform::GameObject> panel = platform::GameObject::Create("Panel");
    board->SetObject("panel", panel.get());
    EXPECT_EQ(board->GetObject("panel"), panel);
    EXPECT_FALSE(board->GetObject("other"));
    board->SetObject("panel", board.get());  // replaced, not added
    EXPECT_EQ(board->GetObject("panel"), board);
    EXPECT_EQ(board->Serialize(), text);
    // Stored under a new key because "panel" now holds the board. The destroyed object reads as
    // empty after the tick.
    board->SetObject("gone", panel.get());
    platform::Object::Destroy(panel);
    tick();
    EXPECT_FALSE(board->GetObject("gone"));
}

// Server text is outside input: only the four own kinds are made; anything else is refused whole.
class BlackboardRefusalTest : public BlackboardTest, public ::testing::WithParamInterface<const char*> {};

// The size check matters for texts whose first entry is good: with "b" listed twice, a reader that
// stored entries as it went would leave "b" beside "kept".
TEST_P(BlackboardRefusalTest, RefusesTheTextAndKeepsTheVariables) {
    board->SetValue("kept", true);
    EXPECT_THROW(board->Deserialize(GetParam()), BlackboardError);
    EXPECT_EQ(board->Get<bool>("kept"), true);
    EXPECT_EQ(board->Variables().size(), 1u);
}

// The numbers sit just outside their kinds. 4294967296 is 2 to the power 32 and would wrap to 0 in
// 32 bits, and 1e300 fits a double but not a float.
INSTANTIATE_TEST_SUITE_P(
    Texts, BlackboardRefusalTest,
    ::testing::Values(
        "not json", "[]", R"({"variables":{}})",
        R"({"variables":[{"name":"go","type":"UnityEngine.GameObject","value":"x"}]})",
        R"({"variables":[{"name":"obj","type":"text","value":{"$type":"System.Diagnostics.Process"}}]})",
        R"({"variables":[{"name":"n","type":"int","value":4294967296}]})",
        R"({"variables":[{"name":"n","type":"int","value":1.5}]})",
        R"({"variables":[{"name":"f","type":"float","value":1e300}]})",
        R"({"variables":[{"name":"b","type":"bool","value":1}]})",
        R"({"variables":[{"name":"b","type":"bool","value":true},{"name":"b","type":"bool","value":false}]})",
        R"({"variables":[{"type":"bool","value":true}]})"));

}  // namespace
