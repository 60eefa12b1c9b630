#pragma once

// A node of the trees the story and mastery models build over their definitions: the tree owners fill
// the links; the definitions own nothing through them.

#include <functional>
#include <vector>

class ITreeNode {
public:
    virtual ~ITreeNode() = default;

    int Depth = 0;
    std::vector<ITreeNode*> Parents;
    std::vector<ITreeNode*> Children;
};

// Depth assignment over the trees' follow-up links.
class TreeDepths {
public:
    using LoopCallback = std::function<void(ITreeNode& child)>;

    TreeDepths() = delete;

    // Depth first from the root (depth 0) along Children; a node reached along several paths keeps the
    // depth of its last visit. A child already on the current path would loop for ever: it is not
    // descended and onLoop hears of it. Every visit spends one of visitsLeft; false when they ran out.
    // maxDepth, when given, is raised to the deepest depth assigned.
    static bool Assign(ITreeNode& root, long& visitsLeft, const LoopCallback& onLoop,
                       int* maxDepth = nullptr);
};
