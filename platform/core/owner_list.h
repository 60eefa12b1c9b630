#pragma once
// An intrusive list of the runtime's entries for one owner (its coroutines, its delayed calls): the
// owner holds the first node, the first node's `previous` is the last, so appends and removals are O(1)
// and no lookup is needed to find an owner's entries.

namespace platform {

template <class Node>
void LinkLast(Node*& first, Node& node) {
    node.next = nullptr;
    if (!first) {
        first = &node;
        node.previous = &node;
        return;
    }
    Node* last = first->previous;
    last->next = &node;
    node.previous = last;
    first->previous = &node;
}

template <class Node>
void Unlink(Node*& first, Node& node) {
    Node* const next = node.next;
    if (&node == first) {
        first = next;
        if (next) next->previous = node.previous;
    } else {
        node.previous->next = next;
        (next ? next->previous : first->previous) = node.previous;
    }
    node.previous = nullptr;
    node.next = nullptr;
}

// The owner goes away: its nodes stay where they are listed elsewhere but no longer name it.
template <class Node>
void ForgetOwner(Node*& first) {
    for (Node* node = first; node;) {
        Node* const next = node->next;
        node->owner = nullptr;
        node->previous = nullptr;
        node->next = nullptr;
        node = next;
    }
    first = nullptr;
}

}  // namespace platform
