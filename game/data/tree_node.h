#pragma once

// A node of the trees the story and mastery models build over their definitions: the tree owners fill
// the links; the definitions own nothing through them.

#include <vector>

class ITreeNode {
public:
    virtual ~ITreeNode() = default;

    int Depth = 0;
    std::vector<ITreeNode*> Parents;
    std::vector<ITreeNode*> Children;
};
