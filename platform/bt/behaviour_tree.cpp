/*
 * Builds a tree of nodes from JSON and runs it tick by tick. Reading recurses through ReadNode,
 * which picks the node class; for a leaf, the tree takes ownership of the task and the node keeps
 * a reference. A tick goes down from the root to the child each composite has reached, and the
 * status comes back up. Stop follows the same path and resets the nodes it meets. Start must come
 * before Tick, which does nothing unless the tree is running.
 */
#include "platform/bt/behaviour_tree.h"

#include <cstddef>
#include <string>
#include <utility>

#include "platform/bt/action_task.h"
#include "platform/bt/condition_task.h"

namespace platform::bt {
namespace {

using Node = BehaviourTree::Node;

// Sequence and selector: children in order while each ends with `carryOn`.
class CompositeNode final : public Node {
public:
    CompositeNode(std::vector<std::unique_ptr<Node>> children, TaskStatus carryOn)
        : children_(std::move(children)), carryOn_(carryOn) {}

    // Finished children are passed within one tick, and a running child keeps its place. In a
    // sequence whose children give Success then Running, current_ stays 1, so the next tick
    // resumes at the second child without repeating the first.
    TaskStatus Tick() override {
        while (current_ < children_.size()) {
            const TaskStatus status = children_[current_]->Tick();
            if (status == TaskStatus::Running) return status;
            // This child settles the result: Failure ends a sequence, Success ends a selector. The
            // reset makes a later tick begin at the first child.
            if (status != carryOn_) {
                current_ = 0;
                return status;
            }
            ++current_;
        }
        current_ = 0;
        return carryOn_;
    }
    void Stop() override {
        // The bound matters for a composite without children, where current_ is 0 and there is
        // nothing to stop.
        if (current_ < children_.size()) children_[current_]->Stop();
        current_ = 0;
    }

private:
    std::vector<std::unique_ptr<Node>> children_;
    TaskStatus carryOn_;
    std::size_t current_ = 0;
};

class ActionNode final : public Node {
public:
    explicit ActionNode(ActionTask& action) : action_(action) {}

    TaskStatus Tick() override {
        if (!started_) {
            started_ = true;
            action_.Execute();
        }
        // Asked twice because Execute and Update can each end the action. One that ends in
        // OnExecute gets no Update; one that goes on gets its first Update in the same tick.
        if (action_.isRunning()) action_.Update();
        if (action_.isRunning()) return TaskStatus::Running;
        started_ = false;
        // An action stopped from outside between ticks is Resting, which counts as Success here.
        return action_.status() == TaskStatus::Failure ? TaskStatus::Failure : TaskStatus::Success;
    }
    void Stop() override {
        if (action_.isRunning()) action_.Stop();
        started_ = false;
    }

private:
    ActionTask& action_;
    bool started_ = false;
};

class ConditionNode final : public Node {
public:
    ConditionNode(ConditionTask& condition, bool wait) : condition_(condition), wait_(wait) {}

    TaskStatus Tick() override {
        condition_.Enable();
        const bool holds = condition_.Check();
        // Returns before Disable, so a waiting condition stays enabled between ticks and gets
        // Enable again on each one; if the wait is cut short, Stop disables it.
        if (!holds && wait_) return TaskStatus::Running;
        condition_.Disable();
        return holds ? TaskStatus::Success : TaskStatus::Failure;
    }
    void Stop() override { condition_.Disable(); }

private:
    ConditionTask& condition_;
    bool wait_;
};

std::unique_ptr<Node> ReadNode(const Json& node, BehaviourDocumentReader& reader, BehaviourTree& tree);

std::unique_ptr<Node> ReadComposite(const Json& node, BehaviourDocumentReader& reader, BehaviourTree& tree,
                                    TaskStatus carryOn) {
    // Stays empty when "children" is absent, which is no error.
    std::vector<std::unique_ptr<Node>> children;
    if (const Json* list = reader.member(node, "children")) {
        reader.enter("children");
        if (!list->is_array()) reader.fail("must be a JSON array");
        for (std::size_t i = 0; i < list->size(); ++i) {
            reader.enter("[" + std::to_string(i) + "]");
            children.push_back(ReadNode((*list)[i], reader, tree));
            reader.leave();
        }
        reader.leave();
    }
    return std::make_unique<CompositeNode>(std::move(children), carryOn);
}

std::unique_ptr<Node> ReadCondition(const Json& node, BehaviourDocumentReader& reader, BehaviourTree& tree,
                                    bool wait) {
    std::shared_ptr<ConditionTask> condition = reader.makeCondition(node);
    if (const Json* invert = reader.member(node, "invert")) {
        if (!invert->is_boolean()) reader.fail("\"invert\" must be a boolean");
        condition->invert = invert->get<bool>();
    }
    // Taken before the move empties `condition`; the reference stays good because the tree holds
    // the task.
    ConditionTask& task = *condition;
    tree.addTask(std::move(condition));
    return std::make_unique<ConditionNode>(task, wait);
}

std::unique_ptr<Node> ReadNode(const Json& node, BehaviourDocumentReader& reader, BehaviourTree& tree) {
    // Counted before its children are read, so the limit halts the recursion as soon as it is
    // passed.
    reader.countNode();
    const std::string& type = reader.text(node, "node");
    if (type == "sequence") return ReadComposite(node, reader, tree, TaskStatus::Success);
    if (type == "selector") return ReadComposite(node, reader, tree, TaskStatus::Failure);
    if (type == "condition") return ReadCondition(node, reader, tree, false);
    if (type == "waitUntil") return ReadCondition(node, reader, tree, true);
    if (type == "action") {
        std::shared_ptr<ActionTask> action = reader.makeAction(node);
        ActionTask& task = *action;
        tree.addTask(std::move(action));
        return std::make_unique<ActionNode>(task);
    }
    reader.fail("unknown node \"" + type + "\"");
}

}  // namespace

BehaviourTree::BehaviourTree() = default;
// The body runs while the tasks still exist. Afterwards root_, declared first, is destroyed last,
// so a node's destructor must not touch its task.
BehaviourTree::~BehaviourTree() {
    Stop();
}

std::unique_ptr<BehaviourDocument> BehaviourTree::Read(const Json& document,
                                                       BehaviourDocumentReader& reader) {
    auto tree = std::make_unique<BehaviourTree>();
    const Json* root = reader.member(document, "root");
    if (!root) reader.fail("a behaviour tree needs a \"root\" node");
    reader.enter("root");
    tree->setRoot(ReadNode(*root, reader, *tree));
    reader.leave();
    return tree;
}

// Runs no node yet; the first one runs on the next Tick.
void BehaviourTree::Start() {
    Stop();
    status_ = TaskStatus::Running;
}

void BehaviourTree::Tick() {
    if (status_ != TaskStatus::Running) return;
    // A tree without a root succeeds on its first tick. Once ended, it keeps its result until
    // Start or Stop.
    status_ = root_ ? root_->Tick() : TaskStatus::Success;
}

void BehaviourTree::Stop() {
    // A tree that has ended needs no call to the root, as its nodes reset themselves on finishing.
    if (status_ == TaskStatus::Running && root_) root_->Stop();
    status_ = TaskStatus::Resting;
}

}  // namespace platform::bt
