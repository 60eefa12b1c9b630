/*
 * Walks the tree with its own stack, where the path length is the depth, so the root gets 0 and
 * its children 1.
 */
#include "game/data/tree_node.h"

#include <algorithm>
#include <unordered_set>

bool TreeDepths::Assign(ITreeNode& root, long& visitsLeft, const LoopCallback& onLoop, int* maxDepth) {
    // An explicit stack: downloaded data may hold long chains, and cycles, that recursion would not survive.
    struct Frame {
        ITreeNode* node;
        std::size_t nextChild;
    };
    std::vector<Frame> path;
    std::unordered_set<const ITreeNode*> onPath;
    const auto enter = [&](ITreeNode* node) {
        --visitsLeft;
        const int depth = static_cast<int>(path.size());
        node->Depth = depth;
        if (maxDepth) *maxDepth = std::max(*maxDepth, depth);
        path.push_back({node, 0});
        onPath.insert(node);
    };
    enter(&root);
    while (!path.empty()) {
        Frame& top = path.back();
        if (top.nextChild >= top.node->Children.size()) {
            // Taken off the path again, so another parent can still reach this node; only a repeat
            // on the same path counts as a loop.
            onPath.erase(top.node);
            path.pop_back();
            continue;
        }
        // nextChild advances before the descent, since enter may reallocate path and invalidate
        // top.
        ITreeNode* child = top.node->Children[top.nextChild++];
        if (onPath.count(child)) {
            if (onLoop) onLoop(*child);
            continue;
        }
        // Depths assigned before the budget ran out stay in place.
        if (visitsLeft <= 0) return false;
        enter(child);
    }
    return true;
}
