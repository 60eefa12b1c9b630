/*
 * Checks how a flat list of mastery rows becomes a linked, depth-numbered tree, and how a mastery
 * purchase travels to the backend and back. Tests describe nodes in short form; the fixture turns
 * them into definitions, hands them to the service and reads links and depths back from those same
 * shared objects. The purchase tests add an owned unit and a scripted backend answer, then look at
 * the request text, the unit's new values and which callback or dialog was reached.
 */
#include "game/services/node_tree_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/inventory_item.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/master_data_store.h"
#include "game/data/mastery_definition.h"
#include "game/data/model_dialogs.h"
#include "game/data/owned_unit_model.h"
#include "tests/game/backend/backend_test_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

// Short form of a master data row. The defaults describe an enabled "Main" node of rarity 0, so
// {5, {1}, "Option"} needs to state just its id, its prerequisite and its target.
struct Node {
    int id;
    std::vector<int> prerequisites;
    const char* target = "Main";
    bool enabled = true;
    int requiredRarity = 0;
};

class NodeTreeServiceTest : public BackendTest {
protected:
    NodeTreeServiceTest() {
        // The opener captures this fixture and is held outside it, so the destructor has to take
        // it back before the dialogs vector goes away.
        ModelDialogs::SetOpeners(
            [this](const std::string& error, std::function<void()>) { dialogs.push_back(error); }, nullptr);
        service = managerObject->AddComponent<NodeTreeService>();
    }
    ~NodeTreeServiceTest() override { ModelDialogs::SetOpeners(nullptr, nullptr); }

    // Appends to the definitions instead of replacing them, so a second call would build the
    // earlier nodes as well. Tests that rebuild call the service directly.
    void Build(const std::vector<Node>& nodes) {
        for (const Node& n : nodes) {
            MasteryRow row;
            row.id = n.id;
            row.nodeKind = "Stat";
            row.target = n.target;
            row.stat = "Power";
            row.bonusKind = "Flat";
            row.prerequisites = n.prerequisites;
            // The row carries the flag as text, not as a bool.
            row.enabled = n.enabled ? "true" : "false";
            row.requiredRarity = n.requiredRarity;
            definitions.push_back(std::make_shared<MasteryDefinition>(row));
        }
        service->Build(definitions, &caller);
    }
    // Throws on an unknown id, so a mistyped id ends the test instead of reading some other node.
    MasteryDefinition& At(int id) {
        for (const auto& d : definitions)
            if (d->Id == id) return *d;
        throw std::out_of_range("no node");
    }
    static std::vector<int> Ids(const std::vector<ITreeNode*>& nodes) {
        std::vector<int> ids;
        // The downcast holds because the nodes linked here are the MasteryDefinition objects made
        // in Build.
        for (const ITreeNode* n : nodes) ids.push_back(static_cast<const MasteryDefinition*>(n)->Id);
        return ids;
    }
    std::vector<int> TreeIds() const {
        std::vector<int> ids;
        for (const MasteryDefinition* n : service->get_TreeNodes()) ids.push_back(n->Id);
        return ids;
    }

    CloudScriptCaller caller;
    platform::Ref<NodeTreeService> service;
    // Owns the nodes. The links between them are plain pointers into these objects, so the
    // definitions have to outlive any look at Parents or Children.
    std::vector<std::shared_ptr<MasteryDefinition>> definitions;
    std::vector<std::string> dialogs;
};

TEST_F(NodeTreeServiceTest, ADiamondGivesTheJoinDepthTwoAndBothParentsInTreeOrder) {
    // Listed out of id order: the tree is sorted by id.
    Build({{4, {2, 3}}, {1, {}}, {3, {1}}, {2, {1}}});
    EXPECT_EQ(TreeIds(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(At(1).Depth, 0);
    EXPECT_EQ(At(2).Depth, 1);
    EXPECT_EQ(At(3).Depth, 1);
    // Node 4 is reached through 2 and 3, both at depth 1, which gives 1 + 1 = 2.
    EXPECT_EQ(At(4).Depth, 2);
    EXPECT_EQ(Ids(At(4).Parents), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ids(At(1).Children), (std::vector<int>{2, 3}));
}

TEST_F(NodeTreeServiceTest, OptionsAttachWithoutBecomingChildrenAndDisabledNodesAreLeftOut) {
    Build({{1, {}}, {2, {1}}, {5, {1}, "Option"}, {6, {2}, "Main", false, 9}, {3, {6}}});
    // Built again from fresh links, with a depth on the option that must survive.
    At(5).Depth = 7;
    // Parents are cleared by hand, but Children and Options are not. The counts of one below
    // therefore also show that a second build does not pile up duplicates there.
    for (auto& d : definitions) d->Parents.clear();
    service->Build(definitions, &caller);
    EXPECT_EQ(TreeIds(), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(At(1).Options.size(), 1u);
    EXPECT_EQ(At(1).Options[0]->Id, 5);
    EXPECT_EQ(Ids(At(5).Parents), (std::vector<int>{1}));
    // The build leaves the depth of an option alone; a value computed from parent 1 would have
    // been 1, not 7.
    EXPECT_EQ(At(5).Depth, 7);
    EXPECT_EQ(Ids(At(1).Children), (std::vector<int>{2}));
    // The disabled 6 links nothing: 3 follows only it, so it is a root.
    EXPECT_TRUE(At(6).Parents.empty());
    EXPECT_TRUE(At(3).Parents.empty());
    EXPECT_EQ(At(3).Depth, 0);
    // The highest enabled id is 5 (rarity 0), not the disabled 6.
    EXPECT_EQ(service->get_LastNodeRequiredRarity(), 0);
}

// The id decides, not the rarity or the target: among 1, 3 and 9 the highest is 9, an option of
// rarity 4, although node 3 asks for 5.
TEST_F(NodeTreeServiceTest, LastNodeRequiredRarityIsTheHighestEnabledIdsAndZeroWithoutAny) {
    Build({{1, {}, "Main", true, 2}, {9, {1}, "Option", true, 4}, {3, {1}, "Main", true, 5}});
    EXPECT_EQ(service->get_LastNodeRequiredRarity(), 4);
    // An empty list must drop the former tree and the rarity remembered from it.
    service->Build({}, &caller);
    EXPECT_EQ(service->get_LastNodeRequiredRarity(), 0);
    EXPECT_TRUE(service->get_TreeNodes().empty());
}

TEST_F(NodeTreeServiceTest, ACycleIsLinkedButCutOnceWithAnErrorNamingTheNode) {
    platform::testing::LogCapture logs;
    // 1 is a root; 2 and 3 follow each other below it.
    Build({{1, {}}, {2, {1, 3}}, {3, {2}}});
    EXPECT_EQ(Ids(At(2).Children), (std::vector<int>{3}));
    EXPECT_EQ(Ids(At(3).Children), (std::vector<int>{2}));
    // The walk goes from 1 to 2 to 3 and stops where 3 leads back to 2, so 2 keeps depth 1 and is
    // not raised to 3.
    EXPECT_EQ(At(2).Depth, 1);
    EXPECT_EQ(At(3).Depth, 2);
    EXPECT_EQ(logs.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(logs.contains("mastery 2 follows itself"));
}

TEST_F(NodeTreeServiceTest, AChainOfDiamondsEndsWithAnErrorInsteadOfWalkingEveryPath) {
    // 40 joins in a row: 2^40 paths from the root.
    std::vector<Node> nodes{{1, {}}};
    int join = 1;
    // Each level adds two sides and a join: from join 1 come 2, 3 and 4, then from 4 come 5, 6 and
    // 7. Forty levels make 121 nodes.
    for (int level = 0; level < 40; ++level) {
        const int left = join + 1, right = join + 2;
        nodes.push_back({left, {join}});
        nodes.push_back({right, {join}});
        nodes.push_back({join + 3, {left, right}});
        join += 3;
    }
    platform::testing::LogCapture logs;
    Build(nodes);
    EXPECT_TRUE(logs.contains("too many paths"));
    // Giving up still leaves the depths already worked out near the root, here the first join.
    EXPECT_EQ(At(4).Depth, 2);
}

class MasteryPurchaseTest : public NodeTreeServiceTest {
protected:
    MasteryPurchaseTest() {
        unit = std::make_shared<OwnedUnitModel>();
        unit->set_Data(std::make_shared<InventoryItem>("unit-7"));
        // Differs from the answers' 480 and 200, so an update that is skipped shows up.
        unit->set_MaxHp(100);
        Build({{1, {}}});
    }
    void Answer(nlohmann::ordered_json answer) {
        backend->Functions().Add(NodeTreeService::kPurchaseFunction,
                                 [answer](auto&, const nlohmann::ordered_json&) { return answer; });
    }
    // Asks for mastery 12 with option 305, then runs four frames so that the answer can arrive
    // before the test looks.
    void Buy() {
        service->BuyMastery(
            12, 305, unit, [this](const std::vector<std::string>& ids) { bought.push_back(ids); },
            [this](const std::string& e) { errors.push_back(e); });
        tick(4);
    }
    std::shared_ptr<OwnedUnitModel> unit;
    std::vector<std::vector<std::string>> bought;
    std::vector<std::string> errors;
};

TEST_F(MasteryPurchaseTest, SendsTheIdsAsDecimalTextsAndAppliesTheAnswer) {
    Answer({{"unit",
             {{"cachedInfo", {{"maxHp", 480}, {"regenRate", 6}}}, {"progression", {{"skillPoints", 3}}}}},
            {"unitMastery", {{"masteryIds", {"12", "305"}}, {"guid", "g"}}}});
    Buy();
    ASSERT_EQ(backend->CallLog().size(), 1u);
    // The whole text is compared, so the order of the keys counts as well as the quoted ids.
    EXPECT_EQ(backend->CallLog()[0].Parameter,
              R"({"unitInstanceId":"unit-7","masteryId":"12","optionMasteryId":"305"})");
    EXPECT_EQ(unit->get_MaxHp(), 480);
    EXPECT_EQ(unit->get_RegenRate(), 6);
    EXPECT_EQ(unit->get_SkillPoints(), 3);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0], (std::vector<std::string>{"12", "305"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(MasteryPurchaseTest, WithoutTheMasteryRecordTheFighterIsUpdatedButNothingIsCalledBack) {
    Answer({{"unit",
             {{"cachedInfo", {{"maxHp", 200}, {"regenRate", 1}}}, {"progression", {{"skillPoints", 0}}}}}});
    Buy();
    EXPECT_EQ(unit->get_MaxHp(), 200);
    // Neither callback runs: without a record there are no ids to report, yet the answer does not
    // count as a failure either.
    EXPECT_TRUE(bought.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(MasteryPurchaseTest, AServerErrorOpensTheRetryDialogAndAMissingFighterItemFailsAtOnce) {
    // The forced failure is used up by the first purchase, ahead of the answer registered below.
    backend->FailNext(NodeTreeService::kPurchaseFunction, 500, "boom");
    Answer({{"unitMastery", {{"masteryIds", {"1"}}}}});
    Buy();
    EXPECT_EQ(dialogs, (std::vector<std::string>{"boom"}));
    unit->set_Data(nullptr);
    Buy();
    // Exactly one entry after two purchases: the server error went to the dialog and not to this
    // callback, while the missing item did the reverse.
    EXPECT_EQ(errors, (std::vector<std::string>{NodeTreeService::kNoFighterItem}));
}

TEST_F(MasteryPurchaseTest, GetUnitNodeAnswersTheHeldMasteryOrNull) {
    // The store is a singleton shared by tests, hence the reset at the end. The definition is node
    // 1 from the fixture's constructor.
    MasterDataStore::Instance().Masteries.Set(1, definitions[0]);
    unit->AddMastery(1);
    const auto held = service->GetUnitNode(1, *unit);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->get_Definition()->Id, 1);
    EXPECT_EQ(service->GetUnitNode(2, *unit), nullptr);
    MasterDataStore::ResetInstance();
}

}  // namespace
