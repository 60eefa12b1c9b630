#pragma once
// What a story node view is bound to: one node of a chapter. Its level is the node's depth and its links
// lead to the node's follow-ups, so the node map joins a node to what comes after it.
#include <memory>
#include <vector>

#include "game/data/story_node.h"
#include "game/ui/node_map_data.h"
#include "platform/core/object.h"

class StoryNodeData : public platform::Object, public NodeMapData {
public:
    explicit StoryNodeData(std::shared_ptr<StoryNode> node) : Node(std::move(node)) {}

    int NodeLevel() const override { return Node && Node->Definition ? Node->Definition->Depth : 0; }
    // Filled by the map once every node has its data.
    std::vector<platform::Ref<platform::Object>> LinkedNodeData() const override { return Next; }

    std::shared_ptr<StoryNode> Node;
    std::vector<platform::Ref<platform::Object>> Next;
};
