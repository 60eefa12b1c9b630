#pragma once
// A behaviour tree read from a document (kind "behaviourTree"), ticked once per frame from its root.
//
//   {"kind": "behaviourTree", "name": "FirstBattle", "root": node}
//   node: {"node": "sequence", "children": [node, ...]}   children in order until one fails
//         {"node": "selector", "children": [node, ...]}   children in order until one succeeds
//         {"node": "action", "task": "Type", "fields": {...}}      runs until the action ends
//         {"node": "condition", "task": "Type", "fields": {...}, "invert": false}
//                                                          succeeds or fails at once on its check
//         {"node": "waitUntil", "task": "Type", "fields": {...}, "invert": false}
//                                                          holds until its check is true
// An empty sequence succeeds and an empty selector fails. The tree owns its tasks; the caller gives
// them their agent through actions() before starting.
#include <memory>
#include <vector>

#include "platform/bt/behaviour_document.h"
#include "platform/bt/behaviour_document_reader.h"
#include "platform/bt/task_status.h"

namespace platform::bt {

class ActionTask;
class ConditionTask;

class BehaviourTree : public BehaviourDocument {
public:
    static constexpr const char* kKind = "behaviourTree";

    class Node {
    public:
        virtual ~Node() = default;
        // Advances the node in this tick: Running, Success or Failure.
        virtual TaskStatus Tick() = 0;
        // Stops what runs below the node and makes it start afresh on its next tick.
        virtual void Stop() = 0;
    };

    BehaviourTree();
    ~BehaviourTree() override;

    // Starts from the root; a running tree is stopped first.
    void Start();
    // Advances the running tree; its status is the root's once it ends.
    void Tick();
    // Stops the running action or waiting condition; the tree rests.
    void Stop();
    TaskStatus status() const { return status_; }

    // Every task of the tree, in document order.
    const std::vector<std::shared_ptr<ActionTask>>& actions() const { return actions_; }
    const std::vector<std::shared_ptr<ConditionTask>>& conditions() const { return conditions_; }

    // The kind's reader for BehaviourDocumentLoader: the tree of the document's "root".
    static std::unique_ptr<BehaviourDocument> Read(const Json& document, BehaviourDocumentReader& reader);

    // Filled by the reader.
    void setRoot(std::unique_ptr<Node> root) { root_ = std::move(root); }
    void addTask(std::shared_ptr<ActionTask> action) { actions_.push_back(std::move(action)); }
    void addTask(std::shared_ptr<ConditionTask> condition) { conditions_.push_back(std::move(condition)); }

private:
    std::unique_ptr<Node> root_;
    std::vector<std::shared_ptr<ActionTask>> actions_;
    std::vector<std::shared_ptr<ConditionTask>> conditions_;
    TaskStatus status_ = TaskStatus::Resting;
};

}  // namespace platform::bt
