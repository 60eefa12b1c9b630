#pragma once

// The common base of what a player unlocks and completes in turn: story arcs, chapters and nodes, and the
// fights of a live event. A completed node tells its owner, so completion climbs the tree.

class ProgressNode {
public:
    ProgressNode() = default;
    virtual ~ProgressNode() = default;

    ProgressNode(const ProgressNode&) = delete;
    ProgressNode& operator=(const ProgressNode&) = delete;

    bool get_IsLocked() const { return IsLocked; }
    void set_IsLocked(bool locked) { IsLocked = locked; }
    bool get_IsCompleted() const { return IsCompleted; }
    void set_IsCompleted(bool completed) { IsCompleted = completed; }
    bool get_IsVisited() const { return IsVisited; }
    void set_IsVisited(bool visited) { IsVisited = visited; }
    // The owner is not owned: the enclosing node holds this one.
    ProgressNode* get_Owner() const { return Owner; }
    void set_Owner(ProgressNode* owner) { Owner = owner; }

    // A completed node is unlocked; an uncompleted one is locked only when the state is pushed down
    // (propagate). Only a completion tells the owner.
    virtual void SetCompleted(bool completed, bool propagate);
    virtual void Unlock();
    virtual void SetVisited(bool visited) { IsVisited = visited; }
    virtual void Lock();
    virtual void OnChildCompleted(ProgressNode& child) { (void)child; }

    bool IsLocked = false;
    bool IsCompleted = false;
    bool IsVisited = false;
    ProgressNode* Owner = nullptr;
};
