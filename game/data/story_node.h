#pragma once

// One fight of a story chapter: a node of the chapter's graph, with the opponent it names.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/owned_unit_model.h"
#include "game/data/progress_node.h"
#include "game/data/story_node_definition.h"

class MasterDataStore;
class StoryChapter;

class StoryNode : public ProgressNode {
public:
    static constexpr std::int32_t NoNode = StoryNodeDefinition::kNoNode;
    static constexpr const char* kMissingNode = "StoryNode: no story node {0} in the master data";

    StoryNode() = default;
    explicit StoryNode(std::shared_ptr<StoryNodeDefinition> definition);

    // Takes the chapter, looks the definition up again and builds the opponent when its id is known.
    void Init(const MasterDataStore& store, StoryChapter* chapter);
    // The nodes of `nodes` named by the definition's next-node ids, in that order; unknown ids are skipped.
    void LinkFollowing(const std::vector<std::shared_ptr<StoryNode>>& nodes);
    void BuildOpponent(const MasterDataStore& store);

    void SetCompleted(bool completed, bool propagate) override;

    bool get_IsEndNode() const { return FollowingNodes.empty(); }

    std::int32_t get_NodeId() const { return NodeId; }
    std::int32_t get_OpponentFighterId() const { return OpponentFighterId; }
    void set_OpponentFighterId(std::int32_t id) { OpponentFighterId = id; }
    bool get_IsCleared() const { return IsCleared; }
    void set_IsCleared(bool cleared) { IsCleared = cleared; }
    const std::shared_ptr<OwnedUnitModel>& get_Opponent() const { return Opponent; }
    void set_Opponent(std::shared_ptr<OwnedUnitModel> opponent) { Opponent = std::move(opponent); }
    StoryChapter* get_Chapter() const { return Chapter; }
    const std::shared_ptr<StoryNodeDefinition>& get_Definition() const { return Definition; }
    const std::vector<StoryNode*>& get_FollowingNodes() const { return FollowingNodes; }

    bool get_IsOnPath() const { return IsOnPath; }
    void set_IsOnPath(bool onPath) { IsOnPath = onPath; }

    std::int32_t NodeId = 0;
    // On the chapter's path as the server reports it.
    bool IsOnPath = false;
    // 0: no opponent. Copied from the definition by StoryChapter::RefreshOpponents.
    std::int32_t OpponentFighterId = 0;
    bool IsCleared = false;
    std::shared_ptr<OwnedUnitModel> Opponent;
    StoryChapter* Chapter = nullptr;
    std::shared_ptr<StoryNodeDefinition> Definition;
    // Nodes of the same chapter, which owns them all.
    std::vector<StoryNode*> FollowingNodes;
};
