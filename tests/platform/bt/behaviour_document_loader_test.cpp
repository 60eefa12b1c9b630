/*
 * Loads behaviour documents from JSON text, runs the resulting trees tick by tick, and compares a
 * shared log of task events with the expected order. The two test tasks write to that log and are
 * registered by name before each test, so that documents can refer to them. Further tests feed the
 * loader faulty documents and check the place named in the error, and add a second document kind
 * with its own reader.
 */
#include "platform/bt/behaviour_document_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bt/action_task.h"
#include "platform/bt/behaviour_tree.h"
#include "platform/bt/condition_task.h"
#include "platform/core/document_error.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/log_capture.h"

namespace platform::bt {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One list shared by the tasks, which the loader creates and the tests do not hold. It is built on
// first use and emptied before each test.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Ends with `Succeed` after `Updates` updates (0: at once); `Label` names it in the log.
class StepAction : public ActionTask {
public:
    std::string Label = "step";
    int Updates = 0;
    bool Succeed = true;

protected:
    void OnExecute() override {
        Log().push_back(Label + ".execute");
        // Set again on each execute, so a stopped action that runs a second time counts from the
        // full number.
        left_ = Updates;
        // With 0 updates the action ends inside execute, so the log shows execute and stop with no
        // update between them.
        if (left_ == 0) EndAction(Succeed);
    }
    void OnUpdate() override {
        Log().push_back(Label + ".update");
        // Counts down before it compares: with Updates at 2 the first update leaves 1 and the
        // second leaves 0 and ends the action.
        if (--left_ <= 0) EndAction(Succeed);
    }
    // Reached both when the action ends by itself and when the tree is stopped from outside.
    void OnStop() override { Log().push_back(Label + ".stop"); }

private:
    int left_ = 0;
};

// Holds while its static switch is set.
class SwitchCondition : public ConditionTask {
public:
    // Static, because the loader creates the condition and the test needs to switch it without
    // having the object. It therefore keeps its value between tests until SetUp clears it.
    static inline bool on = false;

protected:
    void OnEnable() override { Log().push_back("switch.enable"); }
    void OnDisable() override { Log().push_back("switch.disable"); }
    bool OnCheck() override { return on; }
};

// A second kind of document, which is no tree and holds a single action. LoadAs uses its kKind to
// check the loaded document.
class OtherDocument : public BehaviourDocument {
public:
    static constexpr const char* kKind = "testGraph";
    std::shared_ptr<ActionTask> entry;
};

class BehaviourDocumentLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry& registry = TypeRegistry::instance();
        // The registry is a single shared instance, so these names are added again before each
        // test. The field names are the keys a document may use under fields, and a field it
        // leaves out keeps the default of the class.
        registry.add<StepAction>("StepAction")
            .base<ActionTask>()
            .recordAs<ActionTask>()
            .field("Label", &StepAction::Label)
            .field("Updates", &StepAction::Updates)
            .field("Succeed", &StepAction::Succeed);
        registry.add<SwitchCondition>("SwitchCondition").base<ConditionTask>().recordAs<ConditionTask>();
        // The log and the switch are static and would otherwise carry over from the test before.
        Log().clear();
        SwitchCondition::on = false;
    }

    // Wraps a root node in a whole document, so a test can write just the part it is about. The
    // second argument names the source and is the prefix of the error messages.
    static std::shared_ptr<BehaviourTree> Tree(const std::string& root) {
        return BehaviourDocumentLoader::LoadTree(R"({"kind": "behaviourTree", "root": )" + root + "}",
                                                 "tree");
    }
};

TEST_F(BehaviourDocumentLoaderTest, SequenceRunsItsNodesInOrderWithTheirFieldsOnTheDefaults) {
    const auto tree = BehaviourDocumentLoader::LoadTree(R"({"kind": "behaviourTree", "name": "FirstBattle",
        "root": {"node": "sequence", "children": [
            {"node": "action", "task": "StepAction", "fields": {"Label": "a", "Updates": 2}},
            {"node": "waitUntil", "task": "SwitchCondition"},
            {"node": "action", "task": "StepAction"}]}})",
                                                        "first_battle");
    // The name in the document wins over the source name given to LoadTree. Without one the source
    // name is used, as the last test shows.
    EXPECT_EQ(tree->name(), "FirstBattle");
    EXPECT_EQ(tree->kind(), BehaviourTree::kKind);
    // The tree lists its actions and conditions apart from the nodes, so the waitUntil task counts
    // as a condition.
    ASSERT_EQ(tree->actions().size(), 2u);
    ASSERT_EQ(tree->conditions().size(), 1u);

    tree->Start();
    tree->Tick();
    tree->Tick();
    // After two ticks action a has used up its two updates. The sequence goes on within the same
    // tick, so the condition is already enabled.
    EXPECT_THAT(Log(), ElementsAre("a.execute", "a.update", "a.update", "a.stop", "switch.enable"));
    tree->Tick();
    // A waitUntil node keeps the tree running while its condition does not hold. A condition node
    // would fail at once, as in the first selector case below.
    EXPECT_EQ(tree->status(), TaskStatus::Running);
    SwitchCondition::on = true;
    tree->Tick();
    // One tick is enough for the rest: the condition holds and is disabled, then the last action
    // runs with its defaults, which end it at once under the label step.
    EXPECT_EQ(tree->status(), TaskStatus::Success);
    EXPECT_THAT(Log(), ElementsAre("a.execute", "a.update", "a.update", "a.stop", "switch.enable",
                                   "switch.disable", "step.execute", "step.stop"));
}

TEST_F(BehaviourDocumentLoaderTest, CompositesEndAsTheirChildrenDecide) {
    struct Case {
        const char* root;
        TaskStatus status;
        std::vector<std::string> log;
    };
    // A selector stops at the first child that succeeds and a sequence at the first that fails, so
    // the log shows which children ran. The switch is off, so the plain condition fails and b
    // runs, while the inverted one succeeds and b never starts. With no children a sequence
    // succeeds and a selector fails.
    const Case cases[] = {
        {R"({"node": "selector", "children": [
             {"node": "condition", "task": "SwitchCondition"},
             {"node": "action", "task": "StepAction", "fields": {"Label": "b"}}]})",
         TaskStatus::Success,
         {"switch.enable", "switch.disable", "b.execute", "b.stop"}},
        {R"({"node": "selector", "children": [
             {"node": "condition", "task": "SwitchCondition", "invert": true},
             {"node": "action", "task": "StepAction", "fields": {"Label": "b"}}]})",
         TaskStatus::Success,
         {"switch.enable", "switch.disable"}},
        {R"({"node": "sequence", "children": [
             {"node": "action", "task": "StepAction", "fields": {"Label": "a", "Succeed": false}},
             {"node": "action", "task": "StepAction", "fields": {"Label": "b"}}]})",
         TaskStatus::Failure,
         {"a.execute", "a.stop"}},
        {R"({"node": "selector", "children": [
             {"node": "action", "task": "StepAction", "fields": {"Label": "a", "Succeed": false}}]})",
         TaskStatus::Failure,
         {"a.execute", "a.stop"}},
        {R"({"node": "sequence"})", TaskStatus::Success, {}},
        {R"({"node": "selector", "children": []})", TaskStatus::Failure, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // SetUp runs once for the whole test, so each case has to clear the log of the one before.
        Log().clear();
        const auto tree = Tree(c.root);
        tree->Start();
        // One tick decides each case, since none of the actions asks for updates.
        tree->Tick();
        EXPECT_EQ(tree->status(), c.status);
        EXPECT_EQ(Log(), c.log);
    }
}

TEST_F(BehaviourDocumentLoaderTest, StopEndsTheRunningActionAndTheTreeStartsAfresh) {
    const auto tree = Tree(R"({"node": "sequence", "children": [
        {"node": "action", "task": "StepAction", "fields": {"Label": "a"}},
        {"node": "action", "task": "StepAction", "fields": {"Label": "b", "Updates": 5}}]})");
    tree->Start();
    tree->Tick();
    // Stops the tree while b still has updates left, so the b.stop in the log comes from this call
    // and not from the action's own end.
    tree->Stop();
    // A stopped tree goes back to resting. It does not count as a failure.
    EXPECT_EQ(tree->status(), TaskStatus::Resting);
    // The actions are listed in document order, so index 1 is b.
    EXPECT_FALSE(tree->actions()[1]->isRunning());
    tree->Tick();  // a resting tree does nothing
    tree->Start();
    tree->Tick();
    // The second start begins again at a and does not resume b. The tick on the resting tree adds
    // nothing between b.stop and the second a.execute.
    EXPECT_THAT(Log(), ElementsAre("a.execute", "a.stop", "b.execute", "b.update", "b.stop", "a.execute",
                                   "a.stop", "b.execute", "b.update"));
}

TEST_F(BehaviourDocumentLoaderTest, BadDocumentsLoadNothingAndNameThePlace) {
    struct Case {
        // A string and not a pointer, because most texts are joined from the head below and need
        // an owner.
        std::string text;
        const char* error;
    };
    // Leaves the outer object open, so each text added to it ends with one more closing brace than
    // its root node needs.
    const std::string head = R"({"kind": "behaviourTree", "root": )";
    // The place is a path from the root, with the index for a list element, as in
    // root/children[0]. For text that is not JSON only the source name is compared, as the parser
    // words the rest. The task cases show that an action node does not take a condition, nor a
    // condition node an action.
    const Case cases[] = {
        {"{\"kind\": ", "tree"},
        {"[]", "tree: must be a JSON object"},
        {R"({"root": {}})", "tree: \"kind\" must be a string"},
        {R"({"kind": "stateMachine"})", "a \"behaviourTree\" document was expected, not \"stateMachine\""},
        {R"({"kind": "behaviourTree", "name": 3, "root": {"node": "sequence"}})",
         "tree: \"name\" must be a string"},
        {R"({"kind": "behaviourTree"})", "tree: a behaviour tree needs a \"root\" node"},
        {head + R"({"node": "parallel"}})", "tree: root: unknown node \"parallel\""},
        {head + R"({"children": []}})", "tree: root: \"node\" must be a string"},
        {head + R"({"node": "sequence", "children": {}}})", "tree: root/children: must be a JSON array"},
        {head + R"({"node": "sequence", "children": [{"node": "action", "task": "Nope"}]}})",
         "tree: root/children[0]: unknown task type \"Nope\""},
        {head + R"({"node": "action"}})", "tree: root: \"task\" must be a string"},
        {head + R"({"node": "action", "task": "SwitchCondition"}})",
         "tree: root: \"SwitchCondition\" is not an action task"},
        {head + R"({"node": "condition", "task": "StepAction"}})", "\"StepAction\" is not a condition task"},
        {head + R"({"node": "action", "task": "StepAction", "fields": []}})",
         "tree: root/fields: must be a JSON object"},
        {head + R"({"node": "action", "task": "StepAction", "fields": {"Updates": "two"}}})",
         "tree: root/fields/Updates"},
        {head + R"({"node": "waitUntil", "task": "SwitchCondition", "invert": 1}})",
         "tree: root: \"invert\" must be a boolean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            BehaviourDocumentLoader::LoadTree(c.text, "tree");
            // Reached only if the loader accepts the document. ADD_FAILURE records that and lets
            // the remaining cases run.
            ADD_FAILURE() << "loaded";
        } catch (const DocumentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.error));
        }
    }
}

TEST_F(BehaviourDocumentLoaderTest, TooManyNodesAreRefused) {
    std::string children;
    // Makes kMaxNodes children. The root sequence counts as well, so the document has one node too
    // many.
    for (std::size_t i = 0; i < BehaviourDocumentReader::kMaxNodes; ++i)
        children += std::string(i ? "," : "") + R"({"node": "sequence"})";
    EXPECT_THROW(Tree(R"({"node": "sequence", "children": [)" + children + "]}"), DocumentError);
}

TEST_F(BehaviourDocumentLoaderTest, AnUnknownFieldIsLoggedWithItsPlaceAndTheRestLoads) {
    // Must exist before the tree is loaded, since the message is written during loading. Inside
    // namespace platform the plain name testing means platform::testing, which is why the
    // GoogleTest names in this file start with two colons.
    testing::LogCapture log;
    const auto tree =
        Tree(R"({"node": "action", "task": "StepAction", "fields": {"Speed": 2, "Label": "x"}})");
    // An unknown field is only logged and skipped, and Label after it is still applied. A known
    // field with a value of the wrong type refuses the whole document, as the Updates case above
    // shows.
    EXPECT_TRUE(log.contains("tree: root/fields/Speed: unknown field; skipped"));
    tree->Start();
    tree->Tick();
    EXPECT_THAT(Log(), ElementsAre("x.execute", "x.stop"));
}

TEST_F(BehaviourDocumentLoaderTest, AnotherKindLoadsThroughItsRegisteredReader) {
    BehaviourDocumentLoader::RegisterKind(
        OtherDocument::kKind, [](const Json& document, BehaviourDocumentReader& reader) {
            auto graph = std::make_unique<OtherDocument>();
            // enter() and leave() are a pair: between them the reader adds this name to the place
            // it reports in errors.
            reader.enter("entry");
            graph->entry = reader.makeAction(*reader.member(document, "entry"));
            reader.leave();
            return graph;
        });
    const std::string text =
        R"({"kind": "testGraph", "entry": {"task": "StepAction", "fields": {"Label": "g"}}})";
    const auto graph = BehaviourDocumentLoader::LoadAs<OtherDocument>(text, "graph");
    // The document has no name, so it takes the source name.
    EXPECT_EQ(graph->name(), "graph");
    graph->entry->Execute();
    // The action ends within Execute because Updates is 0, so no tick is needed to see the stop.
    EXPECT_THAT(Log(), ElementsAre("g.execute", "g.stop"));
    // Load takes any registered kind and leaves the check to the caller, while LoadTree on the
    // next line refuses the same text because it is not a behaviour tree.
    EXPECT_EQ(BehaviourDocumentLoader::Load(text, "graph")->kind(), "testGraph");
    EXPECT_THROW(BehaviourDocumentLoader::LoadTree(text, "graph"), DocumentError);
    EXPECT_THROW(BehaviourDocumentLoader::Load(R"({"kind": "unknownGraph"})", "graph"), DocumentError);
}

}  // namespace
}  // namespace platform::bt
