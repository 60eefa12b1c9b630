/*
 * Keeps a node's locked, completed and visited flags consistent as its state changes, and passes a
 * completion up to the owner.
 */
#include "game/data/progress_node.h"

void ProgressNode::SetCompleted(bool completed, bool propagate) {
    IsCompleted = completed;
    if (completed) {
        IsLocked = false;
    } else if (propagate) {
        IsLocked = true;
    }
    IsVisited = true;
    // Comes last, so the owner's handler sees this node's flags already settled.
    if (completed && Owner) Owner->OnChildCompleted(*this);
}

void ProgressNode::Unlock() {
    IsLocked = false;
    IsVisited = true;
}

void ProgressNode::Lock() {
    IsVisited = false;
    IsLocked = true;
}
